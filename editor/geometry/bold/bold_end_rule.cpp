#include "editor/geometry/bold/bold_end_rule.h"

#include <cmath>

namespace quillet::bold {
namespace {

OffsetRule PerpendicularEnd(Vec2 point, Vec2 direction) { return {point, LeftNormal(direction)}; }

// The copy's line point + o·v + t·u meets the cut x = point.x at
// y = point.y + o / u.x, and the cut y = point.y at x = point.x - o / u.y.
// The dominant component is at least √2/2, so neither quotient explodes.
OffsetRule AxisParallelEnd(Vec2 point, Vec2 direction) {
  if (std::fabs(direction.x) > std::fabs(direction.y)) return {point, {0.0, 1.0 / direction.x}};
  return {point, {-1.0 / direction.y, 0.0}};
}

bool LooksForJunction(uint8_t property, const Line& stroke, const BoldSettings& settings) {
  if (property == 2) return true;
  return property == 1 && (stroke.size() == 2 || settings.junctionAtProperty1);
}

}  // namespace

OffsetRule EndRule(const StrokeList& strokes, std::size_t strokeIndex, StrokeEnd end, Vec2 direction,
                   const BoldSettings& settings, const JunctionFinder& junctions) {
  const Line& stroke = strokes[strokeIndex];
  const VecPoint& endPoint = end == StrokeEnd::First ? stroke.front() : stroke.back();
  const Vec2 point = ToVec(endPoint);
  if (endPoint.attribute == 3) return AxisParallelEnd(point, direction);
  if (LooksForJunction(endPoint.attribute, stroke, settings)) {
    if (const std::optional<OffsetRule> cut = junctions.Cut(strokeIndex, end, direction)) return *cut;
  }
  return PerpendicularEnd(point, direction);
}

}  // namespace quillet::bold
