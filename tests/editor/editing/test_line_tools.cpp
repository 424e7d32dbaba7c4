// The line tools driven by pixel positions: deleting and adding points
// (continued while Shift is held, ended by letting go of Shift), cutting
// and connecting lines at a click.
#include "editor/editing/tools/key_codes.h"
#include "tests/editor/editing/tools_fixture.h"

namespace quillet::test {
namespace {

using LineToolsTest = ToolsTest;

// Peaks at x = 10000 and 30000 stand between three points on y = 0, so deleting both peaks leaves
// a flat line. Neighbouring points are about 14 mm apart, some 70 pixels at the fixture's zoom.
const Line kZigzag{{0, 0, 0}, {10000, 10000, 0}, {20000, 0, 0}, {30000, 10000, 0}, {40000, 0, 0}};

TEST_F(LineToolsTest, ShiftKeepsDeletingPointsUntilItIsLetGo) {
  MdlLines* line = PlaceLine(kZigzag);
  SelectOnly(line);
  director().SetToolMode(10);
  EXPECT_EQ(director().statusText,
            "Click the Point which you want to delete.( +Shift : continuously delete )");
  const InputModifiers shift{.shift = true};
  Click(Px(10000, 10000), shift);
  EXPECT_EQ(controller().toolMode(), 10);
  Click(Px(30000, 10000), shift);
  EXPECT_EQ(line->stroke(), (Line{{0, 0, 0}, {20000, 0, 0}, {40000, 0, 0}}));
  EXPECT_EQ(Selection(), std::vector<Model*>{line});

  // The deletions leave mode 10 active. It is the key-up, sent with no modifiers, that returns to
  // mode 0 and resets the pressed tool.
  director().HandleKeyUp(kKeyShift, {});
  EXPECT_EQ(controller().toolMode(), 0);
  EXPECT_EQ(director().pressedTool, 0);
  // Each click is a history step of its own, so two undos bring back two points. PlaceLine works
  // outside the history and adds no step.
  controller().Undo();
  controller().Undo();
  EXPECT_EQ(line->stroke(), kZigzag);
}

TEST_F(LineToolsTest, DeletingWithoutShiftReturnsToTheArrowTool) {
  MdlLines* line = PlaceLine(kZigzag);
  SelectOnly(line);
  director().SetToolMode(10);
  Click(Px(20000, 0));
  EXPECT_EQ(line->stroke().size(), 4u);
  EXPECT_EQ(controller().toolMode(), 0);
}

TEST_F(LineToolsTest, ClickAwayFromEveryPointSaysNoPointIsSelected) {
  MdlLines* line = PlaceLine(kZigzag);
  SelectOnly(line);
  director().SetToolMode(10);
  // The nearest point, (0, 0), is 5 mm away, about 25 pixels, so the click misses.
  Click(Px(5000, 0));
  EXPECT_EQ(director().MessageTexts(), std::vector<std::string>{"Point isn't selected."});
  EXPECT_EQ(line->stroke(), kZigzag);
  // A miss must not leave an empty step to undo.
  EXPECT_FALSE(controller().CanUndo());
}

TEST_F(LineToolsTest, ShiftKeepsAddingPointsUntilItIsLetGo) {
  MdlLines* line = PlaceLine({{0, 0, 0}, {40000, 0, 0}});
  SelectOnly(line);
  director().SetToolMode(11);
  EXPECT_EQ(director().statusText, "Click on the Line Object ( +Shift : continuously add )");
  const InputModifiers shift{.shift = true};
  Click(Px(10000, 0), shift);
  Click(Px(30000, 0), shift);
  EXPECT_EQ(controller().toolMode(), 11);
  ASSERT_EQ(line->stroke().size(), 4u);
  // The click passes through whole pixels, so the new point may be off by about one pixel, 0.2 mm.
  // Its index also matters: new points go between their neighbours along the line, not at the end.
  EXPECT_NEAR(line->stroke()[1].x, 10000, 200);
  EXPECT_NEAR(line->stroke()[2].x, 30000, 200);

  // Shift let go while another control has the focus does not count.
  director().editPaneFocused = false;
  // The ignored key-up leaves the tool in mode 11, and the same event ends it once the pane has
  // the focus again.
  director().HandleKeyUp(kKeyShift, {});
  EXPECT_EQ(controller().toolMode(), 11);
  director().editPaneFocused = true;
  director().HandleKeyUp(kKeyShift, {});
  EXPECT_EQ(controller().toolMode(), 0);
  EXPECT_EQ(director().statusText, "Select Tool : Select Object(s).");
  controller().Undo();
  controller().Undo();
  EXPECT_EQ(line->stroke(), (Line{{0, 0, 0}, {40000, 0, 0}}));
}

TEST_F(LineToolsTest, CutSplitsTheLineAtTheClickedPoint) {
  MdlLines* line = PlaceLine(kZigzag);
  SelectOnly(line);
  director().SetToolMode(12);
  Click(Px(20000, 0));
  ASSERT_EQ(controller().root().children()->size(), 2u);
  // Both halves keep the cut point: it ends the first child and starts the second, so no gap
  // opens.
  EXPECT_EQ(static_cast<MdlLines&>(Child(0)).stroke().back(), (VecPoint{20000, 0, 0}));
  EXPECT_EQ(static_cast<MdlLines&>(Child(1)).stroke().front().x, 20000);
  controller().Undo();
  EXPECT_EQ(controller().root().children()->size(), 1u);
}

TEST_F(LineToolsTest, ConnectJoinsTheLineWhoseEndIsNearestToTheClick) {
  MdlLines* first = PlaceLine({{0, 0, 0}, {10000, 0, 0}});
  PlaceLine({{20000, 0, 0}, {30000, 0, 0}});
  SelectOnly(first);
  director().SetToolMode(13);
  EXPECT_EQ(director().statusText, "Click the Line Object which you want to connect.");
  // The click is on the near end of the second line. The gap from 10000 to 20000 becomes a segment
  // and no point is merged, so 2 + 2 points give 4.
  Click(Px(20000, 0));
  ASSERT_EQ(controller().root().children()->size(), 1u);
  // The result is read through the root's child, so the test does not depend on which of the two
  // objects survives.
  EXPECT_EQ(static_cast<MdlLines&>(Child(0)).stroke(),
            (Line{{0, 0, 0}, {10000, 0, 0}, {20000, 0, 0}, {30000, 0, 0}}));
  controller().Undo();
  EXPECT_EQ(controller().root().children()->size(), 2u);
}

}  // namespace
}  // namespace quillet::test
