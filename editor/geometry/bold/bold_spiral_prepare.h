#pragma once
// What spiral bold does to the point buffer before the strokes are merged
// and spiralled. The lone-spline-point cleanup is the optimiser's
// ClearIsolatedCurvePoints.
#include "editor/geometry/bold/bold_fault.h"
#include "editor/geometry/optimiser/point_buffer.h"

namespace quillet::bold {

// End points with property 3 get property 0: a spiral has no axis-parallel
// end cut.
void ClearAxisCutProperties(PointBuffer& buffer);

// Two segments anywhere in the buffer that join the same two points, in the
// same or in the opposite direction, would loop over each other: DuplicateLine
// at the start of the first segment (in buffer order) that has a twin.
StepFault FindDuplicateSegment(const PointBuffer& buffer);

}  // namespace quillet::bold
