/*
 * Checks line strokes made of integer points: area limits, point lookup, handles, transforms, hit
 * tests and cloning, plus point insertion on a bare stroke. A test builds a line from literal
 * points, runs an operation and compares the stored points, whose third value is an attribute,
 * mostly with exact figures. An edit that leaves the area reports OutOfArea yet stays applied, so
 * later steps start from the changed stroke. Lines work from the fixture's settings object, and a
 * setting altered mid-test affects a line that already exists.
 */
#include "editor/model/mdl_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/editor/model/model_fixture.h"

namespace quillet {
namespace {

using testing::DefaultModelSettings;
using testing::MakeLine;

// GoogleTest builds a new fixture for each test, so settings altered in one test do not reach the
// next. Lines are given the address of the settings, which must therefore outlive them.
class MdlLinesTest : public ::testing::Test {
 protected:
  ModelSettings settings = DefaultModelSettings();
};

TEST_F(MdlLinesTest, NewLinesTakeTheMachinesBoldDefaults) {
  settings.machine.boldLineCount = 3;
  settings.machine.boldInterval = 150;
  // The machine values are set before construction because the line copies its bold defaults then;
  // 3 and 150 show where they come from.
  const MdlLines line(&settings);
  EXPECT_EQ(line.boldParam().state(), 0);
  EXPECT_EQ(int{line.boldParam().lineCount}, 3);
  EXPECT_EQ(int{line.boldParam().interval}, 150);
  EXPECT_EQ(int{line.boldParam().spiralWidth}, 600);
  EXPECT_EQ(int{line.boldParam().spiralPeriod}, 450);
  EXPECT_TRUE(line.showsPoints());
  EXPECT_FALSE(line.boundingBox());
}

TEST_F(MdlLinesTest, AreaCheckKeepsBorderPointsInsideAndTheChangeEitherWay) {
  auto line = MakeLine(settings, {{-1000000, 0, 0}, {1000000, 1000000, 0}});
  EXPECT_EQ(line->setStroke({{-1000000, 0, 0}, {1000000, 1000000, 0}}), ModelResult::Ok);
  EXPECT_EQ(line->setStroke({{0, 0, 0}, {1000001, 0, 0}}), ModelResult::OutOfArea);
  EXPECT_EQ(line->markingStrokes().front().back().x, 1000001);  // changed all the same
  // The line already exists here, so the check has to read editSize at the time of the call, not a
  // limit kept from construction.
  settings.editSize = 1001;                                     // half area 500, integer division
  EXPECT_EQ(line->setStroke({{500, -500, 0}, {0, 0, 0}}), ModelResult::Ok);
  EXPECT_EQ(line->setStroke({{501, 0, 0}, {0, 0, 0}}), ModelResult::OutOfArea);
}

TEST_F(MdlLinesTest, PointNearPrefersTheFirstPointThenInteriorThenLast) {
  // The four attributes differ, so comparing a whole point also proves which one was found.
  auto line = MakeLine(settings, {{0, 0, 2}, {30, 0, 0}, {60, 0, 1}, {90, 0, 3}});
  // (20, 0) is within 25 of the first point and nearer to the second.
  auto hit = line->pointNear({20, 0, 0}, 25);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->point, (VecPoint{0, 0, 2}));
  EXPECT_TRUE(hit->endpoint);
  // (75, 0): interior point 2 before the last point.
  EXPECT_EQ(line->pointIndexNear({75, 0, 0}, 20).index, 2);
  EXPECT_FALSE(line->pointIndexNear({75, 0, 0}, 20).endpoint);
  // The last point is about 1.4 away and the nearest interior point 29, so the last one wins when
  // no earlier candidate is in reach.
  const PointIndexHit last = line->pointIndexNear({89, 1, 0}, 5);
  EXPECT_EQ(last.index, 3);
  EXPECT_TRUE(last.endpoint);
  // Points 1 and 2 are both exactly 15 away, which equals the tolerance and so misses.
  EXPECT_EQ(line->pointIndexNear({45, 0, 0}, 15).index, -1);  // strictly within
  EXPECT_EQ(line->pointAt(3), (VecPoint{90, 0, 3}));
  EXPECT_FALSE(line->pointAt(4));
  EXPECT_FALSE(line->pointAt(-1));
}

TEST_F(MdlLinesTest, TwoPointLinesShowNoHandlesWhateverTheMode) {
  auto two = MakeLine(settings, {{0, 0, 0}, {100, 100, 0}});
  auto three = MakeLine(settings, {{0, 0, 0}, {100, 100, 0}, {200, 0, 0}});
  for (bool mode : {false, true}) {
    two->setHandleMode(mode);
    three->setHandleMode(mode);
    two->updateHandles();
    three->updateHandles();
    EXPECT_EQ(two->handleVisibility(), HandleVisibility{}) << mode;
    // The probe sits right on a corner of the two-point line's box; a handle that is not shown
    // cannot be hit.
    EXPECT_EQ(two->handleAt({0, 0, 0}, 10), -1);
    EXPECT_EQ(three->handleVisibility()[0], mode);
    EXPECT_EQ(three->handleAt({200, 100, 0}, 10), mode ? 4 : -1);  // top right corner
  }
}

TEST_F(MdlLinesTest, HandlesSitOnTheBoundingBox) {
  // The box is 401 wide and 201 high, both odd, so the halves truncate toward zero and opposite
  // midpoints differ by one: the left is -50 + 100 = 50, the right 151 - 100 = 51.
  auto line = MakeLine(settings, {{-100, -50, 0}, {301, 0, 0}, {0, 151, 0}});
  ASSERT_TRUE(line->updateHandles());
  const HandleArray& h = line->handles();
  // Midpoints run from each corner to the next: c2 + (c3 - c2) / 2 and so on.
  const std::pair<int32_t, int32_t> expected[8] = {{-100, -50}, {-100, 50}, {-100, 151}, {100, 151},
                                                   {301, 151},  {301, 51},  {301, -50},  {101, -50}};
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(h[i].x, expected[i].first) << i;
    EXPECT_EQ(h[i].y, expected[i].second) << i;
  }
}

