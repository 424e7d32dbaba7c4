#include "editor/geometry/optimiser/optimiser.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/editor/geometry/optimiser/optimiser_fixture.h"
#include "tests/editor/geometry/optimiser/optimiser_samples.h"

namespace quillet {
namespace {

using buffer_testing::BufferOf;
using buffer_testing::First;
using buffer_testing::Last;
using buffer_testing::Mid;
using samples::Flattened;

constexpr VecPoint kOrigin{0, 0, 0};

OptimizeOptions Only(bool deletePoints, bool reorder) {
  OptimizeOptions options;
  options.deletePoints = deletePoints;
  options.reorder = reorder;
  options.sparse = false;
  options.splinize = false;
  return options;
}

StrokeList Optimised(const StrokeList& strokes, const OptimizeOptions& options,
                     const VecPoint& start = kOrigin) {
  PointBuffer buffer = Flattened(strokes);
  EXPECT_EQ(optimise(buffer, options, start), OptimiseStatus::Ok);
  StrokeList result;
  unflattenToStrokes(buffer, result);
  return result;
}

std::vector<WorkPoint> Cleaned(std::vector<WorkPoint> points) {
  PointBuffer buffer = BufferOf(std::move(points));
  EXPECT_EQ(CleanupPoints(buffer), OptimiseStatus::Ok);
  return buffer.points;
}

std::vector<WorkPoint> Reordered(std::vector<WorkPoint> points, const VecPoint& start) {
  PointBuffer buffer = BufferOf(std::move(points));
  EXPECT_EQ(reorder(buffer, ReorderMode::NearestEnd, start), OptimiseStatus::Ok);
  return buffer.points;
}

// --- joining ---

TEST(OptimiserJoin, PolylinesMeetingEndToStartBecomeOneStrokeWithOneSharedPoint) {
  const StrokeList strokes{{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {10, 10, 1}, {20, 10, 1}, {30, 0, 0}}};
  const StrokeList expected{{{0, 0, 0}, {10, 0, 0}, {10, 10, 1}, {20, 10, 1}, {30, 0, 0}}};
  EXPECT_EQ(Optimised(strokes, Only(true, false)), expected);
}

TEST(OptimiserJoin, ChainOfStrokesJoinsInOnePass) {
  const std::vector<WorkPoint> chain{First(0, 0), Last(1, 0), First(1, 0), Last(2, 0),
                                     First(2, 0), Mid(3, 3),  Last(4, 0)};
  EXPECT_EQ(Cleaned(chain),
            (std::vector<WorkPoint>{First(0, 0), Mid(1, 0), Mid(2, 0), Mid(3, 3), Last(4, 0)}));
}

struct MeetingEnds {
  uint8_t lastAttribute;
  uint8_t firstAttribute;
};

class OptimiserMarkedJoin : public ::testing::TestWithParam<MeetingEnds> {};

// An end property at the meeting point keeps the strokes apart, on either side.
TEST_P(OptimiserMarkedJoin, StrokesWithAMarkedMeetingEndAreNotJoined) {
  const std::vector<WorkPoint> points{First(0, 0), Last(10, 0, GetParam().lastAttribute),
                                      First(10, 0, GetParam().firstAttribute), Last(10, 10)};
  EXPECT_EQ(Cleaned(points), points);
}

INSTANTIATE_TEST_SUITE_P(EndProperties, OptimiserMarkedJoin,
                         ::testing::Values(MeetingEnds{1, 0}, MeetingEnds{0, 1}, MeetingEnds{2, 0},
                                           MeetingEnds{0, 3}, MeetingEnds{1, 1}));

TEST(OptimiserJoin, StrokesThatMeetOnlyAfterReorderingAreJoined) {
  // The second stroke ends where the first ends: it is taken reversed and
  // the cleanup after the reordering joins the two.
  const StrokeList strokes{{{0, 0, 0}, {10, 0, 0}}, {{20, 0, 0}, {10, 0, 0}}};
  EXPECT_EQ(Optimised(strokes, Only(true, true)), (StrokeList{{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}}));
  EXPECT_EQ(Optimised(strokes, Only(false, true)),
            (StrokeList{{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {20, 0, 0}}}));
}

// --- repeated points ---

struct CleanupCase {
  std::string name;
  std::vector<WorkPoint> before;
  std::vector<WorkPoint> after;
};

class OptimiserRepeatedPoints : public ::testing::TestWithParam<CleanupCase> {};

TEST_P(OptimiserRepeatedPoints, CleanupRemovesRepeatsKeepingTheStrokes) {
  EXPECT_EQ(Cleaned(GetParam().before), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptimiserRepeatedPoints,
    ::testing::Values(CleanupCase{"InteriorRepeatsInterior",
                                  {First(0, 0), Mid(5, 5, 1), Mid(5, 5), Last(9, 9)},
                                  {First(0, 0), Mid(5, 5), Last(9, 9)}},
                      CleanupCase{"InteriorRepeatsLast",
                                  {First(0, 0), Mid(9, 9, 1), Last(9, 9, 2)},
                                  {First(0, 0), Last(9, 9, 2)}},
                      // The interior point takes the first place, with attribute 0.
                      CleanupCase{"FirstRepeatedByInterior",
                                  {First(0, 0, 3), Mid(0, 0, 1), Mid(4, 4), Last(9, 9)},
                                  {First(0, 0), Mid(4, 4), Last(9, 9)}},
                      CleanupCase{"StrokeOfTwoEqualPoints",
                                  {First(3, 3), Last(3, 3), First(0, 0), Last(1, 1)},
                                  {First(0, 0), Last(1, 1)}},
                      CleanupCase{"StrokeCollapsingToOnePlace",
                                  {First(2, 2), Mid(2, 2), Mid(2, 2), Last(2, 2), First(0, 0), Last(1, 1)},
                                  {First(0, 0), Last(1, 1)}},
                      // A last point followed by a first at the same place is a stroke
                      // boundary, not a repeat (and with a marked end, no join either).
                      CleanupCase{"BoundaryIsNoRepeat",
                                  {First(0, 0), Last(5, 5, 1), First(5, 5), Last(9, 9)},
                                  {First(0, 0), Last(5, 5, 1), First(5, 5), Last(9, 9)}},
                      // Joining comes first, so the joined point can then be a repeat.
                      CleanupCase{"JoinedPointRepeatedByNextInterior",
                                  {First(0, 0), Last(5, 5), First(5, 5), Mid(5, 5), Last(9, 9)},
                                  {First(0, 0), Mid(5, 5), Last(9, 9)}}),
    [](const ::testing::TestParamInfo<CleanupCase>& info) { return info.param.name; });

TEST(OptimiserRepeatedPoints, SinglePointStrokeDisappears) {
  EXPECT_EQ(Optimised({{{5, 5, 0}}, {{0, 0, 0}, {1, 0, 0}}}, Only(true, false)),
            (StrokeList{{{0, 0, 0}, {1, 0, 0}}}));
  // Without the cleanup it stays, as a stroke of two equal points.
  EXPECT_EQ(Optimised({{{5, 5, 1}}}, Only(false, false)), (StrokeList{{{5, 5, 1}, {5, 5, 1}}}));
}

// --- reordering ---

TEST(OptimiserReorder, StrokeWhoseLastEndIsNearerIsTakenReversed) {
  const std::vector<WorkPoint> points{First(100, 0, 2), Mid(50, 5, 1), Last(10, 0, 3)};
  // The end properties travel with their points; the position marks swap.
  EXPECT_EQ(Reordered(points, kOrigin),
            (std::vector<WorkPoint>{First(10, 0, 3), Mid(50, 5, 1), Last(100, 0, 2)}));
}

TEST(OptimiserReorder, EachStrokeStartsAtTheEndNearestToWhereThePreviousEnded) {
  const VecPoint corner{-1000, -1000, 0};
  const std::vector<WorkPoint> points{
      First(900, 900), Last(1000, 1000),  // far from everything
      First(0, 0),     Last(-900, -900),  // nearest to the corner: its last end
      First(10, 10),   Last(500, 500)};
  EXPECT_EQ(Reordered(points, corner),
            (std::vector<WorkPoint>{First(-900, -900), Last(0, 0), First(10, 10), Last(500, 500),
                                    First(900, 900), Last(1000, 1000)}));
}

TEST(OptimiserReorder, EqualDistancesKeepTheBufferOrder) {
  const VecPoint corner{-1000, -1000, 0};
  // Four ends exactly 1000 from the corner. The first stroke's last end is
  // earlier in the buffer than the second stroke's first end.
  const std::vector<WorkPoint> points{First(5000, 5000), Last(-1000, 0), First(0, -1000), Last(5000, 6000)};
  EXPECT_EQ(Reordered(points, corner),
            (std::vector<WorkPoint>{First(-1000, 0), Last(5000, 5000), First(5000, 6000), Last(0, -1000)}));
  // Duplicate strokes: the earlier copy goes first; the other then starts
  // where it stopped, reversed.
  const std::vector<WorkPoint> twins{First(3, 0), Last(9, 0, 1), First(3, 0), Last(9, 0, 2)};
  EXPECT_EQ(Reordered(twins, kOrigin),
            (std::vector<WorkPoint>{First(3, 0), Last(9, 0, 1), First(9, 0, 2), Last(3, 0)}));
}

TEST(OptimiserReorder, NearestEndComparesExactlyAtTheEdgeOfTheCoordinateRange) {
  constexpr int32_t kLow = std::numeric_limits<int32_t>::min();
  constexpr int32_t kHigh = std::numeric_limits<int32_t>::max();
  // Squared distances of 2^65 and 2^64: a 64-bit sum would wrap and pick the far end.
  const PointBuffer buffer = BufferOf({First(kHigh, kHigh), Last(kHigh, kLow)});
  EXPECT_EQ(nearestEnd(buffer, VecPoint{kLow, kLow, 0}), 1);
}

TEST(OptimiserReorder, NearestEndLooksOnlyAtEndsAndPrefersTheEarlierOnTies) {
  const PointBuffer buffer = BufferOf({First(10, 0), Mid(1, 0), Last(0, 10), First(-10, 0), Last(0, -10)});
  EXPECT_EQ(nearestEnd(buffer, kOrigin), 0);
  EXPECT_EQ(nearestEnd(buffer, VecPoint{0, -9, 0}), 4);
  EXPECT_EQ(nearestEnd(PointBuffer{}, kOrigin), -1);
}

// --- sparsing, splinizing, isolated curve points ---

Line EveryTwoHundred(int32_t count) {
  Line stroke;
  for (int32_t i = 0; i < count; ++i) stroke.push_back(VecPoint{i * 200, 0, 0});
  return stroke;
}

TEST(OptimiserMiddlePoints, SparsingKeepsOnlyPointsWithANeighbourAtTheLevelOrFarther) {
  OptimizeOptions options = Only(false, false);
  options.sparse = true;
  options.sparseLevel = 1000;
  // Each removal compares the next point with the same kept predecessor;
  // 1000 exactly is not closer than the level, and the ends always stay.
  EXPECT_EQ(Optimised({EveryTwoHundred(11)}, options), (StrokeList{{{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}}}));
  EXPECT_EQ(Optimised({EveryTwoHundred(2)}, options), (StrokeList{EveryTwoHundred(2)}));

  options.sparseLevel = 0;
  EXPECT_EQ(Optimised({EveryTwoHundred(11)}, options), (StrokeList{EveryTwoHundred(11)}));
  options.sparseLevel = 1000;
  options.sparse = false;
  EXPECT_EQ(Optimised({EveryTwoHundred(11)}, options), (StrokeList{EveryTwoHundred(11)}));
}

TEST(OptimiserMiddlePoints, SplinizingMarksPointsCloseToBothNeighbours) {
  OptimizeOptions options = Only(false, false);
  options.splinize = true;
  options.splineLevel = 201;
  Line stroke = EveryTwoHundred(4);
  stroke.push_back(VecPoint{1000, 0, 0});  // 400 after the previous point
  Line expected = stroke;
  expected[1].attribute = 1;
  expected[2].attribute = 1;
  EXPECT_EQ(Optimised({stroke}, options), StrokeList{expected});

  options.splineLevel = 200;  // strictly closer only: nothing left to curve
  EXPECT_EQ(Optimised({stroke}, options), StrokeList{stroke});
}

struct CurveCase {
  std::string name;
  std::vector<WorkPoint> before;
  std::vector<WorkPoint> after;
};

class OptimiserIsolatedCurves : public ::testing::TestWithParam<CurveCase> {};

// Runs with every option off: the cleanup of isolated curve points always runs.
TEST_P(OptimiserIsolatedCurves, LoneCurvePointsBecomeStraightAtTheEndOfEveryRun) {
  PointBuffer buffer = BufferOf(GetParam().before);
  ASSERT_EQ(optimise(buffer, Only(false, false), kOrigin), OptimiseStatus::Ok);
  EXPECT_EQ(buffer.points, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptimiserIsolatedCurves,
    ::testing::Values(CurveCase{"LonePoint",
                                {First(0, 0), Mid(1, 0), Mid(2, 1, 1), Mid(3, 0), Last(4, 0)},
                                {First(0, 0), Mid(1, 0), Mid(2, 1), Mid(3, 0), Last(4, 0)}},
                      CurveCase{"PairStays",
                                {First(0, 0), Mid(1, 1, 1), Mid(2, 1, 1), Last(3, 0)},
                                {First(0, 0), Mid(1, 1, 1), Mid(2, 1, 1), Last(3, 0)}},
                      // Marked ends are no curve points for their neighbours.
                      CurveCase{"BetweenMarkedEnds",
                                {First(0, 0, 1), Mid(1, 1, 1), Last(2, 0, 1)},
                                {First(0, 0, 1), Mid(1, 1), Last(2, 0, 1)}},
                      CurveCase{
                          "OtherNonZeroAttributes",
                          {First(0, 0), Mid(1, 1, 2), Mid(2, 2), Mid(3, 3, 3), Mid(4, 4, 1), Last(5, 5)},
                          {First(0, 0), Mid(1, 1), Mid(2, 2), Mid(3, 3, 3), Mid(4, 4, 1), Last(5, 5)}}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return info.param.name; });

// --- the document's optimisation as a whole ---

TEST(Optimiser, EndPropertiesReadBackAsZeroAfterTheOptimisation) {
  const StrokeList strokes{{{0, 0, 2}, {10, 0, 1}, {20, 0, 1}, {30, 0, 3}}, {{50, 50, 3}, {60, 60, 2}}};
  const StrokeList result = Optimised(strokes, OptimizeOptions{});
  ASSERT_EQ(result.size(), 2u);
  for (const Line& stroke : result) {
    EXPECT_EQ(stroke.front().attribute, 0);
    EXPECT_EQ(stroke.back().attribute, 0);
  }
  EXPECT_EQ(result[0][1].attribute, 1);
}

TEST(Optimiser, EmptyBufferIsLeftAlone) {
  PointBuffer buffer;
  EXPECT_EQ(optimise(buffer, OptimizeOptions{}, kOrigin), OptimiseStatus::Ok);
  EXPECT_EQ(buffer.count(), 0);
}

TEST(Optimiser, OverflowedBufferIsRefusedWithTooManyPoints) {
  PointBuffer buffer;
  buffer.markOverflow();
  EXPECT_EQ(optimise(buffer, OptimizeOptions{}, kOrigin), OptimiseStatus::TooManyPoints);
  EXPECT_EQ(static_cast<int>(OptimiseStatus::TooManyPoints), 220);
  EXPECT_EQ(buffer.count(), -1);
  EXPECT_EQ(CleanupPoints(buffer), OptimiseStatus::TooManyPoints);
  EXPECT_EQ(reorder(buffer, ReorderMode::Bold, kOrigin), OptimiseStatus::TooManyPoints);

  // Entries put in directly are held to the same capacity.
  std::vector<WorkPoint> longStroke(kPointBufferCapacity + 1, Mid(1, 1));
  longStroke.front() = First(0, 0);
  longStroke.back() = Last(2, 2);
  PointBuffer oversized = BufferOf(longStroke);
  EXPECT_EQ(optimise(oversized, OptimizeOptions{}, kOrigin), OptimiseStatus::TooManyPoints);
  EXPECT_EQ(oversized.points, longStroke);
}

// Passes that would assume both end marks on every stroke refuse a buffer
// without them and leave it as it was, instead of misreading it.
TEST(Optimiser, MalformedBufferIsRefusedUnchanged) {
  const std::vector<WorkPoint> broken{First(0, 0), Mid(0, 0), First(0, 0), Last(0, 0), WorkPoint{1, 1, 0}};
  PointBuffer buffer = BufferOf(broken);
  EXPECT_EQ(optimise(buffer, OptimizeOptions{}, kOrigin), OptimiseStatus::Malformed);
  EXPECT_EQ(CleanupPoints(buffer), OptimiseStatus::Malformed);
  EXPECT_EQ(reorder(buffer, ReorderMode::NearestEnd, kOrigin), OptimiseStatus::Malformed);
  EXPECT_EQ(reorder(buffer, ReorderMode::Bold, kOrigin), OptimiseStatus::Malformed);
  EXPECT_EQ(SparsePoints(buffer, 10), OptimiseStatus::Malformed);
  EXPECT_EQ(SplinizePoints(buffer, 10), OptimiseStatus::Malformed);
  EXPECT_EQ(ClearIsolatedCurvePoints(buffer), OptimiseStatus::Malformed);
  EXPECT_EQ(buffer.points, broken);
}

}  // namespace
}  // namespace quillet
