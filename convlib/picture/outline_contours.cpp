/*
 * Chains tracing, sorting and optional simplification; the sort reads each contour's first point,
 * so no contour may be empty.
 */
#include "convlib/picture/outline_contours.h"

#include <algorithm>

#include "convlib/picture/outline_simplify.h"

namespace farrow {

std::vector<TContour> OutlineContours(const TPicture& picture, int threshold, bool simplify,
                                      std::size_t maxPoints) {
  std::vector<TContour> contours = TraceOutlines(picture, threshold, maxPoints);
  std::stable_sort(contours.begin(), contours.end(),
                   [](const TContour& a, const TContour& b) { return a.front().x < b.front().x; });
  // Simplifying keeps a contour's first point, so the order still holds afterwards.
  if (simplify) {
    for (TContour& contour : contours) contour = SimplifyContour(contour);
  }
  return contours;
}

}  // namespace farrow
