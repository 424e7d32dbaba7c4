#pragma once
// The arc test of spiral bold: whether a run of control points lies on a
// circle. The least-squares circle x² + y² = 2ax + 2by + k through the
// points is accepted when its radius r is positive and
// √(max |d² - r²| / r²) < 0.05 over the points (d: a point's distance from
// the centre (a, b)).
#include <optional>
#include <span>

#include "editor/geometry/bold/bold_vector.h"

namespace quillet::bold {

inline constexpr double kArcFitTolerance = 0.05;

// Beyond this radius (100 m) a run is as good as straight and the circle's
// centre so far away that the arc's points would lose their precision: the
// run is taken as a curve instead.
inline constexpr double kMaxFittedRadius = 1e8;

struct FittedCircle {
  Vec2 centre;
  double radius = 0;
};

// None for fewer than three points, collinear points, or a circle the test
// does not accept.
std::optional<FittedCircle> FitCircle(std::span<const VecPoint> points);

}  // namespace quillet::bold
