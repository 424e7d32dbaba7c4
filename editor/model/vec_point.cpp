/*
 * Edits and measures strokes held as plain vectors of points.
 */
#include "editor/model/vec_point.h"

#include <algorithm>
#include <cstdlib>

#include "editor/model/units.h"

namespace quillet {

void InsertPoint(Line& stroke, std::size_t index, const VecPoint& point) {
  index = std::min(index, stroke.size());
  if (index == 0 && !stroke.empty()) stroke.front().attribute = kAttributeStraight;
  stroke.insert(stroke.begin() + static_cast<std::ptrdiff_t>(index), point);
}

void TranslateStroke(Line& stroke, int32_t dx, int32_t dy) {
  for (VecPoint& point : stroke) {
    // A coordinate clamped at the int32 limit loses its distance to the others, so the opposite
    // move does not bring it back.
    point.x = AddSaturating(point.x, dx);
    point.y = AddSaturating(point.y, dy);
  }
}

bool WithinTolerance(const VecPoint& a, const VecPoint& b, int32_t tolerance) {
  // The subtraction is widened because two int32 coordinates can differ by more than int32 holds.
  // A tolerance of 0 matches nothing, not even equal points.
  return std::llabs(static_cast<long long>(a.x) - b.x) < tolerance &&
         std::llabs(static_cast<long long>(a.y) - b.y) < tolerance;
}

std::size_t PointCount(const StrokeList& strokes) {
  std::size_t count = 0;
  for (const Line& stroke : strokes) count += stroke.size();
  return count;
}

}  // namespace quillet
