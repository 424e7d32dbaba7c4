/*
 * Finds the bounding box of the marked pixels in one pass, widening the limits by each row's first
 * and last mark.
 */
#include "convlib/picture/picture_marking.h"

#include <algorithm>

namespace farrow {

TPictureExtent MarkedExtent(const TPicture& picture, const TMarkTest& test) {
  uint32_t left = picture.width, right = 0, top = picture.height, bottom = 0;
  bool any = false;
  for (uint32_t y = 0; y < picture.height; ++y) {
    const uint8_t* row = picture.Row(y);
    uint32_t first = picture.width, last = 0;
    for (uint32_t x = 0; x < picture.width; ++x) {
      if (test.Marked(row[x])) {
        first = std::min(first, x);
        last = x;
      }
    }
    if (first == picture.width) continue;
    any = true;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  if (!any) return {};
  // Both limits are inclusive, hence the + 1: marks in columns 3 to 7 give a width of 5.
  return {right - left + 1, bottom - top + 1};
}

}  // namespace farrow
