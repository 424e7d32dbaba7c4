#pragma once
// Lengths designed for a 96-pixels-per-inch screen, scaled to the screen's
// density: length x density / 96 as one multiply-then-divide, rounded half
// away from zero.
#include <cstdint>

namespace quillet {

inline constexpr int kDesignDensity = 96;

constexpr int MultiplyDivide(int value, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const int64_t product = static_cast<int64_t>(value) * numerator;
  const int64_t half = (denominator < 0 ? -denominator : denominator) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  const int64_t magnitude = (product < 0 ? -product : product) + half;
  const int64_t quotient = magnitude / (denominator < 0 ? -denominator : denominator);
  return static_cast<int>(negative ? -quotient : quotient);
}

constexpr int ScaleToDensity(int length, int density) {
  return MultiplyDivide(length, density, kDesignDensity);
}

}  // namespace quillet
