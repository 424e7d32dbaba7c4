// Parallel bold: offsets, mitres, closed strokes, end properties, junctions,
// the corner tidy-up and the faults of degenerate strokes.
#include <gtest/gtest.h>

#include "tests/editor/geometry/bold/bold_fixture.h"

namespace quillet {
namespace {

using testing::BoldPoint;
using testing::MakeBold;
using testing::ParallelBold;
using testing::Points;
using Code = BoldMaker::TErrCode;
using Position = BoldMaker::FaultPosition;

TEST(BoldParallel, ThreeLinesAtMinus200Zero200) {
  // With n = 3 and w = 200 the first offset is -(3-1)·200/2 = -200, and each further copy adds
  // 200. A positive offset lies to the left of the direction of travel, which is +y for a segment
  // running along +x, so the copies come out from bottom to top.
  const auto result = MakeBold({{{0, 0, 0}, {10000, 0, 0}}}, ParallelBold(3, 200));
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.strokes.size(), 3u);
  EXPECT_EQ(Points(result.strokes[0]), (std::vector<BoldPoint>{{0, -200, 0}, {10000, -200, 0}}));
  EXPECT_EQ(Points(result.strokes[1]), (std::vector<BoldPoint>{{0, 0, 0}, {10000, 0, 0}}));
  EXPECT_EQ(Points(result.strokes[2]), (std::vector<BoldPoint>{{0, 200, 0}, {10000, 200, 0}}));
}

// h = (n-1)·w / 2 truncates: two lines 201 apart sit at -100 and +101.
TEST(BoldParallel, EvenCountOffsetsStartAtTheTruncatedHalf) {
  // (2-1)·201/2 is 100.5, cut to 100. The first offset is -100 and the second -100 + 201 = 101, so
  // the pair is not quite centred on the source line.
  const auto result = MakeBold({{{0, 0, 0}, {0, 10000, 0}}}, ParallelBold(2, 201));
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.strokes.size(), 2u);
  // The left normal of an upward segment points to -x.
  EXPECT_EQ(Points(result.strokes[0]), (std::vector<BoldPoint>{{100, 0, 0}, {100, 10000, 0}}));
  EXPECT_EQ(Points(result.strokes[1]), (std::vector<BoldPoint>{{-101, 0, 0}, {-101, 10000, 0}}));
}

TEST(BoldParallel, InteriorCornerIsTheMitreOfBothOffsetSegments) {
  // The path turns left, so the copy at -200 runs round the outside and the one at +200 round the
  // inside. The outer lines y = -200 and x = 10200 cross at (10200, -200), the inner ones y = 200
  // and x = 9800 at (9800, 200). The free ends only move sideways.
  const auto result = MakeBold({{{0, 0, 0}, {10000, 0, 0}, {10000, 10000, 0}}}, ParallelBold(3, 200));
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.strokes.size(), 3u);
  EXPECT_EQ(Points(result.strokes[0]),
            (std::vector<BoldPoint>{{0, -200, 0}, {10200, -200, 0}, {10200, 10000, 0}}));
  EXPECT_EQ(Points(result.strokes[2]),
            (std::vector<BoldPoint>{{0, 200, 0}, {9800, 200, 0}, {9800, 10000, 0}}));
}

// The rectangle outline of the shapes: first point property 0, closing
// point property 1, so it is joined at its start like a corner.
TEST(BoldParallel, ClosedStrokeIsJoinedAtItsStartAndKeepsItsClosingProperty) {
  // This square runs clockwise, so left is outside: offset -200 gives the smaller square and +200
  // the larger. A square drawn the other way round would swap the two expectations below.
  const Line square{{0, 0, 0}, {0, 5000, 0}, {5000, 5000, 0}, {5000, 0, 0}, {0, 0, 1}};
  const auto result = MakeBold({square}, ParallelBold(3, 200));
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.strokes.size(), 3u);
  EXPECT_EQ(Points(result.strokes[0]),
            (std::vector<BoldPoint>{
                {200, 200, 0}, {200, 4800, 0}, {4800, 4800, 0}, {4800, 200, 0}, {200, 200, 1}}));
  EXPECT_EQ(Points(result.strokes[2]),
            (std::vector<BoldPoint>{
                {-200, -200, 0}, {-200, 5200, 0}, {5200, 5200, 0}, {5200, -200, 0}, {-200, -200, 1}}));
}

