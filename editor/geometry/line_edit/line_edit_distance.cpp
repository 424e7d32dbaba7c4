/*
 * Measures in double, so far-apart coordinates cannot overflow the subtraction; a gap of (1, 1)
 * gives 1.
 */
#include "editor/geometry/line_edit/line_edit_distance.h"

#include <cmath>

#include "editor/model/units.h"

namespace quillet {

int32_t TruncatedDistance(const VecPoint& a, const VecPoint& b) {
  return TruncateTowardZero(std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y));
}

}  // namespace quillet
