/*
 * Converts a ParamBold into BoldSettings, clamping the numbers into range and replacing an unknown
 * optimisation mode with none.
 */
#include "editor/geometry/bold/bold_settings.h"

#include <algorithm>

namespace quillet::bold {

BoldSettings BoldSettingsOf(const ParamBold& param) {
  BoldSettings settings;
  settings.on = param.state() != 0;
  settings.knownMethod = param.method <= 1;
  // A method byte of 5 becomes Parallel here; knownMethod, false for it, is what makes BoldMaker
  // return the source unchanged.
  settings.method = param.method == 1 ? BoldMethod::Spiral : BoldMethod::Parallel;
  settings.junctionAtProperty1 = param.junction();
  const uint8_t mode = param.optimiseMode();
  settings.optimisation = mode <= 2 ? static_cast<BoldOptimisation>(mode) : BoldOptimisation::None;
  // Packed fields: read by value.
  settings.lineCount = std::clamp<int32_t>(int32_t{param.lineCount}, 1, 20);
  // An interval of 0 becomes 10, and one of 5000 becomes 2000.
  settings.interval = std::clamp<int32_t>(int32_t{param.interval}, 10, 2000);
  settings.spiralAdjust = param.spiralAdjust != 0;
  settings.spiralWidth = std::clamp<int32_t>(int32_t{param.spiralWidth}, 10, 4000);
  settings.spiralPeriod = std::clamp<int32_t>(int32_t{param.spiralPeriod}, 10, 2000);
  return settings;
}

}  // namespace quillet::bold
