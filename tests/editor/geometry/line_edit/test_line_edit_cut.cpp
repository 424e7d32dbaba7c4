// Splitting a polyline in two at the point nearest to the click.
#include "editor/geometry/line_edit/line_edit_cut.h"

#include <gtest/gtest.h>

#include "editor/model/mdl_group.h"
#include "tests/editor/model/shape_fixture.h"

namespace quillet {
namespace {

using testing::BoldWithState;
using testing::DefaultModelSettings;
using testing::MakeLine;
using testing::ScopedBoldGenerator;

class LineEditCutTest : public ::testing::Test {
 protected:
  ModelSettings settings = DefaultModelSettings();
};

TEST_F(LineEditCutTest, SplittingAtTheSecondOfThreePointsGivesTwoTwoPointLines) {
  auto line = MakeLine(settings, {{0, 0, 2}, {5000, 0, 1}, {10000, 3000, 3}});
  ParamBold bold = BoldWithState(0);
  bold.lineCount = 4;
  bold.interval = 321;
  line->setBoldParam(bold);
  const LineSplit split = SplitLine(*line, {5100, 100, 0});
  ASSERT_EQ(split.code, LineEditCode::Done);
  // The split point ends both halves with attribute 0; the outer ends keep theirs.
  EXPECT_EQ(split.first->stroke(), (Line{{0, 0, 2}, {5000, 0, 0}}));
  EXPECT_EQ(split.second->stroke(), (Line{{5000, 0, 0}, {10000, 3000, 3}}));
  EXPECT_EQ(split.first->boldParam(), bold);
  EXPECT_EQ(split.second->boldParam(), bold);
  EXPECT_EQ(split.first->markingStrokes().front(), split.first->stroke());
  // The uncut line is left as it was, for undo.
  EXPECT_EQ(line->stroke(), (Line{{0, 0, 2}, {5000, 0, 1}, {10000, 3000, 3}}));
}

TEST_F(LineEditCutTest, InteriorPointsKeepTheirAttributesInTheHalves) {
  auto line = MakeLine(settings, {{0, 0, 0}, {1000, 0, 1}, {2000, 0, 1}, {3000, 0, 1}, {4000, 0, 0}});
  const LineSplit split = SplitLine(*line, {2000, 0, 0});
  ASSERT_EQ(split.code, LineEditCode::Done);
  EXPECT_EQ(split.first->stroke(), (Line{{0, 0, 0}, {1000, 0, 1}, {2000, 0, 0}}));
  EXPECT_EQ(split.second->stroke(), (Line{{2000, 0, 0}, {3000, 0, 1}, {4000, 0, 0}}));
}

TEST_F(LineEditCutTest, TheNearestEndCannotBeSplitAt) {
  auto line = MakeLine(settings, {{0, 0, 0}, {5000, 0, 0}, {10000, 0, 0}});
  EXPECT_EQ(SplitLine(*line, {300, -200, 0}).code, LineEditCode::SplitAtEnd);
  EXPECT_EQ(SplitLine(*line, {9000, 0, 0}).code, LineEditCode::SplitAtEnd);
}

// Distances are taken on coordinates divided by 8: 8 mm is 1000 units and
// no longer counts.
TEST_F(LineEditCutTest, OnlyPointsCloserThanEightMillimetresCount) {
  auto line = MakeLine(settings, {{0, 0, 0}, {20000, 0, 0}, {40000, 0, 0}});
  EXPECT_EQ(SplitLine(*line, {20000, 8000, 0}).code, LineEditCode::NoSplitPoint);
  EXPECT_EQ(SplitLine(*line, {20000, 7999, 0}).code, LineEditCode::Done);
}

TEST_F(LineEditCutTest, TheFirstOfEquallyNearPointsWins) {
  // Points 1 and 3 are both 2000 µm from the click (250 units).
  const Line stroke{{0, 0, 0}, {1000, 0, 0}, {3000, 3000, 0}, {5000, 0, 0}, {6000, 0, 0}};
  EXPECT_EQ(SplitPointNear(stroke, {3000, 0, 0}), std::size_t{1});
}

TEST_F(LineEditCutTest, NegativeCoordinatesAreShiftedArithmetically) {
  // −1 >> 3 is −1 (not 0 as −1 / 8 would be): the point at x = −1 lies one
  // unit from a click at 0, the point at x = 7 none, so the later one wins.
  const Line stroke{{-100000, 0, 0}, {-1, 0, 0}, {7, 0, 0}, {100000, 0, 0}};
  EXPECT_EQ(SplitPointNear(stroke, {0, 0, 0}), std::size_t{2});
}

TEST_F(LineEditCutTest, HalvesThatFailTheirBoldReport210) {
  ScopedBoldGenerator generator(settings);
  auto line = MakeLine(settings, {{0, 0, 0}, {5000, 0, 0}, {10000, 0, 0}});
  ASSERT_EQ(line->setBoldParam(BoldWithState(1)), ModelResult::Ok);
  generator->fail = true;
  const LineSplit split = SplitLine(*line, {5000, 0, 0});
  EXPECT_EQ(split.code, LineEditCode::BoldFailed);
  EXPECT_EQ(split.first, nullptr);
  EXPECT_EQ(split.second, nullptr);
}

TEST_F(LineEditCutTest, OnlyLinesCanBeSplit) {
  MdlGroup group(&settings);
  EXPECT_EQ(SplitLine(group, {0, 0, 0}).code, LineEditCode::NotALine);
}

}  // namespace
}  // namespace quillet
