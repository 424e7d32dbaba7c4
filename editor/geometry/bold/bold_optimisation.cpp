#include "editor/geometry/bold/bold_optimisation.h"

#include "editor/geometry/optimiser/optimiser.h"

namespace quillet::bold {
namespace {

// The passes refuse only an overflowed or malformed buffer. The generator's
// buffers are neither, so a refusal can only mean the points did not fit.
StepFault Checked(OptimiseStatus status) {
  if (status == OptimiseStatus::Ok) return std::nullopt;
  return FaultWithoutPosition(TErrCode::TooManyPoints);
}

StepFault CleanAndOrderByNearestEnd(PointBuffer& buffer, const VecPoint& start) {
  if (StepFault fault = Checked(CleanupPoints(buffer))) return fault;
  if (StepFault fault = Checked(reorder(buffer, ReorderMode::NearestEnd, start))) return fault;
  return Checked(CleanupPoints(buffer));
}

}  // namespace

StepFault OptimiseSource(PointBuffer& source, BoldOptimisation mode, const VecPoint& start) {
  if (mode != BoldOptimisation::None) {
    if (StepFault fault = CleanAndOrderByNearestEnd(source, start)) return fault;
    if (StepFault fault = Checked(reorder(source, ReorderMode::Bold, start))) return fault;
  }
  return Checked(ClearIsolatedCurvePoints(source));
}

StepFault OptimiseCopies(PointBuffer& copies, BoldOptimisation mode, const VecPoint& start) {
  if (mode != BoldOptimisation::Full) return std::nullopt;
  if (StepFault fault = CleanAndOrderByNearestEnd(copies, start)) return fault;
  if (StepFault fault = Checked(ClearIsolatedCurvePoints(copies))) return fault;
  return Checked(reorder(copies, ReorderMode::Bold, start));
}

}  // namespace quillet::bold
