// The least-squares arc test of spiral bold.
#include "editor/geometry/bold/bold_arc_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "editor/model/units.h"

namespace quillet::bold {
namespace {

// Points on a circle from `from` to `to` degrees; the point at index
// `pushed` (if any) moved outward by `factor` of the radius.
std::vector<VecPoint> OnCircle(double cx, double cy, double r, double from, double to, int count,
                               int pushed = -1, double factor = 0) {
  std::vector<VecPoint> points;
  for (int i = 0; i < count; ++i) {
    const double angle = (from + (to - from) * i / (count - 1)) * kPi / 180;
    const double radius = i == pushed ? r * (1 + factor) : r;
    points.push_back({RoundHalfAwayFromZero(cx + radius * std::cos(angle)),
                      RoundHalfAwayFromZero(cy + radius * std::sin(angle)), 1});
  }
  return points;
}

TEST(BoldArcFit, PointsOnACircleGiveItsCentreAndRadius) {
  const auto circle = FitCircle(OnCircle(-30000, 42000, 5000, 10, 130, 9));
  ASSERT_TRUE(circle.has_value());
  EXPECT_NEAR(circle->centre.x, -30000, 1);
  EXPECT_NEAR(circle->centre.y, 42000, 1);
  EXPECT_NEAR(circle->radius, 5000, 1);
}

// √(|d² - r²| / r²) < 0.05 means a point may stray only about 0.125 % of r.
TEST(BoldArcFit, AcceptanceFollowsTheWorstPoint) {
  EXPECT_TRUE(FitCircle(OnCircle(0, 0, 5000, 0, 180, 9, 4, 0.0005)).has_value());
  EXPECT_FALSE(FitCircle(OnCircle(0, 0, 5000, 0, 180, 9, 4, 0.02)).has_value());
}

TEST(BoldArcFit, PolylinesThatAreNoArcAreRefused) {
  const std::vector<VecPoint> collinear{{0, 0, 0}, {1000, 0, 1}, {2000, 0, 1}, {3000, 0, 0}};
  const std::vector<VecPoint> zigzag{{0, 0, 0}, {1000, 800, 1}, {2000, 0, 1}, {3000, 800, 1}, {4000, 0, 0}};
  const std::vector<VecPoint> tooFew{{0, 0, 0}, {1000, 800, 0}};
  EXPECT_FALSE(FitCircle(collinear).has_value());
  EXPECT_FALSE(FitCircle(zigzag).has_value());
  EXPECT_FALSE(FitCircle(tooFew).has_value());
}

// Nearly straight rounded points fit a circle far beyond any field; such a
// run is left to the curve rule.
TEST(BoldArcFit, AlmostStraightRunIsNoArc) {
  const std::vector<VecPoint> almostStraight{{0, 0, 0}, {20000, 1, 1}, {40000, 1, 1}, {60000, 0, 0}};
  EXPECT_FALSE(FitCircle(almostStraight).has_value());
}

}  // namespace
}  // namespace quillet::bold
