#include "convlib/dxf/dxf_fill_lines.h"

#include <algorithm>

#include "convlib/strokes/stroke_attribute.h"

namespace farrow {
namespace {

constexpr double kSamePlace = 1e-10;
// Kind 1 (a fill line), with bit 0 set so that the ordering never joins it.
constexpr int16_t kFillFirst = kFillLineKind | FARROW3_ATTR_FIRST | FARROW3_ATTR_CLOSED;
constexpr int16_t kFillLast = kFillLineKind | FARROW3_ATTR_LAST | FARROW3_ATTR_CLOSED;

}  // namespace

double DrawingPitch(const TFillRule& rule, TOutputScale scale) {
  const double across = rule.axis == TFillAxis::Horizontal ? scale.sy : scale.sx;
  const double pitch = rule.pitch / across;
  return pitch > 0 && std::isfinite(pitch) ? pitch : 0;
}

bool Coincide(const TVect& a, const TVect& b) {
  return std::fabs(a.x - b.x) <= kSamePlace && std::fabs(a.y - b.y) <= kSamePlace;
}

void SortAlongScanLine(std::vector<TVect>& crossings, TScanAxis axis, bool forward) {
  // Forward is towards increasing x on horizontal lines, decreasing y on vertical ones.
  const bool ascending = forward == (axis.axis == TFillAxis::Horizontal);
  std::stable_sort(crossings.begin(), crossings.end(), [&](const TVect& a, const TVect& b) {
    const double alongA = axis.Along({a.x, a.y}), alongB = axis.Along({b.x, b.y});
    return ascending ? alongA < alongB : alongA > alongB;
  });
}

void AddFillLine(TVectMg& points, const TVect& from, const TVect& to) {
  points.Add(from.x, from.y, kFillFirst);
  points.Add(to.x, to.y, kFillLast);
}

void AddFillLinesInPairs(TVectMg& points, const std::vector<TVect>& crossings) {
  for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
    AddFillLine(points, crossings[i], crossings[i + 1]);
}

}  // namespace farrow
