#pragma once
// Exact squared distances for the optimiser's comparisons. The difference of
// two int32 coordinates needs 33 bits and the sum of two squares 66, so the
// sum is held in 128 bits: every comparison is exact over the whole int32
// range, and ties are real ties. Inside any marking field (differences below
// 2^26) doubles would give the same order, so this only removes the false
// ties and rounding that doubles would bring far outside it.
#include <cstdint>

#include "editor/geometry/optimiser/point_buffer.h"

namespace quillet {

__extension__ typedef unsigned __int128 SquaredDistance;

inline uint64_t AxisGap(int64_t a, int64_t b) { return static_cast<uint64_t>(a > b ? a - b : b - a); }

inline SquaredDistance SquaredSum(uint64_t dx, uint64_t dy) {
  return static_cast<SquaredDistance>(dx) * dx + static_cast<SquaredDistance>(dy) * dy;
}

inline SquaredDistance SquaredDistanceBetween(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
  return SquaredSum(AxisGap(ax, bx), AxisGap(ay, by));
}

inline SquaredDistance SquaredDistanceBetween(const WorkPoint& a, const WorkPoint& b) {
  return SquaredDistanceBetween(a.x, a.y, b.x, b.y);
}

// |a - b|² < level², for a level above 0.
inline bool CloserThan(const WorkPoint& a, const WorkPoint& b, int32_t level) {
  return SquaredDistanceBetween(a, b) < SquaredSum(static_cast<uint64_t>(level), 0);
}

}  // namespace quillet
