#pragma once
// The screen's horizontal pixels per logical inch, which every length
// designed for 96 pixels per inch is scaled by (density_scale.h).
namespace quillet {

// 96 when no screen can be asked.
int ScreenDensity();

}  // namespace quillet
