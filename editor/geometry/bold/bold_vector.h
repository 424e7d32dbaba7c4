#pragma once
// Plane vectors in doubles for the bold constructions. Source points are
// exact integers; every construction runs in doubles and only finished
// points are rounded back to micrometres (half away from zero).
#include <cmath>
#include <cstdint>
#include <optional>

#include "editor/model/units.h"
#include "editor/model/vec_point.h"

namespace quillet::bold {

struct Vec2 {
  double x = 0;
  double y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(double k, Vec2 a) { return {k * a.x, k * a.y}; }
inline double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// z of the 3-D cross product: positive when b lies counter-clockwise of a.
inline double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline double Length(Vec2 a) { return std::hypot(a.x, a.y); }
// a turned by +90° (Y up).
inline Vec2 LeftNormal(Vec2 a) { return {-a.y, a.x}; }

inline Vec2 ToVec(const VecPoint& p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

inline VecPoint Rounded(Vec2 p, uint8_t attribute) {
  return {RoundHalfAwayFromZero(p.x), RoundHalfAwayFromZero(p.y), attribute};
}

// The unit direction from a to b; nullopt when they coincide.
inline std::optional<Vec2> UnitDirection(Vec2 a, Vec2 b) {
  const Vec2 d = b - a;
  const double length = Length(d);
  if (length == 0) return std::nullopt;
  return (1.0 / length) * d;
}

// The parameter t at which the line p + t·u meets the line q + s·w; nullopt
// for parallel lines.
inline std::optional<double> CrossingParameter(Vec2 p, Vec2 u, Vec2 q, Vec2 w) {
  const double denominator = Cross(u, w);
  if (std::fabs(denominator) <= 1e-12 * Length(u) * Length(w)) return std::nullopt;
  return Cross(q - p, w) / denominator;
}

}  // namespace quillet::bold