TEST(BoldParallel, ClosedStrokeWithBothEndsMarkedKeepsOpenEnds) {
  // Start and end coincide as in the closed square above, but property 1 on both of them keeps the
  // corner from being joined. Each end is then offset from its own segment alone, so the first and
  // last points of a copy differ.
  const Line square{{0, 0, 1}, {0, 5000, 0}, {5000, 5000, 0}, {5000, 0, 0}, {0, 0, 1}};
  const auto result = MakeBold({square}, ParallelBold(3, 200));
  ASSERT_TRUE(result.ok());
  // Perpendicular ends: the first segment runs up, the last one left.
  EXPECT_EQ(Points(result.strokes[0]).front(), (BoldPoint{200, 0, 1}));
  EXPECT_EQ(Points(result.strokes[0]).back(), (BoldPoint{0, 200, 1}));
}

struct EndCase {
  const char* label;
  Line stroke;
  // Only this copy is compared, because an axis cut and a perpendicular end differ clearly at a
  // non-zero offset, while the middle copy would look the same for both.
  std::vector<BoldPoint> outerCopy;  // the copy at +200
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label in place of the
// raw bytes of the struct. It has to stay in the namespace of its type.
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.label; }

class BoldEndProperty : public ::testing::TestWithParam<EndCase> {};

TEST_P(BoldEndProperty, CopiesEndAsThePropertySays) {
  const auto result = MakeBold({GetParam().stroke}, ParallelBold(3, 200));
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.strokes.size(), 3u);
  EXPECT_EQ(Points(result.strokes[2]), GetParam().outerCopy);
}

// Direction (2, 1)/√5: the left normal is (-1, 2)/√5, so the perpendicular
// end moves by (-89, 179); an axis cut at x keeps x and moves y by
// 200·√5/2 = 224. A steep segment (1, 2)/√5 is cut at y instead:
// x moves by -224. Properties 2 and 3 read back as 0 on the result.
INSTANTIATE_TEST_SUITE_P(Ends, BoldEndProperty,
                         ::testing::Values(EndCase{"property 0: perpendicular",
                                                   {{0, 0, 0}, {10000, 5000, 0}},
                                                   {{-89, 179, 0}, {9911, 5179, 0}}},
                                           EndCase{"property 3, flat: cut along x",
                                                   {{0, 0, 3}, {10000, 5000, 3}},
                                                   {{0, 224, 0}, {10000, 5224, 0}}},
                                           EndCase{"property 3, steep: cut along y",
                                                   {{0, 0, 3}, {5000, 10000, 3}},
                                                   {{-224, 0, 0}, {4776, 10000, 0}}},
                                           EndCase{"property 1 alone: perpendicular, property kept",
                                                   {{0, 0, 1}, {10000, 5000, 1}},
                                                   {{-89, 179, 1}, {9911, 5179, 1}}}));

// A bar along the x axis and a stroke standing on it at (0, y0).
StrokeList StandingOnBar(int32_t y0, uint8_t property, bool threePoints = false) {
  // y0 is the gap between the bar's centre line and the start of the standing stroke, so 0 means
  // touching. The property under test sits on that start only.
  Line standing{{0, y0, property}, {0, 10000, 0}};
  // The extra point lies on the same straight line. It changes the point count, on which the rule
  // for property 1 depends, but not the geometry.
  if (threePoints) standing = {{0, y0, property}, {0, 5000, 0}, {0, 10000, 0}};
  // The bar comes first, so in the result copies 0 to 2 belong to it and copies 3 to 5 to the
  // standing stroke.
  return {{{-10000, 0, 0}, {10000, 0, 0}}, standing};
}

