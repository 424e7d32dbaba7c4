#pragma once
// The contours of outline tracing in their final form: traced (with
// straight runs merged), ordered by where they start and, when asked,
// simplified.
#include <cstddef>
#include <vector>

#include "convlib/picture/outline_tracer.h"

namespace farrow {

// TraceOutlines, then the contours in order of the x of their start
// (contours starting in the same column keep the order they were traced
// in), then each simplified by SimplifyContour when `simplify` is set.
// Raises FARROW3_STATUS_TOO_MANY_POINTS past `maxPoints` traced points.
std::vector<TContour> OutlineContours(const TPicture& picture, int threshold, bool simplify,
                                      std::size_t maxPoints);

}  // namespace farrow
