// Spiral bold: the loops, segment and arc rules, the arc test at work, the
// exact figure, spiralAdjust, the preparation of the strokes, and the faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "editor/model/units.h"
#include "tests/editor/geometry/bold/bold_fixture.h"

namespace quillet {
namespace {

using testing::BoldPoint;
using testing::DistanceFrom;
using testing::MakeBold;
using testing::Points;
using testing::SpiralBold;
using Code = BoldMaker::TErrCode;
using Position = BoldMaker::FaultPosition;

const Line kBar{{0, 0, 0}, {4500, 0, 0}};  // 30 loops at T = 450

// The properties at the two ends decide how spiralAdjust treats each of them, hence the separate
// arguments.
Line Bar(uint8_t firstProperty, uint8_t lastProperty) {
  return {{0, 0, firstProperty}, {4500, 0, lastProperty}};
}

// Stroke points at `count` even angle steps on a circle about the origin;
// the first and last point straight, the others spline control points.
Line ArcStroke(double radius, double fromDegrees, double toDegrees, int count) {
  // The count must be at least 2, since the angle step divides by count - 1. An end angle below
  // the start angle gives a clockwise stroke.
  Line stroke;
  for (int i = 0; i < count; ++i) {
    const double angle = (fromDegrees + (toDegrees - fromDegrees) * i / (count - 1)) * kPi / 180;
    // The ends have to be straight points, so that everything between them forms a single run of
    // control points for the arc test.
    const bool end = i == 0 || i == count - 1;
    stroke.push_back({RoundHalfAwayFromZero(radius * std::cos(angle)),
                      RoundHalfAwayFromZero(radius * std::sin(angle)),
                      end ? kAttributeStraight : kAttributeSpline});
  }
  return stroke;
}

// Every loop ends on the line it follows: the points at 8, 16, ... after
// the first. The largest distance of those from the circle of radius r.
double WorstLoopEndOffCircle(const Line& spiral, double radius) {
  double worst = 0;
  // Only loop ends are measured, as the other seven points of a loop swing to either side by
  // design. The start at index 0 is left out, and the circle must be centred on the origin.
  for (std::size_t i = 8; i < spiral.size(); i += 8) {
    worst = std::max(worst, std::fabs(DistanceFrom(spiral[i], 0, 0) - radius));
  }
  return worst;
}

// Each loop runs forward by its full span of 450 on one side of the line and returns to 150 on the
// other. The net advance is a third of the period, which is why a length L takes 3L/T loops:
// 3·4500/450 = 30. The swing of 300 to each side is half the width of 600.
TEST(BoldSpiral, StraightSegmentGetsRound3LOverTLoopsOfEightPoints) {
  const auto result = MakeBold({kBar}, SpiralBold(600, 450));
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.strokes.size(), 1u);
  const Line& spiral = result.strokes.front();
  // n = 30 loops of span 450, each ending 150 ahead; the last ends on E.
  ASSERT_EQ(spiral.size(), 1u + 30 * 8);
  // a = (√2/2)·300 = 212.1
  const std::vector<BoldPoint> firstLoop{{0, 0, 0},      {113, 212, 1},  {225, 300, 1},
                                         {375, 212, 1},  {450, 0, 1},    {375, -212, 1},
                                         {300, -300, 1}, {225, -212, 1}, {150, 0, 1}};
  const std::vector<BoldPoint> points = Points(spiral);
  // Nine points are the start and the eight of the first loop. The quarter points show the
  // rounding: 112.5 becomes 113.
  EXPECT_EQ(std::vector<BoldPoint>(points.begin(), points.begin() + 9), firstLoop);
  EXPECT_EQ(Points(spiral).back(), (BoldPoint{4500, 0, 0}));
  // Between the two ends every point is a control point, so the pen follows one smooth curve
  // through all the loops.
  for (std::size_t i = 1; i + 1 < spiral.size(); ++i) ASSERT_EQ(spiral[i].attribute, kAttributeSpline) << i;
}

TEST(BoldSpiral, LoopSpanStretchesSoTheLastLoopEndsOnTheEndPoint) {
  // 3L/T = 6.67: 7 loops of span 3000/7.
  const auto result = MakeBold({{{0, 0, 0}, {1000, 0, 0}}}, SpiralBold(600, 450));
  ASSERT_TRUE(result.ok());
  const Line& spiral = result.strokes.front();
  ASSERT_EQ(spiral.size(), 1u + 7 * 8);
  // Index 4 is the far point of the first loop, one whole span from the start: 3000/7 = 428.6.
  // Each loop advances by a third of that, 142.9, and seven of them make exactly 1000.
  EXPECT_EQ(Points(spiral)[4], (BoldPoint{429, 0, 1}));  // S + s·u
  EXPECT_EQ(Points(spiral).back(), (BoldPoint{1000, 0, 0}));
}

// Rounding alone would give 3·149/450 = 0.99 and so one loop. The length has to be compared with
// T/3 = 150 before the loops are counted.
TEST(BoldSpiral, SegmentShorterThanAThirdOfThePeriodStaysAsItIs) {
  const auto result = MakeBold({{{0, 0, 0}, {149, 0, 0}}}, SpiralBold(600, 450));
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(Points(result.strokes.front()), (std::vector<BoldPoint>{{0, 0, 0}, {149, 0, 0}}));
}

TEST(BoldSpiral, PolylineBecomesOneStrokeThroughItsCorners) {
  const auto result = MakeBold({{{0, 0, 0}, {4500, 0, 0}, {4500, 4500, 0}}}, SpiralBold(600, 450));
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.strokes.size(), 1u);
  const Line& spiral = result.strokes.front();
  // Both sides are 4500 long and take 30 loops each. The corner is the end of loop 30, hence index
  // 30·8 = 240 below, and it is not written a second time for the next segment.
  ASSERT_EQ(spiral.size(), 1u + 60 * 8);
  EXPECT_EQ(Points(spiral)[240], (BoldPoint{4500, 0, 1}));  // the corner, now a control point
  EXPECT_EQ(Points(spiral).back(), (BoldPoint{4500, 4500, 0}));
}

