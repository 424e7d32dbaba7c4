#pragma once
// Simplification of traced contours: runs of points that stay within one
// pixel of a straight segment become that segment.
#include "convlib/picture/outline_tracer.h"

namespace farrow {

// True when `point` lies within distance 1 (inclusive) of the segment from
// `from` to `to` (of the point `from` when both ends coincide). Exact.
bool WithinOnePixel(TPixelPoint from, TPixelPoint to, TPixelPoint point);

// The first point is kept. From each kept point, the farthest later point
// at least three places ahead such that every point between lies within
// one pixel of the segment joining the two is found; the points between
// are removed and that point is the next kept one. Without such a point
// the next point is kept. The last point is always kept.
//
// The farthest point is searched from the far end down, but first a cone
// of directions from the kept point (those along which every point so far
// stays within one pixel of the ray) is narrowed point by point: once it is
// empty no later point can qualify, and a candidate outside it cannot
// either, so the exact test runs on few candidates.
TContour SimplifyContour(const TContour& contour);

}  // namespace farrow