TEST_F(MdlLinesTest, RotateTurnsAboutTheBoundingBoxCorner) {
  // The pivot is the box's lowest x and y, here (1000, 1000). A quarter turn maps an offset (dx,
  // dy) to (-dy, dx), so (3000, 2000), offset (2000, 1000), lands on (0, 3000).
  auto line = MakeLine(settings, {{1000, 1000, 0}, {3000, 1000, 1}, {3000, 2000, 0}});
  EXPECT_EQ(line->rotate(90000), ModelResult::Ok);
  EXPECT_EQ(line->stroke(), (Line{{1000, 1000, 0}, {1000, 3000, 1}, {0, 3000, 0}}));
  EXPECT_EQ(line->scale(50), ModelResult::Ok);  // about the new corner (0, 1000)
  EXPECT_EQ(line->stroke(), (Line{{500, 1000, 0}, {500, 2000, 1}, {0, 2000, 0}}));
  // Without points there is no bounding box and so no corner to turn or scale about.
  MdlLines empty(&settings);
  EXPECT_EQ(empty.rotate(90000), ModelResult::NotApplicable);
  EXPECT_EQ(empty.scale(50), ModelResult::NotApplicable);
}

TEST_F(MdlLinesTest, TransformsLeaveNoDriftWhereTheArithmeticIsExact) {
  const Line original{{123457, -98765, 0}, {-1000000, 1000000, 1}, {999999, 3, 2}};
  auto line = MakeLine(settings, original);
  // The results go unchecked on purpose of the comparison below: the third point passes through x
  // = 1777776, outside the area, and must still come back.
  line->move(777777, -333333);
  line->move(-777777, 333333);
  EXPECT_EQ(line->stroke(), original);
  // A fixed pivot is needed for four quarter turns to close; rotate() would take a new box corner
  // after each turn.
  for (int i = 0; i < 4; ++i) line->rotateAbout(90000, 12345, -6789);
  EXPECT_EQ(line->stroke(), original);
  // Doubling comes first because halving first would lose a half: the second point's x offset from
  // the pivot is -1000001, which is odd.
  line->scaleAbout(200, 1, 1);
  line->scaleAbout(50, 1, 1);
  EXPECT_EQ(line->stroke(), original);
}

