/*
 * Brings floating-point and 64-bit results back into the int32 values of the geometry. Rounding,
 * scaling and adding end in Saturate, which clamps at the int32 limits, while angles are folded by
 * whole turns instead.
 */
#include "editor/model/units.h"

#include <limits>

namespace quillet {
namespace {

// The range tests must come before the cast, because converting a NaN or an out-of-range double to
// int32_t is undefined in C++.
int32_t Saturate(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
    return std::numeric_limits<int32_t>::max();
  }
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
    return std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(value);
}

double WithoutResidue(double value) { return std::fabs(value) < 1e-12 ? 0.0 : value; }

}  // namespace

double ExactCos(double radians) { return WithoutResidue(std::cos(radians)); }
double ExactSin(double radians) { return WithoutResidue(std::sin(radians)); }

int32_t RoundHalfAwayFromZero(double value) { return Saturate(value > 0 ? value + 0.5 : value - 0.5); }

int32_t TruncateTowardZero(double value) { return Saturate(value); }

int32_t NormaliseAngle(int64_t angle) {
  angle %= kFullTurn;
  // The remainder lies strictly between -360000 and 360000, so one correction is enough: 270000
  // becomes -90000, while -180000 and 180000 both stay as they are.
  if (angle < -kHalfTurn)
    angle += kFullTurn;
  else if (angle > kHalfTurn)
    angle -= kFullTurn;
  return static_cast<int32_t>(angle);
}

int32_t ScaleTruncated(int32_t value, int32_t percent) {
  const int64_t scaled = static_cast<int64_t>(value) * percent / 100;
  return Saturate(static_cast<double>(scaled));
}

int32_t AddSaturating(int32_t a, int32_t b) {
  return Saturate(static_cast<double>(static_cast<int64_t>(a) + b));
}

int32_t DirectionAngle(double dx, double dy) {
  return NormaliseAngle(RoundHalfAwayFromZero(std::atan2(dy, dx) * kHalfTurn / kPi));
}

}  // namespace quillet