struct JunctionCase {
  const char* label;
  StrokeList strokes;
  bool junctionFlag;
  // 200 means the copies were cut at the bar's outer copy. Otherwise they begin at the stroke's
  // own start, y0.
  int32_t expectedStartY;  // where the standing stroke's copies begin
};

void PrintTo(const JunctionCase& c, std::ostream* out) { *out << c.label; }

class BoldJunction : public ::testing::TestWithParam<JunctionCase> {};

TEST_P(BoldJunction, StandingStrokeStartsAtTheBarsOuterCopy) {
  const JunctionCase& c = GetParam();
  // Optimisation mode 0 keeps the drawing's order, on which the fixed indices below rely.
  const auto result = MakeBold(c.strokes, ParallelBold(3, 200, 0, c.junctionFlag));
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.strokes.size(), 6u);
  for (std::size_t k = 3; k < 6; ++k)
    EXPECT_EQ(result.strokes[k].front().y, c.expectedStartY) << "copy " << k - 3;
  // The copies stay parallel: x = -offset.
  EXPECT_EQ(result.strokes[3].front().x, 200);
  EXPECT_EQ(result.strokes[5].front().x, -200);
}

// The cases pin three limits. A gap of 29 still counts as touching and 30 does not. Property 0 is
// not cut even when it touches. Property 1 is cut on a two-point stroke, but a longer stroke needs
// the junction flag as well. The last case shows that touching at a point inside the bar works
// like touching along a segment.
INSTANTIATE_TEST_SUITE_P(
    Ends, BoldJunction,
    ::testing::Values(JunctionCase{"property 2 on the bar", StandingOnBar(0, 2), false, 200},
                      JunctionCase{"property 2, 29 µm above the bar", StandingOnBar(29, 2), false, 200},
                      JunctionCase{"property 2, 30 µm above: not touching", StandingOnBar(30, 2), false, 30},
                      JunctionCase{"property 0 on the bar", StandingOnBar(0, 0), false, 0},
                      JunctionCase{"property 1, two-point stroke", StandingOnBar(0, 1), false, 200},
                      JunctionCase{"property 1, longer stroke", StandingOnBar(0, 1, true), false, 0},
                      JunctionCase{"property 1, longer stroke, junction flag", StandingOnBar(0, 1, true),
                                   true, 200},
                      JunctionCase{"property 2 on an interior point of the bar",
                                   {{{-10000, 0, 0}, {0, 0, 0}, {10000, 0, 0}}, {{0, 0, 2}, {0, 10000, 0}}},
                                   false,
                                   200}));

TEST(BoldParallel, JunctionFromBelowStopsAtTheLowerOuterCopy) {
  // Here the stroke arrives from below and its last point carries property 2. The near side of the
  // bar is now its copy at -200, so the cut must follow the side the stroke lies on and not a
  // fixed sign.
  const StrokeList strokes{{{-10000, 0, 0}, {10000, 0, 0}}, {{0, -10000, 0}, {0, 0, 2}}};
  const auto result = MakeBold(strokes, ParallelBold(3, 200));
  ASSERT_TRUE(result.ok());
  for (std::size_t k = 3; k < 6; ++k) EXPECT_EQ(result.strokes[k].back().y, -200);
}

TEST(BoldParallel, StrokesMeetingEndToStartAreMergedIntoOneCorner) {
  // The first stroke ends where the second starts, both with property 0. Joined, they give three
  // copies of one three-point stroke. Left apart they would give six copies, with a notch at the
  // outside of the corner.
  const StrokeList strokes{{{0, 0, 0}, {10000, 0, 0}}, {{10000, 0, 0}, {10000, 10000, 0}}};
  const auto result = MakeBold(strokes, ParallelBold(3, 200));
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.strokes.size(), 3u);
  EXPECT_EQ(Points(result.strokes[0]),
            (std::vector<BoldPoint>{{0, -200, 0}, {10200, -200, 0}, {10200, 10000, 0}}));
}