TEST_F(MdlLinesTest, RotatingAFullTurnInStepsDriftsOnlyByRounding) {
  const Line original{{123457, -98765, 0}, {-500000, 400000, 1}, {999, 3, 2}};
  auto line = MakeLine(settings, original);
  for (int i = 0; i < 24; ++i) line->rotateAbout(15000, 1000, 2000);
  for (std::size_t i = 0; i < original.size(); ++i) {
    // Each step rounds by at most half a micrometre per axis.
    EXPECT_LE(std::abs(line->stroke()[i].x - original[i].x), 4) << i;
    // The limit of 4 is tighter than 24 roundings could add up to in the worst case, so it holds
    // for these points and is no general bound.
    EXPECT_LE(std::abs(line->stroke()[i].y - original[i].y), 4) << i;
    EXPECT_EQ(line->stroke()[i].attribute, original[i].attribute);
  }
}

TEST_F(MdlLinesTest, ExtremeValuesDoNotWrap) {
  auto line = MakeLine(settings, {{1000000, 1000000, 0}, {-1000000, -1000000, 0}});
  // The product 1000000 * 100000 is far beyond 32 bits before the division by 100 brings it back
  // to 1000000000, so the intermediate needs a wider type.
  EXPECT_EQ(line->scaleAbout(100000, 0, 0), ModelResult::OutOfArea);
  EXPECT_EQ(line->stroke()[0].x, 1000000000);
  EXPECT_EQ(line->move(2000000000, 0), ModelResult::OutOfArea);
  EXPECT_EQ(line->stroke()[0].x, 2147483647);  // saturated, not wrapped to negative
}

TEST_F(MdlLinesTest, HitTestsUseTheMarkingStrokes) {
  auto line = MakeLine(settings, {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
  EXPECT_TRUE(line->hitTest({500, 10, 0}, 20));
  EXPECT_FALSE(line->hitTest({500, 500, 0}, 20));
  // The rectangle has no height, so nothing is strictly inside it, although the vertical segment
  // at x = 1000 crosses y = 5.
  EXPECT_FALSE(line->hitTestRect({-10, 5, 0}, {2000, 5, 0}));  // corners on one horizontal line
  // The corners may come in either order; this box spans x 900 to 2000 and y -10 to 2000.
  EXPECT_TRUE(line->hitTestRect({2000, 2000, 0}, {900, -10, 0}));
  EXPECT_FALSE(line->hitTestRect({1000, 1000, 0}, {2000, 2000, 0}));  // strictly inside only
}

TEST_F(MdlLinesTest, CloneCopiesNameStrokeAndSettingsButNoParent) {
  auto line = MakeLine(settings, {{0, 0, 1}, {10, 10, 1}, {20, 0, 3}});
  line->setName(u"outline");
  ParamBold bold = line->boldParam();
  bold.lineCount = 4;
  line->setBoldParam(bold);
  const std::unique_ptr<Model> copy = line->clone();
  // The cast pointer only borrows the object; copy keeps ownership and must stay alive through the
  // checks.
  auto* copiedLine = dynamic_cast<MdlLines*>(copy.get());
  ASSERT_NE(copiedLine, nullptr);
  EXPECT_EQ(copiedLine->name(), u"outline");
  EXPECT_EQ(copiedLine->stroke(), line->stroke());
  EXPECT_EQ(copiedLine->boldParam(), line->boldParam());
  EXPECT_EQ(copiedLine->markingStrokes(), line->markingStrokes());
  EXPECT_EQ(copiedLine->parent(), nullptr);
}

// The old first point loses its attribute 3, which becomes 0 once the point is interior, while the
// last point keeps its 2.
TEST(VecPoint, InsertingAtTheFrontMakesTheOldFirstPointInterior) {
  Line stroke{{0, 0, 3}, {10, 0, 2}};
  InsertPoint(stroke, 0, {-10, 0, 1});
  EXPECT_EQ(stroke, (Line{{-10, 0, 1}, {0, 0, 0}, {10, 0, 2}}));
  // An index past the end appends instead of failing.
  InsertPoint(stroke, 99, {20, 0, 0});
  EXPECT_EQ(stroke.back(), (VecPoint{20, 0, 0}));
}

}  // namespace
}  // namespace quillet
