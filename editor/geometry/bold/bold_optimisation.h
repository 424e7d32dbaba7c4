#pragma once
// The optimisation modes of parallel bold, made of the optimiser's passes
// (optimiser.h) and run from `start`, the lower-left corner of the marking
// field:
//   source, modes 1 and 2: point cleanup, nearest-end order, point cleanup,
//     bold order; in every mode then the isolated-curve-point cleanup;
//   copies, mode 2 only: point cleanup, nearest-end order, point cleanup,
//     isolated-curve-point cleanup, bold order.
#include "editor/geometry/bold/bold_fault.h"
#include "editor/geometry/bold/bold_settings.h"
#include "editor/geometry/optimiser/point_buffer.h"

namespace quillet::bold {

StepFault OptimiseSource(PointBuffer& source, BoldOptimisation mode, const VecPoint& start);
StepFault OptimiseCopies(PointBuffer& copies, BoldOptimisation mode, const VecPoint& start);

}  // namespace quillet::bold