TEST(BoldSpiral, RunOnACircleIsSpiralledAlongTheTrueArc) {
  // 7 points, 45° apart: an open run with c = 7 > 6 is tested and passes.
  const auto result = MakeBold({ArcStroke(5000, 0, 270, 7)}, SpiralBold(600, 450));
  ASSERT_TRUE(result.ok());
  const Line& spiral = result.strokes.front();
  // Rounding to whole units moves a point by less than 1, so a bound of 1.5 accepts the true
  // circle and little else.
  EXPECT_LE(WorstLoopEndOffCircle(spiral, 5000), 1.5);
  // 3r·|Δ| / T = 3·5000·(3π/2)/450 = 157 chords of one loop each.
  EXPECT_EQ(spiral.size(), 1u + 157 * 8);
  EXPECT_EQ(Points(spiral).back(), (BoldPoint{0, -5000, 0}));
}

TEST(BoldSpiral, ShortRunFollowsTheInterpolatedCurveInstead) {
  // 6 points, 54° apart: c = 6 is not tested, and the cubic between such
  // sparse points strays from the circle.
  const auto result = MakeBold({ArcStroke(5000, 0, 270, 6)}, SpiralBold(600, 450));
  ASSERT_TRUE(result.ok());
  // The input points lie on the same circle as in the test before. Only their number differs, so a
  // change to the minimum count for the arc test shows up here.
  EXPECT_GT(WorstLoopEndOffCircle(result.strokes.front(), 5000), 10.0);
}

TEST(BoldSpiral, ArcTurnsTheWayItsSecondPointLies) {
  // The run goes clockwise through 270° from the top to (-5000, 0). A counter-clockwise quarter
  // turn would link the same two ends, so they cannot settle the direction; the second point, at
  // 60°, does.
  const auto result = MakeBold({ArcStroke(5000, 90, -180, 10)}, SpiralBold(600, 450));
  ASSERT_TRUE(result.ok());
  const Line& spiral = result.strokes.front();
  EXPECT_LE(WorstLoopEndOffCircle(spiral, 5000), 1.5);
  EXPECT_GT(spiral[8].x, 0);  // clockwise from the top
  EXPECT_EQ(Points(spiral).back(), (BoldPoint{-5000, 0, 0}));
}

