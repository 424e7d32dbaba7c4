#pragma once
// The rounding rules of the conversion, each in one place.
#include <cmath>

namespace farrow {

// Nearest integer value, a tie going to the even neighbour, independent of
// the floating-point environment. NaN and infinities come back unchanged.
inline double RoundHalfEven(double value) {
  const double nearest = std::round(value);  // ties away from zero
  if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
  return nearest;
}

// `value` rounded to three decimals, ties to even.
inline double RoundToThousandth(double value) { return RoundHalfEven(value * 1000.0) / 1000.0; }

// The integer away from zero: ceiling for values >= 0, floor below.
inline double RoundAwayFromZero(double value) { return value >= 0.0 ? std::ceil(value) : std::floor(value); }

// True when `value` lies in [low, high]; false for NaN.
inline bool InRange(double value, double low, double high) { return value >= low && value <= high; }

}  // namespace farrow
