#pragma once
// The start and end adjustment of spiral bold (spiralAdjust on), so that
// the ends of a looping stroke do not mark heavier than its middle:
//   - a stroke whose first point has property 0 and that is not closed
//     starts T earlier, against the direction of its first segment; once
//     generated, its first two points are removed;
//   - an end with property 1 or 2 (the first point of any stroke, the last
//     point of a stroke that is not closed) is shortened: with
//     k = ⌊3W / 2T⌋ for property 1 and k = ⌊3W / T⌋ for property 2, 8k - 6
//     points go at the start and 8k + 16 at the end.
// A stroke left with fewer than two points has vanished.
#include "editor/geometry/bold/bold_fault.h"
#include "editor/geometry/bold/bold_settings.h"

namespace quillet::bold {

bool ExtendsStart(const Line& stroke, const BoldSettings& settings);

// Moves the first point by `period` backwards; ZeroLength at the first
// point when the first segment has no direction.
StepFault ExtendStart(Line& stroke, double period);

// `source` is the stroke before generation (before any extension);
// `extended` tells whether its start was extended.
void TrimAdjustedEnds(Line& spiral, const Line& source, bool extended, const BoldSettings& settings);

}  // namespace quillet::bold