// Start and end share one angle, so their difference is zero. It has to be read as a whole turn,
// or the ring would get no loops.
TEST(BoldSpiral, ClosedRunOnACircleIsAFullCircle) {
  Line ring = ArcStroke(5000, 0, 360, 13);
  ring.back().attribute = 1;  // the closing property of the shapes
  const auto result = MakeBold({ring}, SpiralBold(600, 450));
  ASSERT_TRUE(result.ok());
  const Line& spiral = result.strokes.front();
  EXPECT_LE(WorstLoopEndOffCircle(spiral, 5000), 1.5);
  // 3·5000·2π/450 = 209.4: 209 chords.
  EXPECT_EQ(spiral.size(), 1u + 209 * 8);
  // The closing property 1 passes from the last source point to the last spiral point.
  EXPECT_EQ(Points(spiral).back(), (BoldPoint{5000, 0, 1}));
}

TEST(BoldSpiral, ExactFigureReplacesTheRoughPolygon) {
  // Measured on its own this square is no circle: the middle of each side is only 5000/√2 = 3536
  // from the centre. Passing the loop end check therefore proves that the figure handed over was
  // used and not the stroke.
  const Line roughSquare{{5000, 0, 0}, {0, 5000, 1}, {-5000, 0, 1}, {0, -5000, 1}, {5000, 0, 1}};
  const ExactArc circle{0, 0, 5000, 0, kFullTurn};
  const auto result = MakeBold({roughSquare}, SpiralBold(600, 450), circle);
  ASSERT_TRUE(result.ok());
  const Line& spiral = result.strokes.front();
  EXPECT_LE(WorstLoopEndOffCircle(spiral, 5000), 1.5);
  EXPECT_EQ(spiral.size(), 1u + 209 * 8);
}

TEST(BoldSpiral, FigureAnglesAreBroughtIntoOneTurn) {
  // -90° to 0° is a quarter turn counter-clockwise, like 270° to 360°.
  const Line quarter = ArcStroke(5000, -90, 0, 5);
  // ExactArc takes centre, radius, start and end angle, the angles in thousandths of a degree, so
  // -90000 is -90°. Reading the pair wrongly would give three quarters of a turn, and with it
  // about 157 loops, where 52 are expected.
  const auto result = MakeBold({quarter}, SpiralBold(600, 450), ExactArc{0, 0, 5000, -90000, 0});
  ASSERT_TRUE(result.ok());
  const Line& spiral = result.strokes.front();
  EXPECT_EQ(Points(spiral).front(), (BoldPoint{0, -5000, 0}));
  EXPECT_EQ(Points(spiral).back(), (BoldPoint{5000, 0, 0}));
  EXPECT_EQ(spiral.size(), 1u + 52 * 8);  // 3·5000·(π/2)/450 = 52.4
}

TEST(BoldSpiral, LoneSplinePointBecomesACorner) {
  const auto result = MakeBold({{{0, 0, 0}, {2250, 600, 1}, {4500, 0, 0}}}, SpiralBold(600, 450));
  ASSERT_TRUE(result.ok());
  const Line& spiral = result.strokes.front();
  // Each half is 2329 long and is spiralled as a segment of its own, so a loop has to end on the
  // corner. The search covers all points and so does not depend on how many loops come before it.
  const bool passesTheCorner = std::any_of(spiral.begin(), spiral.end(), [](const VecPoint& p) {
    return std::abs(p.x - 2250) <= 1 && std::abs(p.y - 600) <= 1;
  });
  EXPECT_TRUE(passesTheCorner);
}

TEST(BoldSpiral, AxisCutEndsLoseTheirPropertyAndJoin) {
  // Property 3 asks for an end cut along an axis, which has no meaning for a spiral. Once it is
  // dropped the two ends at (4500, 0) are plain and meet, so the strokes merge into one.
  const StrokeList strokes{{{0, 0, 0}, {4500, 0, 3}}, {{4500, 0, 3}, {4500, 4500, 0}}};
  const auto result = MakeBold(strokes, SpiralBold(600, 450));
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.strokes.size(), 1u);
}

