/*
 * Merges pairs of nearby straight points in each stroke into the point where their neighbouring
 * segments cross. Tidied scans a stroke once, with Close choosing candidate pairs and Crossing
 * accepting or refusing the replacement, and builds a new line that TidyShortCorners stores over
 * the old one. End points are copied unchanged.
 */
#include "editor/geometry/bold/bold_corner_tidy.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "editor/geometry/bold/bold_vector.h"

namespace quillet::bold {
namespace {

bool StraightInterior(const Line& stroke, std::size_t i) {
  return i > 0 && i + 1 < stroke.size() && stroke[i].attribute == kAttributeStraight;
}

// Strict on both axes: with reach 100 a gap of 99 is close and 100 is not, and a reach of 0
// matches nothing. Widening to 64 bits keeps the difference from overflowing.
bool Close(const VecPoint& a, const VecPoint& b, int64_t reach) {
  return std::llabs(int64_t{a.x} - b.x) < reach && std::llabs(int64_t{a.y} - b.y) < reach;
}

bool WithinBox(Vec2 p, const VecPoint& a, const VecPoint& b, const VecPoint& c, const VecPoint& d) {
  const double minX = std::min({a.x, b.x, c.x, d.x}), maxX = std::max({a.x, b.x, c.x, d.x});
  const double minY = std::min({a.y, b.y, c.y, d.y}), maxY = std::max({a.y, b.y, c.y, d.y});
  return minX <= p.x && p.x <= maxX && minY <= p.y && p.y <= maxY;
}

// The crossing of the line before..p and the line q..after.
std::optional<VecPoint> Crossing(const VecPoint& before, const VecPoint& p, const VecPoint& q,
                                 const VecPoint& after) {
  const Vec2 a = ToVec(before), u = ToVec(p) - a;
  const Vec2 b = ToVec(q), w = ToVec(after) - b;
  const std::optional<double> t = CrossingParameter(a, u, b, w);
  if (!t) return std::nullopt;
  const Vec2 crossing = a + *t * u;
  if (!WithinBox(crossing, before, p, q, after)) return std::nullopt;
  return Rounded(crossing, kAttributeStraight);
}

Line Tidied(const Line& stroke, int64_t reach) {
  Line out;
  out.reserve(stroke.size());
  std::size_t i = 0;
  while (i < stroke.size()) {
    if (StraightInterior(stroke, i) && StraightInterior(stroke, i + 1) &&
        Close(stroke[i], stroke[i + 1], reach)) {
      // Here out is not empty because i > 0, and its last point may itself be an earlier crossing.
      // The check on i + 1 guarantees that stroke[i + 2] exists.
      if (const std::optional<VecPoint> crossing =
              Crossing(out.back(), stroke[i], stroke[i + 1], stroke[i + 2])) {
        // With reach 5, the points (0,0) (100,0) (98,2) (98,-100) become (0,0) (98,0) (98,-100).
        out.push_back(*crossing);
        i += 2;
        continue;
      }
    }
    out.push_back(stroke[i]);
    ++i;
  }
  return out;
}

}  // namespace

void TidyShortCorners(StrokeList& copies, int64_t reach) {
  for (Line& stroke : copies) stroke = Tidied(stroke, reach);
}

}  // namespace quillet::bold
