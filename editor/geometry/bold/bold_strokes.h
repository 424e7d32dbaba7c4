#pragma once
// The stroke view of the generator's point buffers, and the pre-processing
// both bold methods share.
#include "editor/geometry/optimiser/point_buffer.h"
#include "editor/model/vec_point.h"

namespace quillet::bold {

// The strokes of a well-formed buffer with every attribute as it is: unlike
// unflattenToStrokes, end properties 2 and 3 stay, because the end cuts and
// junctions of the generator depend on them.
StrokeList ReadStrokes(const PointBuffer& buffer);

// Where a stroke's last point (property 0) lies exactly on the next stroke's
// first point (property 0), the two become one stroke through that point,
// which is kept once, as a straight interior point. Chains join in one pass.
// Repeated points inside a stroke are left alone: they are the drawing's own
// zero-length segments, which the methods report rather than hide.
void MergeTouchingStrokes(PointBuffer& buffer);

// First and last point at the same place.
bool ReturnsToStart(const Line& stroke);

}  // namespace quillet::bold
