// The drawing tools driven by pixel positions: each stage's status text and
// rubber shape, the object the last click creates (selected, undoable), the
// return to the arrow tool, and Alt and Ctrl keeping points aligned.
#include "editor/model/mdl_kx_font.h"
#include "editor/model/mdl_tt_font.h"
#include "tests/editor/editing/tools_fixture.h"

namespace quillet::test {
namespace {

using DrawingToolsTest = ToolsTest;

// A left click adds a point and a right click ends the stroke without adding one, so three left
// clicks and one right click must give a line of three points.
TEST_F(DrawingToolsTest, LineFromClicksEndedByARightClick) {
  director().SetToolMode(1);
  EXPECT_EQ(director().statusText, "Add Line : Click start of line.");
  // Px turns model counts into a pixel position and ModelOf turns a pixel back. Expected points go
  // through ModelOf because the mouse can only hit whole pixels, and the way back need not give
  // the exact counts.
  const PixelPoint a = Px(-10000, 0), b = Px(0, 5000), c = Px(10000, 0);
  Click(a);
  EXPECT_EQ(director().statusText, "Add Line : Right click to exit this mode.");
  EXPECT_EQ(controller().clickStage(), 1);
  MoveTo(b);
  // The rubber path holds the clicked points plus the pointer position as a last, provisional
  // point: one click and a move show two points.
  EXPECT_EQ(Shown(RubberKind::Path), std::vector<RubberBand>{RubberPath({a, b}, false)});
  Click(b);
  MoveTo(c);
  EXPECT_EQ(Shown(RubberKind::Path), std::vector<RubberBand>{RubberPath({a, b, c}, false)});
  Click(c);
  // This click is deliberately far from the last point. If its position were stored, the stroke
  // would have a fourth point and the comparison below would fail.
  Click(Px(20000, 20000), {}, MouseButton::Right);

  ASSERT_EQ(controller().root().children()->size(), 1u);
  auto& line = static_cast<MdlLines&>(Child(0));
  EXPECT_EQ(line.stroke(), (Line{ModelOf(a), ModelOf(b), ModelOf(c)}));
  EXPECT_EQ(Selection(), std::vector<Model*>{&line});
  EXPECT_EQ(controller().toolMode(), 0);
  EXPECT_EQ(director().pressedTool, 0);
  EXPECT_EQ(controller().clickStage(), 0);
  EXPECT_TRUE(controller().factory().points().empty());
  EXPECT_TRUE(Shown(RubberKind::Path).empty());
  // One undo removes the whole line, so the clicks must not leave undo steps of their own.
  controller().Undo();
  EXPECT_TRUE(controller().root().children()->empty());
}

// Only the points between the two ends become spline points. With three clicks that is index 1
// alone, while indexes 0 and 2 stay straight.
TEST_F(DrawingToolsTest, CurveMakesItsInteriorPointsSplinePoints) {
  director().SetToolMode(2);
  Click(Px(0, 0));
  EXPECT_EQ(director().statusText, "Add Curve : Right click to exit this mode.");
  Click(Px(5000, 5000));
  Click(Px(10000, 0));
  Click(Px(10000, 0), {}, MouseButton::Right);
  const Line& stroke = static_cast<MdlLines&>(Child(0)).stroke();
  ASSERT_EQ(stroke.size(), 3u);
  EXPECT_EQ(stroke[0].attribute, kAttributeStraight);
  EXPECT_EQ(stroke[1].attribute, kAttributeSpline);
  EXPECT_EQ(stroke[2].attribute, kAttributeStraight);
}

// The right click does not count as a second point, so the factory holds one point when the stroke
// ends. The failure must leave no object and no undo step, and must clear the stored point so that
// the next click starts a fresh line.
TEST_F(DrawingToolsTest, LineOfOnePointReportsCode100AndStartsOver) {
  director().SetToolMode(1);
  Click(Px(0, 0));
  Click(Px(0, 0), {}, MouseButton::Right);
  EXPECT_EQ(director().MessageTexts(),
            std::vector<std::string>{"To input Line Object, two or more Points are needed. (100 )"});
  EXPECT_TRUE(controller().root().children()->empty());
  EXPECT_FALSE(controller().CanUndo());
  EXPECT_EQ(controller().clickStage(), 0);
  EXPECT_TRUE(controller().factory().points().empty());
}

// Alt keeps the y of the previous point and Ctrl keeps its x. From (-10000, 2000), an Alt click at
// (5000, 9000) lands at about (5000, 2000), and a Ctrl click at (3000, -7000) then lands at about
// (5000, -7000).
TEST_F(DrawingToolsTest, AltKeepsTheLastClicksLevelAndCtrlItsPlumbLine) {
  director().SetToolMode(1);
  const PixelPoint a = Px(-10000, 2000);
  Click(a);
  Click(Px(5000, 9000), {.alt = true});
  Click(Px(3000, -7000), {.ctrl = true});
  Click(Px(0, 0), {}, MouseButton::Right);
  const Line& stroke = static_cast<MdlLines&>(Child(0)).stroke();
  ASSERT_EQ(stroke.size(), 3u);
  EXPECT_EQ(stroke[1], (VecPoint{ModelOf(Px(5000, 9000)).x, ModelOf(a).y, 0}));
  // The x is that of the second point, near 5000, and not that of the first, near -10000:
  // alignment follows the latest point, not the start of the line.
  EXPECT_EQ(stroke[2], (VecPoint{stroke[1].x, ModelOf(Px(3000, -7000)).y, 0}));
}

TEST_F(DrawingToolsTest, ShiftHeldAtTheLastClickKeepsTheTool) {
  director().SetToolMode(1);
  Click(Px(0, 0));
  Click(Px(5000, 0));
  // Shift counts at the click that ends the object. The tool then stays at 1 instead of going back
  // to 0, while the click stage still returns to 0, ready for another line.
  Click(Px(5000, 0), {.shift = true}, MouseButton::Right);
  EXPECT_EQ(controller().root().children()->size(), 1u);
  EXPECT_EQ(controller().toolMode(), 1);
  EXPECT_EQ(controller().clickStage(), 0);
}

TEST_F(DrawingToolsTest, RectangleFromTwoCorners) {
  director().SetToolMode(3);
  EXPECT_EQ(director().statusText, "Add Rectangle : Click corner of rectangle.");
  const PixelPoint a = Px(8000, 2000), b = Px(-4000, 9000);
  // The rectangle tool ignores a right click before the first corner: the stage stays at 0 and the
  // next left click is still the first corner.
  Click(a, {}, MouseButton::Right);
  EXPECT_EQ(controller().clickStage(), 0);
  Click(a);
  EXPECT_EQ(director().statusText, "Add Rectangle : Click diagonal corner of rectangle.");
  MoveTo(b);
  EXPECT_EQ(Shown(RubberKind::Rectangle), std::vector<RubberBand>{RubberRectangle(a, b)});
  Click(b);
  const VecPoint ma = ModelOf(a), mb = ModelOf(b);
  auto& rect = static_cast<MdlRect&>(Child(0));
  // The corners are clicked right to left, so they must be sorted. Before pixel rounding, (8000,
  // 2000) and (-4000, 9000) give the lower left corner (-4000, 2000), then the vertical extent
  // 7000, then the horizontal extent 12000.
  EXPECT_EQ(rect.rectParam(), (ParamRect{mb.x, ma.y, mb.y - ma.y, ma.x - mb.x, 0}));
  EXPECT_EQ(Selection(), std::vector<Model*>{&rect});
  controller().Undo();
  EXPECT_TRUE(controller().root().children()->empty());
}

TEST_F(DrawingToolsTest, CircleFromCentreAndAPointOnIt) {
  director().SetToolMode(4);
  EXPECT_EQ(director().statusText, "Add Circle : Click the center of circle.");
  // Offsets of 30 and 40 pixels form a right triangle with a hypotenuse of 50, so the expected
  // rubber radius is a whole number of pixels.
  const PixelPoint centre = Px(0, 0), rim = Offset(Px(0, 0), 30, 40);
  Click(centre);
  EXPECT_EQ(director().statusText, "Add Circle : Input Radius");
  MoveTo(rim);
  EXPECT_EQ(Shown(RubberKind::Circle), std::vector<RubberBand>{RubberCircle(centre, 50)});
  Click(rim);
  const ParamCircle& circle = static_cast<MdlCircle&>(Child(0)).circleParam();
  const VecPoint c = ModelOf(centre), r = ModelOf(rim);
  const int32_t radius = RoundHalfAwayFromZero(std::hypot(r.x - c.x, r.y - c.y));
  // One count of difference is allowed because the radius is worked out again here from converted
  // points. The two radii must still match exactly, or the shape would be an ellipse.
  EXPECT_NEAR(circle.radiusX, radius, 1);
  EXPECT_EQ(circle.radiusY, circle.radiusX);
  EXPECT_EQ(circle.centreX, c.x);
  EXPECT_EQ(circle.centreY, c.y);
}

TEST_F(DrawingToolsTest, ArcFromCentreStartAndEnd) {
  director().SetToolMode(5);
  EXPECT_EQ(director().statusText, "Add Arc : Click the center of Arc.");
  const PixelPoint centre = Px(0, 0), start = Px(10000, 0), end = Px(0, 10000);
  Click(centre);
  EXPECT_EQ(director().statusText, "Add Arc : Click start point.");
  MoveTo(start);
  EXPECT_EQ(Shown(RubberKind::Line), std::vector<RubberBand>{RubberLine(centre, start)});
  Click(start);
  EXPECT_EQ(director().statusText, "Add Arc : Click end point.");
  MoveTo(end);
  EXPECT_EQ(Shown(RubberKind::Arc), std::vector<RubberBand>{RubberArc(centre, start, end)});
  // The arc replaces the line from the centre; both must not be shown together.
  EXPECT_TRUE(Shown(RubberKind::Line).empty());
  Click(end);
  const ParamArc& arc = static_cast<MdlArc&>(Child(0)).arcParam();
  EXPECT_EQ(arc.centreX, ModelOf(centre).x);
  // Angles are in thousandths of a degree, counted from the positive x axis towards positive y.
  // The start lies on the x axis and gives 0; the end lies on the y axis and gives 90000.
  EXPECT_EQ(arc.startAngle, 0);
  EXPECT_EQ(arc.endAngle, 90000);
  EXPECT_EQ(controller().toolMode(), 0);
  controller().Undo();
  EXPECT_TRUE(controller().root().children()->empty());
}

TEST_F(DrawingToolsTest, MarkerTextIsPlacedAtTheClickAndItsTextFieldFocused) {
  director().SetToolMode(6);
  EXPECT_EQ(director().statusText, "Add Font : Click position for insertion and input character(s)");
  Click(Px(-20000, 10000));
  ASSERT_EQ(controller().root().children()->size(), 1u);
  // Tools 6 and 7 show the same status text, so the type of the created object is what tells them
  // apart. The checked cast fails on the wrong type, where a static_cast would hide it.
  auto* text = dynamic_cast<MdlKxFont*>(&Child(0));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->fontParam().x, ModelOf(Px(-20000, 10000)).x);
  EXPECT_EQ(text->fontParam().y, ModelOf(Px(-20000, 10000)).y);
  EXPECT_EQ(Selection(), std::vector<Model*>{text});
  EXPECT_EQ(director().textFieldFocusRequests, 1);
  controller().Undo();
  EXPECT_TRUE(controller().root().children()->empty());
}

TEST_F(DrawingToolsTest, TrueTypeTextIsPlacedAtTheClickAndItsTextFieldFocused) {
  director().SetToolMode(7);
  EXPECT_EQ(director().statusText, "Add Font : Click position for insertion and input character(s)");
  Click(Px(15000, -5000));
  ASSERT_EQ(controller().root().children()->size(), 1u);
  auto* text = dynamic_cast<MdlTtFont*>(&Child(0));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->fontParam().x, ModelOf(Px(15000, -5000)).x);
  EXPECT_EQ(text->fontParam().y, ModelOf(Px(15000, -5000)).y);
  EXPECT_EQ(Selection(), std::vector<Model*>{text});
  EXPECT_EQ(director().textFieldFocusRequests, 1);
  // A text needs a single click, so the stage is back at 0 and the arrow tool is active right
  // after it.
  EXPECT_EQ(controller().clickStage(), 0);
  EXPECT_EQ(controller().toolMode(), 0);
}

