#include "editor/geometry/bold/bold_junction.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "editor/geometry/optimiser/stroke_reorder_bold.h"

namespace quillet::bold {
namespace {

bool Inside(int64_t x, int64_t y, int64_t minX, int64_t minY, int64_t maxX, int64_t maxY) {
  return minX <= x && x <= maxX && minY <= y && y <= maxY;
}

WorkPoint AsWorkPoint(const VecPoint& p) { return MakeWorkPoint(p.x, p.y, kPositionInterior, 0); }

double CrossingSine(Vec2 direction, Vec2 from, Vec2 to) {
  const std::optional<Vec2> u = UnitDirection(from, to);
  return u ? std::fabs(Cross(direction, *u)) : 0.0;
}

}  // namespace

JunctionFinder::JunctionFinder(const StrokeList& strokes, const BoldSettings& settings)
    : strokes_(strokes), lowOffset_(settings.FirstOffset()), highOffset_(settings.LastOffset()) {
  boxes_.reserve(strokes.size());
  for (const Line& stroke : strokes) {
    Box box{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
    for (const VecPoint& p : stroke) {
      box = {std::min<int64_t>(box.minX, p.x), std::min<int64_t>(box.minY, p.y),
             std::max<int64_t>(box.maxX, p.x), std::max<int64_t>(box.maxY, p.y)};
    }
    boxes_.push_back(
        {box.minX - kTouchReach, box.minY - kTouchReach, box.maxX + kTouchReach, box.maxY + kTouchReach});
  }
}

std::optional<OffsetRule> JunctionFinder::Cut(std::size_t strokeIndex, StrokeEnd end, Vec2 direction) const {
  const Line& stroke = strokes_[strokeIndex];
  const VecPoint& point = end == StrokeEnd::First ? stroke.front() : stroke.back();
  // The stroke's body lies ahead of its first point and behind its last.
  const Vec2 body = end == StrokeEnd::First ? direction : -1.0 * direction;
  for (std::size_t other = 0; other < strokes_.size(); ++other) {
    if (other == strokeIndex) continue;
    const Box& box = boxes_[other];
    if (!Inside(point.x, point.y, box.minX, box.minY, box.maxX, box.maxY)) continue;
    if (const std::optional<Contact> contact = ContactWith(strokes_[other], point, direction)) {
      return CutAlong(*contact, ToVec(point), direction, body);
    }
  }
  return std::nullopt;
}

// An interior point of the other stroke at the end point wins over its
// segments; of the two segments meeting there, the cut follows the one the
// end crosses more steeply.
std::optional<JunctionFinder::Contact> JunctionFinder::ContactWith(const Line& other, const VecPoint& point,
                                                                   Vec2 direction) const {
  for (std::size_t i = 1; i + 1 < other.size(); ++i) {
    if (other[i].x != point.x || other[i].y != point.y) continue;
    const Vec2 before = ToVec(other[i - 1]), corner = ToVec(other[i]), after = ToVec(other[i + 1]);
    if (CrossingSine(direction, before, corner) >= CrossingSine(direction, corner, after)) {
      return Contact{before, corner};
    }
    return Contact{corner, after};
  }
  // The same touch rule as the bold reordering, so that the marker order and
  // the junction cuts agree on which ends meet a stroke.
  const WorkPoint end = AsWorkPoint(point);
  for (std::size_t i = 0; i + 1 < other.size(); ++i) {
    if (SegmentTouches(AsWorkPoint(other[i]), AsWorkPoint(other[i + 1]), end)) {
      return Contact{ToVec(other[i]), ToVec(other[i + 1])};
    }
  }
  return std::nullopt;
}

// The copy at offset o runs along endPoint + o·v + t·u and stops on the
// line of the other stroke's outer copy, q + s·w. The stopping point is
// affine in o: endPoint + t0·u + o·(v - c·u), c = (v × w) / (u × w).
std::optional<OffsetRule> JunctionFinder::CutAlong(const Contact& contact, Vec2 endPoint, Vec2 direction,
                                                   Vec2 body) const {
  const std::optional<Vec2> w = UnitDirection(contact.from, contact.to);
  if (!w) return std::nullopt;
  const double sine = Cross(direction, *w);
  if (std::fabs(sine) < std::sin(kMinCornerDegrees * kPi / 180.0)) return std::nullopt;
  // Positive offsets lie on the left of the other stroke.
  const double outer = Cross(*w, body) > 0 ? highOffset_ : lowOffset_;
  const Vec2 q = contact.from + outer * LeftNormal(*w);
  const std::optional<double> t0 = CrossingParameter(endPoint, direction, q, *w);
  if (!t0) return std::nullopt;
  const Vec2 v = LeftNormal(direction);
  const double c = Cross(v, *w) / sine;
  return OffsetRule{endPoint + *t0 * direction, v - c * direction};
}

}  // namespace quillet::bold
