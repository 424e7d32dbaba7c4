#pragma once
// Outline tracing of a grey picture: the borders of its dark regions
// followed pixel by pixel into contours, straight runs merged.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "convlib/picture/picture.h"

namespace farrow {

// A pixel position: column x from the left, row y from the top.
struct TPixelPoint {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const TPixelPoint&, const TPixelPoint&) = default;
};

using TContour = std::vector<TPixelPoint>;

// The eight neighbours in search order (y grows downwards): down-left,
// down, down-right, right, up-right, up, up-left, left.
constexpr int kNeighbourDx[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
constexpr int kNeighbourDy[8] = {1, 1, 1, 0, -1, -1, -1, 0};

// Traces the contours of the pixels darker than `threshold` in the grey
// `picture`, in two scans:
//  1. rows from the top, each from the left; at the first pixel of every
//     dark run that no traced point lies within one pixel of (|dx| <= 1 and
//     |dy| <= 1), a contour starts with the neighbour search at index 0;
//  2. columns from the right, each from the top, runs down the column, the
//     search starting at index 6.
// A contour moves to the first dark neighbour inside the picture in the
// order above, starting at the search index; the next search starts at the
// move's index + 5 (mod 8), just after the pixel it came from. It ends on
// coming back to its start pixel (which is then its last point too); a
// start with no dark neighbour is no contour. Every point reached counts as
// traced. Within a contour, a point whose step from the point before
// equals its step to the point after is left out, so straight runs keep
// only their ends.
//
// Whether a start lies near a traced point is a look at its 3 × 3
// neighbourhood in a bitmap of traced pixels, so the whole is linear in the
// picture and the traced points. Raises FARROW3_STATUS_TOO_MANY_POINTS as
// soon as the contours hold more than `maxPoints` points.
std::vector<TContour> TraceOutlines(const TPicture& picture, int threshold, std::size_t maxPoints);

}  // namespace farrow