TEST_F(DrawingToolsTest, HatchingFillsTheClickedAreaWithTheWindowDisabled) {
  PlaceRect({0, 0, 10000, 10000, 0});
  // The answer to the hatching parameters is queued before the click, because the tool asks for
  // them while it handles that click.
  director().fillAnswers = {AreaHatchParameters{1000, 0, 0, 0}};
  director().SetToolMode(8);
  Click(Px(5000, 5000));
  ASSERT_EQ(controller().root().children()->size(), 2u);
  // The rectangle placed first is child 0, so the new hatching is child 1. Its lines are gathered
  // in one group, which is selected and undone as a unit.
  auto* hatch = dynamic_cast<MdlGroup*>(&Child(1));
  ASSERT_NE(hatch, nullptr);
  EXPECT_EQ(hatch->name(), u"Hatching") << "named in the display language";
  EXPECT_GT(hatch->children()->size(), 5u);
  EXPECT_EQ(Selection(), std::vector<Model*>{hatch});
  // The window is disabled exactly once and must be enabled again at the end, or the user could
  // not go on working.
  EXPECT_EQ(director().mainFormDisabled, 1);
  EXPECT_TRUE(director().mainFormEnabled);
  controller().Undo();
  EXPECT_EQ(controller().root().children()->size(), 1u);
}

TEST_F(DrawingToolsTest, AnotherToolTakesTheRubberShapeAway) {
  director().SetToolMode(3);
  Click(Px(0, 0));
  MoveTo(Px(5000, 5000));
  ASSERT_EQ(Shown(RubberKind::Rectangle).size(), 1u);
  director().SetToolMode(1);
  // The whole list of shown bands is checked, not only the rectangles, so no shape of another kind
  // may remain. The stored corner must go too, or it would become the first point of the line.
  EXPECT_TRUE(director().viewer.shownBands.empty());
  EXPECT_TRUE(controller().factory().points().empty());
}

}  // namespace
}  // namespace quillet::test
