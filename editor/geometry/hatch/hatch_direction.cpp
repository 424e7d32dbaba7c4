#include "editor/geometry/hatch/hatch_direction.h"

namespace quillet {

// Directions 0-3 are horizontal, 4-7 vertical; within each four, the odd
// ones start on the right (bottom) and the upper two alternate.
std::optional<ScanSettings> ScanSettingsFor(const ParamHatch& hatch) {
  const int direction = hatch.direction();
  if (direction >= kHatchDirectionCount) return std::nullopt;
  ScanSettings settings;
  settings.axis = direction < 4 ? ScanAxis::Rows : ScanAxis::Columns;
  settings.fromStartSide = direction % 2 == 0;
  settings.zigzag = direction % 4 >= 2;
  settings.interval = hatch.interval;
  settings.margin = hatch.margin;
  return settings;
}

}  // namespace quillet
