/*
 * Refuses an overflowed, oversized or malformed buffer, then runs the enabled passes in place,
 * each on what the one before left.
 */
#include "editor/geometry/optimiser/optimiser.h"

namespace quillet {

OptimiseStatus CheckBuffer(const PointBuffer& buffer) {
  // Overflow goes first, since IsWellFormed rejects it too and would yield Malformed.
  if (buffer.overflow || buffer.points.size() > kPointBufferCapacity) return OptimiseStatus::TooManyPoints;
  return IsWellFormed(buffer) ? OptimiseStatus::Ok : OptimiseStatus::Malformed;
}

OptimiseStatus optimise(PointBuffer& buffer, const OptimizeOptions& options, const VecPoint& start) {
  const OptimiseStatus status = CheckBuffer(buffer);
  if (status != OptimiseStatus::Ok || buffer.points.empty()) return status;
  if (options.deletePoints) CleanupPoints(buffer);
  if (options.reorder) {
    reorder(buffer, ReorderMode::NearestEnd, start);
    // Strokes that now meet end to start are joined.
    if (options.deletePoints) CleanupPoints(buffer);
  }
  if (options.sparse) SparsePoints(buffer, options.sparseLevel);
  if (options.splinize) SplinizePoints(buffer, options.splineLevel);
  // Last, because sparsing can remove a curve point's neighbour and splinizing can mark a lone
  // point.
  ClearIsolatedCurvePoints(buffer);
  return OptimiseStatus::Ok;
}

}  // namespace quillet