struct AdjustCase {
  const char* label;
  Line stroke;
  bool adjust;
  std::size_t points;
  // Shows how far the start moved. Extended backwards, the line begins at -450, and with the first
  // two points gone the third one leads: -450 + 225 = -225. For the shortened start, 26 = 3·8 + 2
  // points are gone, which is three advances of 150 plus 225, so 675.
  BoldPoint first;
};

void PrintTo(const AdjustCase& c, std::ostream* out) { *out << c.label; }

class BoldSpiralAdjust : public ::testing::TestWithParam<AdjustCase> {};

TEST_P(BoldSpiralAdjust, EndsAreExtendedOrShortened) {
  const AdjustCase& c = GetParam();
  const auto result = MakeBold({c.stroke}, SpiralBold(600, 450, c.adjust));
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.strokes.size(), 1u);
  EXPECT_EQ(result.strokes.front().size(), c.points);
  // The attribute is compared as well: the new first point was a control point inside a loop and
  // must become a straight one now that it starts the stroke.
  EXPECT_EQ(Points(result.strokes.front()).front(), c.first);
}

// W = 600, T = 450: 30 loops (241 points) on the bar. Extended by T the bar
// has 33 loops (265 points) less its first two. Property 1: k = 2, 8k + 16 =
// 32 points off the end. Property 2: k = 4, 8k - 6 = 26 points off the start
// (which then begins with the second point of loop 3). Property 2 reads
// back as 0, as from every bold result.
INSTANTIATE_TEST_SUITE_P(
    Adjust, BoldSpiralAdjust,
    ::testing::Values(AdjustCase{"off", Bar(0, 0), false, 241, {0, 0, 0}},
                      AdjustCase{"start extended backwards", Bar(0, 0), true, 263, {-225, 300, 0}},
                      AdjustCase{"extended, property 1 at the end", Bar(0, 1), true, 231, {-225, 300, 0}},
                      AdjustCase{"property 2 at the start", Bar(2, 0), true, 215, {675, 300, 0}},
                      AdjustCase{"property 2 at the start, off", Bar(2, 0), false, 241, {0, 0, 0}}));

TEST(BoldSpiral, AdjustLeavesTheEndsOfAClosedStrokeAlone) {
  // Taken as open ends, the 0 at the start would be extended and the 1 at the end shortened. The
  // stroke closes on itself, so neither may happen, and the output must match the run without
  // adjustment exactly.
  const Line square{{0, 0, 0}, {4500, 0, 0}, {4500, 4500, 0}, {0, 4500, 0}, {0, 0, 1}};
  const auto off = MakeBold({square}, SpiralBold(600, 450, false));
  const auto on = MakeBold({square}, SpiralBold(600, 450, true));
  ASSERT_TRUE(off.ok());
  ASSERT_TRUE(on.ok());
  EXPECT_EQ(on.strokes, off.strokes);
}

// Both ends are shortened, and at a width of 4000 the trim takes more points than the bar's loops
// provide. The outcome is a success with no strokes, not a fault and not an empty stroke in the
// list, so callers must expect an empty result.
TEST(BoldSpiral, AdjustedStrokeShorterThanItsTrimVanishes) {
  const auto result = MakeBold({Bar(2, 2)}, SpiralBold(4000, 450, true));
  ASSERT_TRUE(result.ok());
  EXPECT_TRUE(result.strokes.empty());
}

struct SpiralFaultCase {
  const char* label;
  StrokeList strokes;
  ParamBold bold;
  Code code;
  // Set where one point can be named. In both duplicate cases it is the end point of the second
  // pass over the segment.
  std::optional<Position> position;
};

void PrintTo(const SpiralFaultCase& c, std::ostream* out) { *out << c.label; }

class BoldSpiralFault : public ::testing::TestWithParam<SpiralFaultCase> {};

TEST_P(BoldSpiralFault, ReportsTheCodeAndWhere) {
  const SpiralFaultCase& c = GetParam();
  const auto result = MakeBold(c.strokes, c.bold);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.fault.code, c.code);
  EXPECT_EQ(result.fault.position, c.position);
}

