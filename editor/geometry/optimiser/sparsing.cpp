// The passes over middle points: sparsing, splinizing and the cleanup of
// isolated curve points. Each looks at an interior point and its two
// neighbours in the buffer; a well-formed buffer gives every interior point
// both.
#include <cstddef>
#include <vector>

#include "editor/geometry/optimiser/optimiser.h"
#include "editor/geometry/optimiser/optimiser_distance.h"

namespace quillet {
namespace {

bool CloseToBoth(const WorkPoint& before, const WorkPoint& point, const WorkPoint& after, int32_t level) {
  return CloserThan(point, before, level) && CloserThan(point, after, level);
}

bool IsCurvePoint(const WorkPoint& point) { return point.isInterior() && point.attribute() != 0; }

// A removed point's successor is compared with the same predecessor, which
// is always the last entry kept; kept entries are compacted to the front.
void RemoveDenseMiddlePoints(std::vector<WorkPoint>& points, int32_t level) {
  const std::size_t n = points.size();
  std::size_t write = 0;
  for (std::size_t read = 0; read < n; ++read) {
    const WorkPoint point = points[read];
    const bool dense = point.isInterior() && write > 0 && read + 1 < n &&
                       CloseToBoth(points[write - 1], point, points[read + 1], level);
    if (!dense) points[write++] = point;
  }
  points.resize(write);
}

}  // namespace

OptimiseStatus SparsePoints(PointBuffer& buffer, int32_t level) {
  const OptimiseStatus status = CheckBuffer(buffer);
  if (status != OptimiseStatus::Ok || level <= 0) return status;
  RemoveDenseMiddlePoints(buffer.points, level);
  return OptimiseStatus::Ok;
}

OptimiseStatus SplinizePoints(PointBuffer& buffer, int32_t level) {
  const OptimiseStatus status = CheckBuffer(buffer);
  if (status != OptimiseStatus::Ok || level <= 0) return status;
  std::vector<WorkPoint>& points = buffer.points;
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    WorkPoint& point = points[i];
    if (point.isInterior() && CloseToBoth(points[i - 1], point, points[i + 1], level)) {
      point.setAttribute(point.attribute() | kAttributeSpline);
    }
  }
  return OptimiseStatus::Ok;
}

OptimiseStatus ClearIsolatedCurvePoints(PointBuffer& buffer) {
  const OptimiseStatus status = CheckBuffer(buffer);
  if (status != OptimiseStatus::Ok) return status;
  std::vector<WorkPoint>& points = buffer.points;
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    WorkPoint& point = points[i];
    if (IsCurvePoint(point) && !IsCurvePoint(points[i - 1]) && !IsCurvePoint(points[i + 1])) {
      point.setAttribute(0);
    }
  }
  return OptimiseStatus::Ok;
}

}  // namespace quillet
