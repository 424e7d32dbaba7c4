#include "editor/geometry/bold/bold_spiral_prepare.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace quillet::bold {
namespace {

// A segment by its two points, the smaller one first, so that both
// directions compare equal.
using SegmentKey = std::tuple<int32_t, int32_t, int32_t, int32_t>;

SegmentKey KeyOf(const WorkPoint& a, const WorkPoint& b) {
  const auto pa = std::make_pair(a.x, a.y), pb = std::make_pair(b.x, b.y);
  const auto& low = std::min(pa, pb);
  const auto& high = std::max(pa, pb);
  return {low.first, low.second, high.first, high.second};
}

}  // namespace

void ClearAxisCutProperties(PointBuffer& buffer) {
  for (WorkPoint& point : buffer.points) {
    if (!point.isInterior() && point.attribute() == 3) point.setAttribute(0);
  }
}

// Sorting the keys with their entry index finds every twin in n log n.
StepFault FindDuplicateSegment(const PointBuffer& buffer) {
  const std::vector<WorkPoint>& points = buffer.points;
  std::vector<std::pair<SegmentKey, std::size_t>> segments;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    if (!points[i].isLast()) segments.emplace_back(KeyOf(points[i], points[i + 1]), i);
  }
  std::sort(segments.begin(), segments.end());
  std::size_t first = points.size();
  for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
    if (segments[i].first == segments[i + 1].first) first = std::min(first, segments[i].second);
  }
  if (first == points.size()) return std::nullopt;
  const WorkPoint& start = points[first];
  return FaultAt(TErrCode::DuplicateLine, VecPoint{start.x, start.y, 0});
}

}  // namespace quillet::bold
