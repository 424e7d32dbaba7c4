#pragma once
// Parallel bold (method 0): n copies of every stroke at the offsets
// o_k = -h + k·interval (bold_settings.h), measured along the left normal.
// Interior points take the mitre of their two segments; a closed stroke
// (first point on its last, not both ends carrying a property) is joined at
// its start like an interior point; other ends follow bold_end_rule.h.
// Copy k keeps the source's point order and attributes; a stroke's copies
// follow one another, strokes in source order.
#include "editor/geometry/bold/bold_fault.h"
#include "editor/geometry/bold/bold_settings.h"

namespace quillet::bold {

// ZeroLength at the start of a segment of length 0; AcuteAngle at a corner
// whose offset lines cannot meet.
StepFault AppendParallelCopies(const StrokeList& strokes, const BoldSettings& settings, StrokeList& copies);

}  // namespace quillet::bold
