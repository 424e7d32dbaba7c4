#pragma once
// Swapping the start and the end of a polyline.
#include "editor/geometry/line_edit/line_edit_result.h"

namespace quillet {

// Reverses the order of the points; every point keeps its own attribute.
// CannotReverse when the line refuses the reversed stroke.
StrokeEdit ReverseLine(Model& model);

}  // namespace quillet
