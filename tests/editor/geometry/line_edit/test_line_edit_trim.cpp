// Trimming a polyline's end at the nearest crossing with the other objects'
// marking strokes.
#include "editor/geometry/line_edit/line_edit_trim.h"

#include <gtest/gtest.h>

#include "editor/model/mdl_group.h"
#include "tests/editor/model/shape_fixture.h"

namespace quillet {
namespace {

using testing::BoldWithState;
using testing::DefaultModelSettings;
using testing::MakeLine;
using testing::ScopedBoldGenerator;

class LineEditTrimTest : public ::testing::Test {
 protected:
  MdlLines& Add(MdlGroup& group, Line stroke) {
    group.addChild(MakeLine(settings, std::move(stroke)));
    return static_cast<MdlLines&>(*group.children()->back());
  }
  MdlLines& Add(Line stroke) { return Add(root, std::move(stroke)); }
  // A vertical stroke at x from y = −1000 to 1000.
  MdlLines& Wall(int32_t x) { return Add({{x, -1000, 0}, {x, 1000, 0}}); }

  ModelSettings settings = DefaultModelSettings();
  MdlGroup root{&settings};
};

TEST_F(LineEditTrimTest, TheEndNearerTheClickIsCutBackToTheNearestCrossing) {
  // The line runs from (0, 0) to (10000, 0) with property 2 on its last
  // point; walls at x = 6000 and 8000 cross its last segment.
  MdlLines& line = Add({{0, 0, 1}, {4000, 0, 0}, {10000, 0, 2}});
  Wall(6000);
  Wall(8000);
  const StrokeEdit edit = TrimLineEnd(line, root, {9900, 50, 0});
  ASSERT_TRUE(edit.done());
  EXPECT_EQ(line.stroke(), (Line{{0, 0, 1}, {4000, 0, 0}, {8000, 0, 0}}));
  EXPECT_EQ(edit.before, (Line{{0, 0, 1}, {4000, 0, 0}, {10000, 0, 2}}));
}

TEST_F(LineEditTrimTest, TheFirstEndIsTrimmedWhenTheClickIsNearerToIt) {
  MdlLines& line = Add({{0, 0, 3}, {6000, 0, 0}, {10000, 0, 0}});
  Wall(1000);
  Wall(3000);
  ASSERT_TRUE(TrimLineEnd(line, root, {500, 0, 0}).done());
  EXPECT_EQ(line.stroke().front(), (VecPoint{1000, 0, 0}));
}

TEST_F(LineEditTrimTest, EqualDistancesPickTheLastEnd) {
  MdlLines& line = Add({{0, 0, 0}, {10000, 0, 0}});
  Wall(2000);
  Wall(7000);
  ASSERT_TRUE(TrimLineEnd(line, root, {5000, 3000, 0}).done());
  EXPECT_EQ(line.stroke(), (Line{{0, 0, 0}, {7000, 0, 0}}));
}

TEST_F(LineEditTrimTest, CrossingsAreRoundedHalfAwayFromZero) {
  // The wall from (3001, −1000) to (3000, 1000) crosses y = 0 at x = 3000.5.
  MdlLines& line = Add({{0, 0, 0}, {10000, 0, 0}});
  Add({{3001, -1000, 0}, {3000, 1000, 0}});
  ASSERT_TRUE(TrimLineEnd(line, root, {0, 0, 0}).done());
  EXPECT_EQ(line.stroke().front(), (VecPoint{3001, 0, 0}));
}

TEST_F(LineEditTrimTest, OnlyTheEndSegmentCountsAndTrimmingNeverLengthens) {
  // The wall at 2000 crosses the line's first segment, and the one at 12000
  // the extension of the last: neither is on the last segment.
  MdlLines& line = Add({{0, 0, 0}, {4000, 0, 0}, {10000, 0, 0}});
  Wall(2000);
  Wall(12000);
  EXPECT_EQ(TrimLineEnd(line, root, {10000, 0, 0}).code, LineEditCode::NoTrimPoint);
  EXPECT_EQ(line.stroke().back(), (VecPoint{10000, 0, 0}));
}

TEST_F(LineEditTrimTest, ACrossingAtTheNeighbourIsNoTrimPoint) {
  MdlLines& line = Add({{0, 0, 0}, {4000, 0, 0}, {10000, 0, 0}});
  Wall(4000);
  EXPECT_EQ(TrimLineEnd(line, root, {10000, 0, 0}).code, LineEditCode::NoTrimPoint);
}

TEST_F(LineEditTrimTest, ParallelStrokesAndTheLineItselfDoNotCross) {
  // The end segment runs from (5000, −500) up to (5000, 1000); the line's
  // own segment at y = 500 crosses it but belongs to the line. The other
  // strokes are parallel to it, one of them even collinear and overlapping.
  MdlLines& line = Add({{10000, 0, 0}, {10000, 500, 0}, {0, 500, 0}, {5000, -500, 0}, {5000, 1000, 0}});
  Add({{7000, -400, 0}, {7000, 900, 0}});
  Add({{5000, 0, 0}, {5000, 300, 0}});
  EXPECT_EQ(TrimLineEnd(line, root, {5000, 1000, 0}).code, LineEditCode::NoTrimPoint);
}

TEST_F(LineEditTrimTest, CrossingsAt550MillimetresOrFartherAreIgnored) {
  MdlLines& line = Add({{-500000, 0, 0}, {500000, 0, 0}});
  MdlLines& far = Wall(-50000);  // 550000 µm from the end at 500000
  EXPECT_EQ(TrimLineEnd(line, root, {500000, 0, 0}).code, LineEditCode::NoTrimPoint);
  root.deleteChild(&far);
  Wall(-49999);
  ASSERT_TRUE(TrimLineEnd(line, root, {500000, 0, 0}).done());
  EXPECT_EQ(line.stroke().back(), (VecPoint{-49999, 0, 0}));
}

TEST_F(LineEditTrimTest, StrokesInsideNestedGroupsAreSearched) {
  MdlLines& line = Add({{0, 0, 0}, {10000, 0, 0}});
  auto outer = std::make_unique<MdlGroup>(&settings);
  auto inner = std::make_unique<MdlGroup>(&settings);
  inner->addChild(MakeLine(settings, {{7000, -1000, 0}, {7000, 1000, 0}}));
  outer->addChild(std::move(inner));
  root.addChild(std::move(outer));
  ASSERT_TRUE(TrimLineEnd(line, root, {10000, 0, 0}).done());
  EXPECT_EQ(line.stroke().back(), (VecPoint{7000, 0, 0}));
}

TEST_F(LineEditTrimTest, OtherObjectsAreSearchedInTheirMarkingStrokes) {
  // The other line is bold: its marking strokes are its source plus a copy
  // 1 µm to the right, which is the nearer crossing from the right end.
  ScopedBoldGenerator generator(settings);
  MdlLines& line = Add({{0, 0, 0}, {10000, 0, 0}});
  MdlLines& wall = Wall(5000);
  ASSERT_EQ(wall.setBoldParam(BoldWithState(1)), ModelResult::Ok);
  ASSERT_TRUE(TrimLineEnd(line, root, {10000, 0, 0}).done());
  EXPECT_EQ(line.stroke().back(), (VecPoint{5001, 0, 0}));
}

TEST_F(LineEditTrimTest, AFailedBoldGenerationRestoresTheLine) {
  ScopedBoldGenerator generator(settings);
  MdlLines& line = Add({{0, 0, 0}, {10000, 0, 0}});
  Wall(5000);
  ASSERT_EQ(line.setBoldParam(BoldWithState(1)), ModelResult::Ok);
  generator->fail = true;
  EXPECT_EQ(TrimLineEnd(line, root, {10000, 0, 0}).code, LineEditCode::BoldFailed);
  EXPECT_EQ(line.stroke().back(), (VecPoint{10000, 0, 0}));
}

TEST_F(LineEditTrimTest, ARefusedStrokeOtherwiseReports241) {
  // The trimmed line is out of the editing area already (its first point),
  // so the new stroke is refused and the old one comes back.
  MdlLines& line = Add({{settings.HalfEditSize() + 10, 0, 0}, {0, 0, 0}});
  Wall(500);
  EXPECT_EQ(TrimLineEnd(line, root, {0, 0, 0}).code, LineEditCode::TrimFailed);
  EXPECT_EQ(line.stroke().back(), (VecPoint{0, 0, 0}));
}

TEST_F(LineEditTrimTest, OnlyLinesCanBeTrimmed) {
  MdlGroup group(&settings);
  EXPECT_EQ(TrimLineEnd(group, root, {0, 0, 0}).code, LineEditCode::NotALine);
}

}  // namespace
}  // namespace quillet
