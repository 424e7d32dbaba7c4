#pragma once
// The parameters of the area-hatching tool, as the settings keep them.
#include <cstdint>

namespace quillet {

struct AreaHatchParameters {
  int32_t interval = 200;  // µm between hatch lines; setting FillInterval
  int32_t direction = 0;   // hatch direction 0..7; setting FillAngle
  int32_t option = 0;      // setting FillOptim
  int32_t margin = 0;      // µm kept free along the outline; setting FillMargin
  friend bool operator==(const AreaHatchParameters&, const AreaHatchParameters&) = default;
};

}  // namespace quillet
