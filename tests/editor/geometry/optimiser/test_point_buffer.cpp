/*
 * Checks the conversion between strokes and the flat point buffer in both directions, together
 * with the buffer's capacity limit. Strokes, or the lines of a model tree, become entries whose
 * flags hold a position mark and a property; unflattening relies on those marks to find where a
 * stroke starts and ends. The round trip loses detail, since properties 2 and 3 come back as 0. A
 * count of -1 stands for overflow, and that state lasts until the buffer is cleared.
 */
#include "editor/geometry/optimiser/point_buffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "editor/model/mdl_group.h"
#include "editor/model/mdl_lines.h"
#include "tests/editor/geometry/optimiser/optimiser_fixture.h"
#include "tests/editor/geometry/optimiser/optimiser_samples.h"
#include "tests/editor/model/model_fixture.h"

namespace quillet {
namespace {

using buffer_testing::BufferOf;
using buffer_testing::First;
using buffer_testing::Last;
using buffer_testing::Mid;
using samples::Flattened;

// A stroke of `length` points along the x axis.
Line StraightStroke(std::size_t length) {
  // From two points up, `length` is also the number of entries the stroke takes, so the capacity
  // tests can hit the limit exactly. A single point would take two.
  Line stroke;
  for (std::size_t i = 0; i < length; ++i) stroke.push_back(VecPoint{static_cast<int32_t>(i), 0, 0});
  return stroke;
}

TEST(PointBuffer, FlattenMarksPositionsAndKeepsAttributes) {
  const StrokeList strokes{{{0, 0, 2}, {5, 0, 1}, {5, 5, 0}, {0, 5, 3}}, {{10, 10, 1}, {20, 20, 0}}};
  const PointBuffer buffer = Flattened(strokes);
  const std::vector<WorkPoint> expected{First(0, 0, 2), Mid(5, 0, 1),     Mid(5, 5),
                                        Last(0, 5, 3),  First(10, 10, 1), Last(20, 20)};
  EXPECT_EQ(buffer.points, expected);
  EXPECT_EQ(buffer.count(), 6);
  // The comparison above goes through the fixture's helpers, so the raw bits are pinned here as
  // well: the property sits in the low two bits, the position above it as 4 for first, 8 for
  // interior and 12 for last. The last point with property 3 gives 12 | 3 = 15.
  EXPECT_EQ(buffer.points[0].flags, 4 | 2);
  EXPECT_EQ(buffer.points[1].flags, 8 | 1);
  EXPECT_EQ(buffer.points[3].flags, 12 | 3);
}

// A stroke of one point gets both end marks; an empty stroke is left out.
TEST(PointBuffer, SinglePointStrokeGetsBothEndMarksAndEmptyStrokesAreLeftOut) {
  const PointBuffer buffer = Flattened({{{7, 8, 1}}, {}, {{1, 1, 0}, {2, 2, 0}}});
  const std::vector<WorkPoint> expected{First(7, 8, 1), Last(7, 8, 1), First(1, 1), Last(2, 2)};
  EXPECT_EQ(buffer.points, expected);
  EXPECT_TRUE(IsWellFormed(buffer));
}

TEST(PointBuffer, BufferHoldsOneEntryLessThanItsCapacity) {
  PointBuffer full = Flattened({StraightStroke(kPointBufferCapacity - 1)});
  EXPECT_EQ(full.count(), static_cast<int32_t>(kPointBufferCapacity - 1));

  // The first stroke fits by itself; two more entries reach the full capacity, one too many. The
  // points already written are discarded too, so no partial result is left behind.
  PointBuffer over = Flattened({StraightStroke(kPointBufferCapacity - 2), StraightStroke(2)});
  EXPECT_EQ(over.count(), -1);
  EXPECT_TRUE(over.points.empty());

  // An overflowed buffer takes nothing more, however small.
  flattenStrokes({StraightStroke(2)}, over);
  EXPECT_EQ(over.count(), -1);
  over.clear();
  EXPECT_EQ(over.count(), 0);
}

TEST(PointBuffer, SinglePointStrokeCountsTwoEntriesAgainstTheCapacity) {
  const VecPoint dot{1, 1, 0};
  EXPECT_EQ(Flattened({StraightStroke(kPointBufferCapacity - 3), {dot}}).count(),
            static_cast<int32_t>(kPointBufferCapacity - 1));
  // Counted as one entry, the dot would bring the total to capacity - 1 and still fit; counted as
  // two, it reaches the capacity.
  EXPECT_EQ(Flattened({StraightStroke(kPointBufferCapacity - 2), {dot}}).count(), -1);
}

// Property 1 survives on an interior point and on a last one, so Last(3, 0, 1) keeps it, while 2
// and 3 turn into 0 wherever they appear here.
TEST(PointBuffer, UnflattenRebuildsStrokesAndDropsEndProperties) {
  const PointBuffer buffer =
      BufferOf({First(0, 0, 2), Mid(1, 0, 1), Mid(2, 0, 3), Last(3, 0, 1), First(4, 4, 3), Last(5, 5, 2)});
  // The stroke already in the list must vanish: unflattening replaces the content and doesn't
  // append.
  StrokeList strokes{{{9, 9, 0}}};
  unflattenToStrokes(buffer, strokes);
  const StrokeList expected{{{0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {3, 0, 1}}, {{4, 4, 0}, {5, 5, 0}}};
  EXPECT_EQ(strokes, expected);
}

struct RunCase {
  // Becomes part of the test's name, so it must be unique and free of spaces and punctuation.
  const char* name;
  std::vector<WorkPoint> points;
  StrokeList strokes;
};

class UnflattenRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(UnflattenRuns, OnlyCompleteRunsBecomeStrokes) {
  StrokeList strokes;
  unflattenToStrokes(BufferOf(GetParam().points), strokes);
  EXPECT_EQ(strokes, GetParam().strokes);
  // Complete runs are still recovered from a buffer that as a whole counts as malformed.
  EXPECT_FALSE(IsWellFormed(BufferOf(GetParam().points)));
}

// A new first mark discards the run still open, so (1, 1) and (2, 2) are lost once (3, 3) starts
// over. An entry with flags 0 has no position mark and breaks its run, which leaves Last(3, 3)
// nothing to close.
INSTANTIATE_TEST_SUITE_P(
    Malformed, UnflattenRuns,
    ::testing::Values(RunCase{"InteriorBeforeAnyFirst",
                              {Mid(1, 1), Last(2, 2), First(3, 3), Last(4, 4)},
                              {{{3, 3, 0}, {4, 4, 0}}}},
                      RunCase{"RunRestartedByAFirst",
                              {First(1, 1), Mid(2, 2), First(3, 3), Last(4, 4)},
                              {{{3, 3, 0}, {4, 4, 0}}}},
                      RunCase{"RunCutShortByTheEnd",
                              {First(1, 1), Last(2, 2), First(3, 3), Mid(4, 4)},
                              {{{1, 1, 0}, {2, 2, 0}}}},
                      RunCase{"EntryWithoutPosition", {First(1, 1), WorkPoint{2, 2, 0}, Last(3, 3)}, {}},
                      RunCase{"LoneFirst", {First(1, 1)}, {}}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST(PointBuffer, OverflowedBufferUnflattensToNothing) {
  PointBuffer buffer = Flattened({{{1, 1, 0}, {2, 2, 0}}});
  // The mark alone decides: a complete stroke was flattened before it, yet none comes out.
  buffer.markOverflow();
  StrokeList strokes{{{9, 9, 0}}};
  unflattenToStrokes(buffer, strokes);
  EXPECT_TRUE(strokes.empty());
  EXPECT_FALSE(IsWellFormed(buffer));
}

class TreeBuffer : public ::testing::Test {
 protected:
  // Groups and lines refer to these settings by pointer, so they live in the fixture, which
  // outlasts the models built in a test body.
  ModelSettings settings = testing::DefaultModelSettings();
};

// Children in order, depth first: the inner group's lines come between the
// outer lines around it.
TEST_F(TreeBuffer, FlattenTreeTakesMarkingStrokesDepthFirst) {
  MdlGroup root(&settings);
  root.addChild(testing::MakeLine(settings, {{0, 0, 0}, {1, 1, 0}}));
  auto inner = std::make_unique<MdlGroup>(&settings);
  inner->addChild(testing::MakeLine(settings, {{2, 2, 0}, {3, 3, 1}, {4, 4, 0}}));
  // An empty group between two lines must add no entry and not end the walk.
  inner->addChild(std::make_unique<MdlGroup>(&settings));
  inner->addChild(testing::MakeLine(settings, {{5, 5, 0}, {6, 6, 0}}));
  root.addChild(std::move(inner));
  root.addChild(testing::MakeLine(settings, {{7, 7, 0}, {8, 8, 0}}));

  PointBuffer buffer;
  flattenTree(root, buffer);
  const std::vector<WorkPoint> expected{First(0, 0), Last(1, 1), First(2, 2), Mid(3, 3, 1), Last(4, 4),
                                        First(5, 5), Last(6, 6), First(7, 7), Last(8, 8)};
  EXPECT_EQ(buffer.points, expected);
}

TEST_F(TreeBuffer, FlattenTreeOverflowsLikeFlattenStrokes) {
  MdlGroup root(&settings);
  // Each half fits alone, so the overflow comes from the sum over the tree. This needs an even
  // capacity: with an odd one the halves would add up to capacity - 1 and fit.
  root.addChild(testing::MakeLine(settings, StraightStroke(kPointBufferCapacity / 2)));
  root.addChild(testing::MakeLine(settings, StraightStroke(kPointBufferCapacity / 2)));
  PointBuffer buffer;
  flattenTree(root, buffer);
  EXPECT_EQ(buffer.count(), -1);
}

TEST_F(TreeBuffer, UnflattenToGroupAppendsOnePolylinePerStroke) {
  MdlGroup group(&settings);
  // Unlike the stroke list, a group keeps what it holds, so this line stays at index 0 and the new
  // ones follow.
  group.addChild(testing::MakeLine(settings, {{9, 9, 0}, {9, 10, 0}}));
  unflattenToGroup(BufferOf({First(0, 0, 2), Mid(1, 0, 1), Last(2, 0, 3), First(5, 5), Last(6, 6)}), group);

  const ModelPtrList& children = *group.children();
  // Stops the test here if the count is wrong, before indices 1 and 2 are read.
  ASSERT_EQ(children.size(), 3u);
  const auto* first = dynamic_cast<const MdlLines*>(children[1].get());
  const auto* second = dynamic_cast<const MdlLines*>(children[2].get());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->stroke(), (Line{{0, 0, 0}, {1, 0, 1}, {2, 0, 0}}));
  EXPECT_EQ(second->stroke(), (Line{{5, 5, 0}, {6, 6, 0}}));
  EXPECT_EQ(first->settings(), &settings);
  EXPECT_EQ(first->parent(), &group);
  EXPECT_TRUE(first->name().empty());
  EXPECT_EQ(first->markingStrokes(), StrokeList{first->stroke()});
}

}  // namespace
}  // namespace quillet