// A segment counts as drawn twice whichever way it is run: both duplicates repeat theirs
// backwards. The adjusted start fails because extending a line needs a direction, which two equal
// points do not give. The tiny period asks for 3·100000/10 = 30000 loops, or 240000 points. Period
// 0 must end in the same fault and not in a division by zero. In the area case the line lies at
// 999800, and the loops add 300.
INSTANTIATE_TEST_SUITE_P(Degenerate, BoldSpiralFault,
                         ::testing::Values(SpiralFaultCase{"there and back, merged into one stroke",
                                                           {{{0, 0, 0}, {5000, 0, 0}},
                                                            {{5000, 0, 0}, {0, 0, 0}}},
                                                           SpiralBold(600, 450),
                                                           Code::DuplicateLine,
                                                           Position{0, 0}},
                                           SpiralFaultCase{"a segment drawn twice by two strokes",
                                                           {{{0, 5000, 0}, {0, 0, 0}, {5000, 0, 1}},
                                                            {{7000, 7000, 0}, {5000, 0, 0}, {0, 0, 0}}},
                                                           SpiralBold(600, 450),
                                                           Code::DuplicateLine,
                                                           Position{0, 0}},
                                           SpiralFaultCase{"adjusted start on a zero-length first segment",
                                                           {{{300, 400, 0}, {300, 400, 0}, {4500, 0, 0}}},
                                                           SpiralBold(600, 450, true),
                                                           Code::ZeroLength,
                                                           Position{300, 400}},
                                           SpiralFaultCase{"tiny period on a long line",
                                                           {{{-50000, 0, 0}, {50000, 0, 0}}},
                                                           SpiralBold(4000, 10),
                                                           Code::TooManyPoints,
                                                           std::nullopt},
                                           SpiralFaultCase{"period 0 from a damaged file",
                                                           {{{-50000, 0, 0}, {50000, 0, 0}}},
                                                           SpiralBold(600, 0),
                                                           Code::TooManyPoints,
                                                           std::nullopt},
                                           SpiralFaultCase{"loops beyond the editing area",
                                                           {{{0, 999800, 0}, {4500, 999800, 0}}},
                                                           SpiralBold(600, 450),
                                                           Code::OutOfArea,
                                                           std::nullopt}));

TEST(BoldSpiral, ZeroLengthFirstSegmentIsFineWithoutAdjustment) {
  // This is the stroke of the fault case above. Without adjustment no direction is needed at its
  // start, and a segment of length 0 is below T/3 and gets no loops.
  EXPECT_TRUE(MakeBold({{{300, 400, 0}, {300, 400, 0}, {4500, 0, 0}}}, SpiralBold(600, 450)).ok());
}

// A figure far beyond the field with the finest period would need millions
// of loops: the budget refuses it before a single loop is written.
TEST(BoldSpiral, HugeFigureWithTinyPeriodIsRefused) {
  // Equal angles stand for a whole turn, so 3·2000000000·2π/10 gives about 3.8 thousand million
  // loops. That is more than a signed 32-bit integer holds, so the number has to be checked before
  // it is narrowed.
  const auto result =
      MakeBold({ArcStroke(5000, 0, 360, 13)}, SpiralBold(4000, 10), ExactArc{0, 0, 2000000000, 0, 0});
  EXPECT_EQ(result.fault.code, Code::TooManyPoints);
}

TEST(BoldSpiral, HugeWidthIsHeldTo4000) {
  const auto result = MakeBold({kBar}, SpiralBold(32767, 450));
  ASSERT_TRUE(result.ok());
  int32_t widest = 0;
  for (const VecPoint& p : result.strokes.front()) widest = std::max(widest, std::abs(p.y));
  // Half of the limit of 4000, since the loops reach equally far to both sides of the bar.
  EXPECT_EQ(widest, 2000);
}

TEST(BoldSpiral, LongCurveWithTinyPeriodRunsOutOfPointsNotTime) {
  // The arc is about 2.09 million long and would take some 628000 loops, over five million points.
  // All the input points lie inside the editing area, so the point budget is what has to stop the
  // work.
  const auto result = MakeBold({ArcStroke(400000, 0, 300, 60)}, SpiralBold(10, 10));
  EXPECT_EQ(result.fault.code, Code::TooManyPoints);
}

}  // namespace
}  // namespace quillet
