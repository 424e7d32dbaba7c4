#pragma once
// The parameters of the area-hatching tool, as the settings keep them.
#include <cstdint>

#include "editor/model/params.h"

namespace quillet {

struct AreaHatchParameters {
  int32_t interval = 200;  // µm between hatch lines; setting FillInterval
  int32_t direction = 0;   // hatch direction 0..7; setting FillAngle
  int32_t option = 0;      // setting FillOptim
  int32_t margin = 0;      // µm kept free along the outline; setting FillMargin
  friend bool operator==(const AreaHatchParameters&, const AreaHatchParameters&) = default;
};

// The hatch settings the area-hatching command takes: the direction in the
// high nibble of the flags, the option in the low one.
inline ParamHatch HatchOf(const AreaHatchParameters& parameters) {
  ParamHatch hatch;
  hatch.flags = static_cast<uint8_t>(((parameters.direction & 0x0F) << 4) | (parameters.option & 0x0F));
  hatch.margin = static_cast<int16_t>(parameters.margin);
  hatch.interval = static_cast<int16_t>(parameters.interval);
  return hatch;
}

}  // namespace quillet
