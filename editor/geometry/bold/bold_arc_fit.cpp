#include "editor/geometry/bold/bold_arc_fit.h"

#include <algorithm>
#include <cmath>

namespace quillet::bold {
namespace {

Vec2 Mean(std::span<const VecPoint> points) {
  Vec2 sum;
  for (const VecPoint& p : points) sum = sum + ToVec(p);
  return (1.0 / static_cast<double>(points.size())) * sum;
}

// Solved about the points' mean m, where the sums of x and y vanish and the
// normal equations of (A, B, k) = (2a, 2b, k) fall apart into
//   [Sxx Sxy; Sxy Syy]·[A; B] = [Sxz; Syz],  k = Sz / N   (z = x² + y²).
// Centring keeps the sums small enough for doubles at any field position.
std::optional<FittedCircle> LeastSquaresCircle(std::span<const VecPoint> points) {
  const Vec2 m = Mean(points);
  double sxx = 0, sxy = 0, syy = 0, sxz = 0, syz = 0, sz = 0;
  for (const VecPoint& point : points) {
    const Vec2 p = ToVec(point) - m;
    const double z = Dot(p, p);
    sxx += p.x * p.x;
    sxy += p.x * p.y;
    syy += p.y * p.y;
    sxz += p.x * z;
    syz += p.y * z;
    sz += z;
  }
  const double determinant = sxx * syy - sxy * sxy;
  if (!(determinant > 1e-12 * sxx * syy)) return std::nullopt;  // collinear
  const double a = (sxz * syy - syz * sxy) / determinant / 2;
  const double b = (syz * sxx - sxz * sxy) / determinant / 2;
  const double squaredRadius = sz / static_cast<double>(points.size()) + a * a + b * b;
  if (!(squaredRadius > 0)) return std::nullopt;
  return FittedCircle{m + Vec2{a, b}, std::sqrt(squaredRadius)};
}

double WorstRelativeDeviation(std::span<const VecPoint> points, const FittedCircle& circle) {
  const double squaredRadius = circle.radius * circle.radius;
  double worst = 0;
  for (const VecPoint& point : points) {
    const Vec2 d = ToVec(point) - circle.centre;
    worst = std::max(worst, std::fabs(Dot(d, d) - squaredRadius) / squaredRadius);
  }
  return std::sqrt(worst);
}

}  // namespace

std::optional<FittedCircle> FitCircle(std::span<const VecPoint> points) {
  if (points.size() < 3) return std::nullopt;
  const std::optional<FittedCircle> circle = LeastSquaresCircle(points);
  if (!circle || !(circle->radius <= kMaxFittedRadius)) return std::nullopt;
  if (!(WorstRelativeDeviation(points, *circle) < kArcFitTolerance)) return std::nullopt;
  return circle;
}

}  // namespace quillet::bold
