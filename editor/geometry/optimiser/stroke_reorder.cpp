// The nearest-end reordering. Each step takes the stroke with the chosen end
// nearest to where the previous stroke ended. Instead of searching every
// remaining end at every step, the ends live in a spatial index
// (end_index.h) that answers the same question, tie-breaks included, and a
// taken stroke's ends are simply dropped from it; the output is written to a
// second buffer that replaces the first at the end.
#include "editor/geometry/optimiser/stroke_reorder.h"

#include "editor/geometry/optimiser/optimiser.h"
#include "editor/geometry/optimiser/optimiser_distance.h"
#include "editor/geometry/optimiser/stroke_reorder_bold.h"

namespace quillet {
namespace {

// Mode 0: the nearest of all remaining ends.
class NearestEndChoice {
 public:
  explicit NearestEndChoice(const std::vector<EndSite>& sites) : index_(sites) {}

  int32_t choose(int32_t x, int32_t y) const { return index_.nearest(x, y); }

  void taken(int32_t end, std::span<const WorkPoint>) {
    index_.erase(end);
    index_.erase(OtherEnd(end));
  }

 private:
  EndIndex index_;
};

template <typename Choice>
void ReorderWith(Choice& choice, const std::vector<StrokeSpan>& spans, const VecPoint& start,
                 std::vector<WorkPoint>& points) {
  std::vector<WorkPoint> out;
  out.reserve(points.size());
  int32_t x = start.x;
  int32_t y = start.y;
  for (int32_t end = choice.choose(x, y); end != EndIndex::kNone; end = choice.choose(x, y)) {
    const std::span<const WorkPoint> written = AppendFromEnd(points, spans, end, out);
    choice.taken(end, written);
    x = written.back().x;
    y = written.back().y;
  }
  points.swap(out);
}

}  // namespace

std::vector<StrokeSpan> StrokeSpans(const std::vector<WorkPoint>& points) {
  std::vector<StrokeSpan> spans;
  StrokeSpan span;
  for (uint32_t i = 0; i < points.size(); ++i) {
    if (points[i].isFirst()) span.first = i;
    if (points[i].isLast()) {
      span.last = i;
      spans.push_back(span);
    }
  }
  return spans;
}

std::vector<EndSite> EndSites(const std::vector<WorkPoint>& points, const std::vector<StrokeSpan>& spans) {
  std::vector<EndSite> sites;
  sites.reserve(2 * spans.size());
  for (const StrokeSpan& span : spans) {
    sites.push_back(EndSite{points[span.first].x, points[span.first].y});
    sites.push_back(EndSite{points[span.last].x, points[span.last].y});
  }
  return sites;
}

std::span<const WorkPoint> AppendFromEnd(const std::vector<WorkPoint>& points,
                                         const std::vector<StrokeSpan>& spans, int32_t end,
                                         std::vector<WorkPoint>& out) {
  const StrokeSpan& span = spans[static_cast<std::size_t>(StrokeOfEnd(end))];
  const std::size_t begin = out.size();
  if (!IsLastEnd(end)) {
    out.insert(out.end(), points.begin() + span.first, points.begin() + span.last + 1);
  } else {
    for (uint32_t i = span.last + 1; i-- > span.first;) out.push_back(points[i]);
    out[begin].setPosition(kPositionFirst);
    out.back().setPosition(kPositionLast);
  }
  return std::span<const WorkPoint>(out.data() + begin, out.size() - begin);
}

OptimiseStatus reorder(PointBuffer& buffer, ReorderMode mode, const VecPoint& start) {
  const OptimiseStatus status = CheckBuffer(buffer);
  if (status != OptimiseStatus::Ok || buffer.points.empty()) return status;
  const std::vector<StrokeSpan> spans = StrokeSpans(buffer.points);
  if (mode == ReorderMode::Bold) {
    BoldEndChoice choice(buffer.points, spans);
    ReorderWith(choice, spans, start, buffer.points);
  } else {
    NearestEndChoice choice(EndSites(buffer.points, spans));
    ReorderWith(choice, spans, start, buffer.points);
  }
  return OptimiseStatus::Ok;
}

int32_t nearestEnd(const PointBuffer& buffer, const VecPoint& point) {
  if (buffer.overflow) return -1;
  int32_t found = -1;
  SquaredDistance best = 0;
  for (std::size_t i = 0; i < buffer.points.size(); ++i) {
    const WorkPoint& entry = buffer.points[i];
    if (!entry.isFirst() && !entry.isLast()) continue;
    const SquaredDistance distance = SquaredDistanceBetween(entry.x, entry.y, point.x, point.y);
    if (found < 0 || distance < best) {
      found = static_cast<int32_t>(i);
      best = distance;
    }
  }
  return found;
}

}  // namespace quillet