// Near a chamfer shorter than (n-1)·w the copies get their corner back at
// the crossing of the neighbouring segments, the middle copy too.
TEST(BoldParallel, ShortChamferBecomesTheCrossingOfItsNeighbours) {
  // The chamfer is 200·√2 = 283 long, under the limit of (3-1)·200 = 400. Its neighbours lie on y
  // = 0 and x = 5200 and cross at (5200, 0), which replaces both chamfer points. On the copy at
  // -200 the same crossing lies at (5400, -200).
  const Line chamfered{{0, 0, 0}, {5000, 0, 0}, {5200, 200, 0}, {5200, 5000, 0}};
  const auto result = MakeBold({chamfered}, ParallelBold(3, 200));
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.strokes.size(), 3u);
  EXPECT_EQ(Points(result.strokes[1]), (std::vector<BoldPoint>{{0, 0, 0}, {5200, 0, 0}, {5200, 5000, 0}}));
  EXPECT_EQ(Points(result.strokes[0]),
            (std::vector<BoldPoint>{{0, -200, 0}, {5400, -200, 0}, {5400, 5000, 0}}));
}

TEST(BoldParallel, SmallStepBetweenParallelSegmentsIsKept) {
  // The step of 100 is also under the limit of 400, but its neighbours are parallel and have no
  // crossing to put in its place, so both of its points must survive.
  const Line step{{0, 0, 0}, {5000, 0, 0}, {5000, 100, 0}, {10000, 100, 0}};
  const auto result = MakeBold({step}, ParallelBold(3, 200));
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.strokes[1].size(), 4u);
}

TEST(BoldParallel, SplinePointsStayControlPoints) {
  // Two neighbouring control points are needed here, because a lone one is straightened before the
  // copies are made.
  const Line curve{{0, 0, 0}, {3000, 1000, 1}, {6000, 1000, 1}, {9000, 0, 0}};
  const auto result = MakeBold({curve}, ParallelBold(3, 200));
  ASSERT_TRUE(result.ok());
  for (const Line& copy : result.strokes) {
    ASSERT_EQ(copy.size(), 4u);
    EXPECT_EQ(copy[1].attribute, kAttributeSpline);
    EXPECT_EQ(copy[2].attribute, kAttributeSpline);
  }
}

TEST(BoldParallel, NothingToMultiplyReturnsTheSource) {
  // Property 2 on the last point shows that the source itself comes back: on a real copy it would
  // read 0. A count of one, bold switched off and an unknown method must each take this way out
  // without a fault.
  const StrokeList source{{{0, 0, 0}, {1000, 0, 2}}};
  ParamBold off = ParallelBold(3, 200);
  off.setState(0);
  ParamBold unknownMethod = ParallelBold(3, 200);
  unknownMethod.method = 7;
  for (const ParamBold& bold : {ParallelBold(1, 200), off, unknownMethod}) {
    const auto result = MakeBold(source, bold);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.strokes, source);
  }
}

struct FaultCase {
  const char* label;
  StrokeList strokes;
  ParamBold bold;
  Code code;
  // Empty for faults that concern the result as a whole, such as too many points or leaving the
  // area, and have no single point to blame.
  std::optional<Position> position;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.label; }

class BoldParallelFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(BoldParallelFault, ReportsTheCodeAndWhere) {
  const FaultCase& c = GetParam();
  const auto result = MakeBold(c.strokes, c.bold);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.fault.code, c.code);
  EXPECT_EQ(result.fault.position, c.position);
  // A fault in one stroke discards the copies of all the others too, so a caller is not handed
  // half a drawing.
  EXPECT_TRUE(result.strokes.empty());
}

// Points 10 apart on the x axis, so no segment has zero length and no corner is acute. That leaves
// the point count as the only thing that can fail.
Line Straight(std::size_t points) {
  Line stroke;
  for (std::size_t i = 0; i < points; ++i) stroke.push_back({static_cast<int32_t>(i) * 10, 0, 0});
  return stroke;
}

