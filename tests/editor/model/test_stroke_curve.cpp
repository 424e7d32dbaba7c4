/*
 * Checks how a stroke is split into straight and curved segments and how hit tests follow them. An
 * interior point with attribute 1 is a spline point, and two neighbouring ones are needed for a
 * curve. Curved segments carry four control points and the part of the parameter range -1 to 2
 * that they cover.
 */
#include "editor/model/stroke_curve.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillet {
namespace {

// Collects the segments in walking order. The callback returns false so that the walk goes on to
// the end.
std::vector<StrokeSegment> Segments(const Line& stroke) {
  std::vector<StrokeSegment> segments;
  WalkStroke(stroke, [&](const StrokeSegment& s) {
    segments.push_back(s);
    return false;
  });
  return segments;
}

TEST(StrokeCurve, TheCubicPassesThroughItsFourControlsAtMinusOneToTwo) {
  const CubicControls controls{{{0, 0, 0}, {1000, 3000, 1}, {4000, 3000, 1}, {5000, 0, 0}}};
  for (int t = -1; t <= 2; ++t) {
    const VecPoint p = CubicPoint(controls, t);
    // The 1 is added before the cast, since t starts at -1 and a negative value would wrap in an
    // unsigned index.
    EXPECT_EQ(p.x, controls[static_cast<std::size_t>(t + 1)].x);
    EXPECT_EQ(p.y, controls[static_cast<std::size_t>(t + 1)].y);
  }
}

TEST(StrokeCurve, TwoSplinePointsBetweenStraightEndsAreOneCubic) {
  const Line stroke{{0, 0, 0}, {1000, 3000, 1}, {4000, 3000, 1}, {5000, 0, 0}};
  const auto segments = Segments(stroke);
  ASSERT_EQ(segments.size(), 3u);
  // All three segments share one cubic and divide its range among them, so they join without a
  // gap.
  const double intervals[3][2] = {{-1, 0}, {0, 1}, {1, 2}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(segments[i].curved);
    EXPECT_EQ(segments[i].controls, (CubicControls{stroke[0], stroke[1], stroke[2], stroke[3]}));
    EXPECT_EQ(segments[i].tStart, intervals[i][0]);
    EXPECT_EQ(segments[i].tEnd, intervals[i][1]);
    EXPECT_EQ(segments[i].from, stroke[i]);
    EXPECT_EQ(segments[i].to, stroke[i + 1]);
  }
}

TEST(StrokeCurve, ALoneSplinePointDoesNotBendTheStroke) {
  const Line stroke{{0, 0, 0}, {1000, 1000, 0}, {2000, 5000, 1}, {3000, 1000, 0}, {4000, 0, 0}};
  for (const StrokeSegment& segment : Segments(stroke)) EXPECT_FALSE(segment.curved);
}

TEST(StrokeCurve, ASplineNextToTheLastPointStartsNoCurve) {
  // The last point's attribute is a property number, never a segment kind.
  const Line stroke{{0, 0, 0}, {1000, 1000, 1}, {2000, 0, 1}};
  for (const StrokeSegment& segment : Segments(stroke)) EXPECT_FALSE(segment.curved);
}

TEST(StrokeCurve, LongSplineRunsSlideTheirCubicAlong) {
  // The run of three spline points needs two cubics, P0 to P3 and then P1 to P4; the second also
  // serves the closing segment.
  const Line stroke{{0, 0, 0}, {1, 1, 1}, {2, 2, 1}, {3, 3, 1}, {4, 4, 0}};
  const auto segments = Segments(stroke);
  ASSERT_EQ(segments.size(), 4u);
  EXPECT_EQ(segments[2].controls[0], stroke[1]);  // third segment: cubic through P1..P4
  EXPECT_EQ(segments[2].tStart, 0.0);
  EXPECT_EQ(segments[3].controls[0], stroke[1]);  // the end: its [1, 2) part
  EXPECT_EQ(segments[3].tStart, 1.0);
}

TEST(StrokeCurve, HitTestFollowsTheCurveNotTheChord) {
  const Line curve{{0, 0, 0}, {1000, 3000, 1}, {4000, 3000, 1}, {5000, 0, 0}};
  // At t = 0.5 the outer controls weigh -1/16 and the inner ones 9/16, giving (2500, 3375). That
  // is 375 above the straight line between the inner points, so a test against chords would miss
  // it with tolerance 50.
  const VecPoint onCurve = CubicPoint({curve[0], curve[1], curve[2], curve[3]}, 0.5);
  EXPECT_TRUE(StrokePassesNear(curve, onCurve, 50));
  EXPECT_FALSE(StrokePassesNear(curve, {2500, 0, 0}, 50));  // on the chord between the ends
  const Line straight{{0, 0, 0}, {5000, 0, 0}};
  EXPECT_TRUE(StrokePassesNear(straight, {2500, 40, 0}, 50));
  EXPECT_FALSE(StrokePassesNear(straight, {2500, 50, 0}, 50));  // strictly within the tolerance
  // With a strict comparison a tolerance of 0 misses even a point on the line.
  EXPECT_FALSE(StrokePassesNear(straight, {2500, 0, 0}, 0));
  EXPECT_TRUE(StrokePassesNear(Line{{7, 7, 0}}, {8, 8, 0}, 2));  // a single point
}

}  // namespace
}  // namespace quillet
