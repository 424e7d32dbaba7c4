/*
 * Exercises AppendBulgeArc, which continues a stroke from its last point to a given end and adds
 * points along the arc that the bulge, the tangent of a quarter of the swept angle, describes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tools/fontgen/bulge_arc.h"

namespace fontgen {
namespace {

using ::testing::ElementsAre;

TEST(BulgeArc, NegativeBulgeRunsClockwiseAroundTheOtherSide) {
  // A quarter turn (bulge tan 22.5°) from (1,0) to (0,1) clockwise bends away
  // from the origin: its centre is (1,1).
  SourceStroke stroke{{1, 0}};
  AppendBulgeArc(stroke, {0, 1}, -std::tan(M_PI / 8));
  ASSERT_EQ(stroke.size(), 5u);  // four chords of 22.5°
  for (const SourcePoint& p : stroke) EXPECT_NEAR(std::hypot(p.x - 1, p.y - 1), 1, 1e-9);
  EXPECT_NEAR(stroke[2].x, 1 - M_SQRT1_2, 1e-9);
  EXPECT_NEAR(stroke[2].y, 1 - M_SQRT1_2, 1e-9);
}

TEST(BulgeArc, AlmostFullCircleTakesSixteenChords) {
  SourceStroke stroke{{0, 0}};
  // Four times atan(1000) is about 359.8°; in steps of at most 22.5° that gives 16 chords, and the
  // start makes 17 points.
  AppendBulgeArc(stroke, {0.01, 0}, 1000);
  EXPECT_EQ(stroke.size(), 17u);
}

// An arc needs a start, a nonzero bulge and two distinct ends; each case here lacks one.
TEST(BulgeArc, DegenerateArcsAppendOnlyTheEnd) {
  SourceStroke empty;
  AppendBulgeArc(empty, {1, 2}, 1);
  EXPECT_THAT(empty, ElementsAre(SourcePoint{1, 2}));

  SourceStroke straight{{0, 0}};
  AppendBulgeArc(straight, {3, 0}, 0);
  EXPECT_THAT(straight, ElementsAre(SourcePoint{0, 0}, SourcePoint{3, 0}));

  SourceStroke closed{{1, 1}};
  AppendBulgeArc(closed, {1, 1}, 1);
  EXPECT_THAT(closed, ElementsAre(SourcePoint{1, 1}, SourcePoint{1, 1}));
}

}  // namespace
}  // namespace fontgen