// The acute corner measures atan(500/10000) = 2.9°. The spike opens by 2·atan(300/10000) = 3.4°
// and lies where the closed stroke meets itself, so the joined start has to be checked like any
// other corner. For the area case, the copy at +200 of a line at y = 999900 lands on 1000100.
INSTANTIATE_TEST_SUITE_P(
    Degenerate, BoldParallelFault,
    ::testing::Values(FaultCase{"zero-length segment",
                                {{{0, 0, 0}, {5000, 0, 0}, {5000, 0, 0}, {5000, 5000, 0}}},
                                ParallelBold(3, 200),
                                Code::ZeroLength,
                                Position{5000, 0}},
                      FaultCase{"stroke of two equal points",
                                {{{0, 0, 0}, {10, 0, 0}}, {{3000, 3000, 0}, {3000, 3000, 0}}},
                                ParallelBold(2, 100),
                                Code::ZeroLength,
                                Position{3000, 3000}},
                      FaultCase{"stroke of one point",
                                {{{-700, 800, 0}}},
                                ParallelBold(2, 100),
                                Code::ZeroLength,
                                Position{-700, 800}},
                      FaultCase{"acute corner (under 3°)",
                                {{{0, 0, 0}, {10000, 0, 0}, {0, 500, 0}}},
                                ParallelBold(3, 200),
                                Code::AcuteAngle,
                                Position{10000, 0}},
                      FaultCase{"stroke turning back on itself",
                                {{{0, 0, 0}, {10000, 0, 0}, {5000, 0, 0}}},
                                ParallelBold(2, 200),
                                Code::AcuteAngle,
                                Position{10000, 0}},
                      FaultCase{"closed stroke starting in a spike",
                                {{{0, 0, 0}, {10000, 300, 0}, {10000, -300, 0}, {0, 0, 1}}},
                                ParallelBold(3, 200),
                                Code::AcuteAngle,
                                Position{0, 0}},
                      FaultCase{"20 lines of 6554 points",
                                {Straight(6554)},
                                ParallelBold(20, 10),
                                Code::TooManyPoints,
                                std::nullopt},
                      FaultCase{"copies beyond the editing area",
                                {{{0, 999900, 0}, {10000, 999900, 0}}},
                                ParallelBold(3, 200),
                                Code::OutOfArea,
                                std::nullopt}));

TEST(BoldParallel, CornerJustWiderThanTheLimitIsFormed) {
  // 12° between the segments.
  const auto result = MakeBold({{{0, 0, 0}, {10000, 0, 0}, {221, 2079, 0}}}, ParallelBold(3, 200));
  // The tip of such a mitre lies far out, at 200 / sin 6° = 1913 from the source corner, and is
  // still accepted. Together with the fault cases this places the limit below 12°.
  EXPECT_TRUE(result.ok());
}

// 20·6553 = 131060 points pass while the fault case with 20·6554 = 131080 fails, so the point
// limit lies between the two. Changing it means changing both tests.
TEST(BoldParallel, TwentyLinesOf6553PointsStillFit) {
  const auto result = MakeBold({Straight(6553)}, ParallelBold(20, 10));
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.strokes.size(), 20u);
}

// A damaged file can carry any int16: the values are held to their ranges.
TEST(BoldParallel, OutOfRangeSettingsAreHeldToTheirLimits) {
  // 300 lines become 20 and a distance of -5 becomes 10. Unchecked, the negative distance would
  // also reverse the order of the copies.
  const auto result = MakeBold({{{0, 0, 0}, {10000, 0, 0}}}, ParallelBold(300, -5));
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.strokes.size(), 20u);                                     // at most 20 lines
  EXPECT_EQ(result.strokes[1].front().y - result.strokes[0].front().y, 10);  // at least 10 µm apart
}

}  // namespace
}  // namespace quillet
