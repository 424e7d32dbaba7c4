// The arrow tool driven by pixel positions: picking, rubber-band selection,
// the selection frame's move, resize and turn with snapping, dragging the
// selected point, pop-up menus and hover cursors.
#include "tests/editor/editing/tools_fixture.h"

namespace quillet::test {
namespace {

using ArrowToolTest = ToolsTest;

TEST_F(ArrowToolTest, FirstClickIntoAnUnfocusedPaneOnlyFocusesIt) {
  MdlLines* line = PlaceLine({{0, 0, 0}, {20000, 0, 0}});
  director().editPaneFocused = false;
  Click(Px(10000, 0));
  EXPECT_TRUE(Selection().empty());
  EXPECT_EQ(director().editPaneFocusRequests, 1);
  EXPECT_FALSE(controller().CanUndo());

  Click(Px(10000, 0));
  EXPECT_EQ(Selection(), std::vector<Model*>{line});
  EXPECT_EQ(director().statusText, "Select Tool : Line Object is selected, Point is selectable.");
}

// The limit is counted in pixels, not model units: (1, -1) stays below two on both axes and acts
// as a click, while (0, 2) reaches it on one axis and moves the line.
TEST_F(ArrowToolTest, ReleaseUnderTwoPixelsIsAClickAndTwoPixelsAreADrag) {
  MdlLines* line = PlaceLine({{0, 0, 0}, {20000, 0, 0}});
  const Line before = line->stroke();
  const PixelPoint on = Px(10000, 0);
  Drag(on, Offset(on, 1, -1));
  EXPECT_EQ(Selection(), std::vector<Model*>{line});
  EXPECT_EQ(line->stroke(), before);
  EXPECT_FALSE(controller().CanUndo());

  Drag(on, Offset(on, 0, 2));
  // Pixel y grows downwards and model y upwards, so two pixels down give a negative dy. ModelOf
  // supplies the amount because it depends on the scale of the view.
  const int32_t dy = ModelOf(Offset(on, 0, 2)).y - ModelOf(on).y;
  ASSERT_LT(dy, 0);
  EXPECT_EQ(line->stroke(), (Line{{0, dy, 0}, {20000, dy, 0}}));
  EXPECT_EQ(Selection(), std::vector<Model*>{line});

  controller().Undo();
  EXPECT_EQ(line->stroke(), before);
}

// The rectangle spans x from -2000 to 15000 and y from -3000 to 3000, which holds the first two
// lines whole; the third starts at x 30000 and stays out.
TEST_F(ArrowToolTest, DragFromEmptySpaceSelectsWhatTheRectangleCovers) {
  MdlLines* first = PlaceLine({{0, 0, 0}, {2000, 1000, 0}});
  MdlLines* second = PlaceLine({{10000, 0, 0}, {12000, -1000, 0}});
  PlaceLine({{30000, 0, 0}, {32000, 0, 0}});
  const PixelPoint from = Px(-2000, 3000);
  const PixelPoint to = Px(15000, -3000);
  Press(from);
  DragTo(Offset(from, 1, 1));
  EXPECT_TRUE(Shown(RubberKind::Rectangle).empty());
  DragTo(Offset(from, 2, 0));
  DragTo(to);
  EXPECT_EQ(Shown(RubberKind::Rectangle), std::vector<RubberBand>{RubberRectangle(from, to)});
  Release(to);
  EXPECT_EQ(Selection(), (std::vector<Model*>{first, second}));
  EXPECT_TRUE(Shown(RubberKind::Rectangle).empty());
  EXPECT_EQ(director().statusText, "Select Tool : Objects are selected.");
  EXPECT_FALSE(controller().CanUndo());
}

// A second Ctrl-click on the first line leaves both selected, while a Ctrl-click on empty space
// clears the whole selection.
TEST_F(ArrowToolTest, CtrlClicksAddObjectsOneByOneAndNeverRemoveOne) {
  MdlLines* first = PlaceLine({{0, 0, 0}, {20000, 0, 0}});
  MdlLines* second = PlaceLine({{0, 10000, 0}, {20000, 10000, 0}});
  const InputModifiers ctrl{.ctrl = true};
  Click(Px(10000, 0));
  Click(Px(10000, 10000), ctrl);
  EXPECT_EQ(Selection(), (std::vector<Model*>{first, second}));
  Click(Px(10000, 0), ctrl);
  EXPECT_EQ(Selection(), (std::vector<Model*>{first, second}));
  Click(Px(10000, 30000), ctrl);
  EXPECT_TRUE(Selection().empty());
  Click(Px(9000, 10000));
  EXPECT_EQ(Selection(), std::vector<Model*>{second});
}

// The snapped results below are multiples of 5000, the pitch, so a fifth is 1000 and a drag of 700
// on each axis stays below it. The line must not jump to the grid although its start (1300, 700)
// lies off it, and no command may reach the undo list.
TEST_F(ArrowToolTest, WithSnappingDragsUnderAFifthOfThePitchDoNotMoveTheSelection) {
  SnapOn();
  MdlLines* line = PlaceLine({{1300, 700, 0}, {21300, 700, 0}});
  const Line before = line->stroke();
  const PixelPoint on = Px(10000, 700);
  Drag(on, Px(10700, 1400));  // 0.7 mm on both axes
  EXPECT_EQ(line->stroke(), before);
  EXPECT_FALSE(controller().CanUndo());

  // A longer drag puts the frame's corner (the first point) on the grid.
  Drag(on, Px(13000, 700));
  // The drag of 3000 brings the corner from (1300, 700) to (4300, 700), whose nearest grid point
  // is (5000, 0). The whole line moves by (3700, -700), so its length stays 20000.
  EXPECT_EQ(line->stroke(), (Line{{5000, 0, 0}, {25000, 0, 0}}));
  controller().Undo();
  EXPECT_EQ(line->stroke(), before);
}

TEST_F(ArrowToolTest, SeveralObjectsMoveTogetherAsOneCommand) {
  MdlLines* first = PlaceLine({{0, 0, 0}, {5000, 0, 0}});
  MdlLines* second = PlaceLine({{0, 5000, 0}, {5000, 5000, 0}});
  SnapOn();
  // This drag starts on empty space and so selects both lines; the next one starts on a selected
  // line and so moves them.
  Drag(Px(-3000, 8000), Px(8000, -3000));
  ASSERT_EQ(Selection().size(), 2u);
  // Several objects: the union box without handles.
  ASSERT_EQ(Shown(RubberKind::SelectionFrame).size(), 1u);
  EXPECT_EQ(Shown(RubberKind::SelectionFrame).front().visibleHandles, HandleVisibility{});

  Drag(Px(2500, 0), Px(12500, 5200));
  // The union box has its lower left corner at (0, 0). Moved by (10000, 5200) it snaps to (10000,
  // 5000), and both lines take that same step, so their distance is kept.
  EXPECT_EQ(first->stroke(), (Line{{10000, 5000, 0}, {15000, 5000, 0}}));
  EXPECT_EQ(second->stroke(), (Line{{10000, 10000, 0}, {15000, 10000, 0}}));
  EXPECT_EQ(Selection(), (std::vector<Model*>{first, second}));
  controller().Undo();
  EXPECT_EQ(first->stroke(), (Line{{0, 0, 0}, {5000, 0, 0}}));
  EXPECT_EQ(second->stroke(), (Line{{0, 5000, 0}, {5000, 5000, 0}}));
}

// ParamRect holds x, y, height, width and tilt in that order, so this rectangle reaches from
// (1000, 1000) to (11000, 7000).
TEST_F(ArrowToolTest, SideHandleResizesToTheGridAndUndoRestores) {
  MdlRect* rect = PlaceRect({1000, 1000, 6000, 10000, 0});
  SelectOnly(rect);
  SnapOn();
  const int busyBefore = director().busyShown;
  Press(Px(11000, 4000));  // handle 5, the middle of the right side
  DragTo(Px(16400, 4300));
  const std::vector<RubberBand> frames = Shown(RubberKind::SelectionFrame);
  ASSERT_EQ(frames.size(), 1u);
  // The right side at 16400 snaps to 15000, and the 300 upwards are ignored because a side handle
  // changes one dimension only. Point 4 is the upper right corner; point 0, the lower left, stays
  // put. The new width is 15000 - 1000 = 14000.
  EXPECT_EQ(frames.front().points[4], Px(15000, 7000));
  EXPECT_EQ(frames.front().points[0], Px(1000, 1000));
  Release(Px(16400, 4300));

  EXPECT_EQ(rect->rectParam(), (ParamRect{1000, 1000, 6000, 14000, 0}));
  EXPECT_EQ(Selection(), std::vector<Model*>{rect});
  EXPECT_EQ(director().busyShown, busyBefore + 1);
  // A depth of 0 means that the busy state shown for the resize was also ended.
  EXPECT_EQ(director().busyDepth, 0);
  controller().Undo();
  EXPECT_EQ(rect->rectParam(), (ParamRect{1000, 1000, 6000, 10000, 0}));
}

// The opposite corner stays at (10000, 6000) while handle 0 goes to (-5000, 5000), which leaves a
// width of 15000 and a height of 1000.
TEST_F(ArrowToolTest, CornerHandleMovesBothSidesThatMeetThere) {
  MdlRect* rect = PlaceRect({0, 0, 6000, 10000, 0});
  SelectOnly(rect);
  SnapOn();
  Drag(Px(0, 0), Px(-4800, 5200));  // handle 0 to (-5000, 5000)
  EXPECT_EQ(rect->rectParam(), (ParamRect{-5000, 5000, 1000, 15000, 0}));
}

// The width decides: 15100 snaps to 15000, and the ratio 5000 : 10000 then gives a height of 7500.
// The upper left corner stays at (0, 5000), so the lower edge goes to 5000 - 7500 = -2500, and the
// mouse's own y of 300 has no effect.
TEST_F(ArrowToolTest, ShiftOnTheLowerRightHandleKeepsTheRatio) {
  MdlRect* rect = PlaceRect({0, 0, 5000, 10000, 0});
  SelectOnly(rect);
  SnapOn();
  const InputModifiers shift{.shift = true};
  MoveTo(Px(10000, 0), shift);
  EXPECT_EQ(director().hoverCursor, HoverCursor::Cross);
  Drag(Px(10000, 0), Px(15100, 300), shift);
  EXPECT_EQ(rect->rectParam(), (ParamRect{0, -2500, 7500, 15000, 0}));
}

TEST_F(ArrowToolTest, RotationHandleTurnsToTheAngleStepAndUndoRestores) {
  MdlRect* rect = PlaceRect({0, 0, 10000, 10000, 0});
  SelectOnly(rect);
  SnapOn();
  // The diagonal points at 45°; the handle is dragged to 73°: a turn of
  // 28°, which snaps to 30°.
  Press(Px(10000, 10000));
  DragTo(Px(4135, 13524));
  const std::vector<RubberBand> frames = Shown(RubberKind::SelectionFrame);
  ASSERT_EQ(frames.size(), 1u);
  const HandleArray turned = HandleLayout(0, 0, AngleToRadians(30000), 10000, 10000);
  EXPECT_EQ(frames.front().points[6], Px(turned[6].x, turned[6].y));
  Release(Px(4135, 13524));

  // The object is fetched from the document again, so the checks do not depend on rect still
  // pointing at it after the turn.
  auto& turnedRect = static_cast<MdlRect&>(Child(0));
  // The turn is about the lower left corner, which is why x and y stay 0.
  EXPECT_EQ(turnedRect.rectParam(), (ParamRect{0, 0, 10000, 10000, 30000}));
  EXPECT_EQ(Selection(), std::vector<Model*>{&turnedRect});

  // A tilted frame takes the new tilt: 58° more snaps to 60°.
  Drag(Px(3660, 13660), Px(-3181, 13780));
  // After the first turn the handle stands at 45 + 30 = 75 degrees, which is (3660, 13660), so the
  // second press goes there. The drop point lies at 103 degrees, 28 further, and 30 + 28 = 58 is
  // the tilt before snapping.
  EXPECT_EQ(static_cast<MdlRect&>(Child(0)).rectParam().tilt, 60000);

  controller().Undo();
  controller().Undo();
  EXPECT_EQ(static_cast<MdlRect&>(Child(0)).rectParam(), (ParamRect{0, 0, 10000, 10000, 0}));
}

TEST_F(ArrowToolTest, CircleTurnsAboutItsCentre) {
  MdlCircle* circle = PlaceCircle({0, 0, 8000, 4000, 0});
  SelectOnly(circle);
  SnapOn();
  // From the centre the handle lies at 26.6°; dragged to 56.6°.
  Drag(Px(8000, 4000), Px(4928, 7464));
  // The third and fourth values are half axes, so the handle starts at (8000, 4000). The turn is
  // 56.6 - 26.6 = 30 degrees and the centre stays at (0, 0).
  EXPECT_EQ(static_cast<MdlCircle&>(Child(0)).circleParam(), (ParamCircle{0, 0, 8000, 4000, 30000}));
}

// The last two values of ParamArc are the start and end angle in thousandths of a degree, so the
// end point begins at (0, 10000). An arc has no selection frame; dragging its end point changes
// the end angle and leaves centre, radius and start alone.
TEST_F(ArrowToolTest, ArcIsEditedThroughItsOwnPoints) {
  MdlArc* arc = PlaceArc({0, 0, 10000, 0, 90000});
  SelectOnly(arc);
  SnapOn();
  EXPECT_TRUE(Shown(RubberKind::SelectionFrame).empty());
  MoveTo(Px(0, 10000));
  EXPECT_EQ(director().hoverCursor, HoverCursor::Cross);
  Press(Px(0, 10000));
  DragTo(Px(-7071, 7071));
  // The preview ends where the end point lands on the circle at 135°.
  EXPECT_EQ(Shown(RubberKind::Arc),
            std::vector<RubberBand>{RubberArc(Px(0, 0), Px(10000, 0), Px(-7071, 7071))});
  Release(Px(-7071, 7071));
  EXPECT_EQ(arc->arcParam(), (ParamArc{0, 0, 10000, 0, 135000}));
  controller().Undo();
  EXPECT_EQ(arc->arcParam(), (ParamArc{0, 0, 10000, 0, 90000}));
}

TEST_F(ArrowToolTest, SelectedPointIsDraggedToTheGridWithItsAttribute) {
  MdlLines* line = PlaceLine({{0, 0, 0}, {3000, 8000, 1}, {10000, 2000, 0}});
  SnapOn();
  // This is the middle of the second segment, away from every point, so the click selects the line
  // but no point yet.
  Click(Px(6500, 5000));
  ASSERT_EQ(Selection(), std::vector<Model*>{line});
  Press(Px(3000, 8000));
  EXPECT_EQ(controller().selectedPointIndex(), 1);
  EXPECT_EQ(director().statusText, "Select Tool : Point is selected.");
  DragTo(Px(4200, 9600));
  // The marker shows the snapped place and not the mouse: (4200, 9600) goes to (5000, 10000),
  // which is also where the release puts the point.
  EXPECT_EQ(Shown(RubberKind::PointMarker), std::vector<RubberBand>{RubberPointMarker(Px(5000, 10000))});
  Release(Px(4200, 9600));
  EXPECT_EQ(line->stroke(), (Line{{0, 0, 0}, {5000, 10000, 1}, {10000, 2000, 0}}));
  EXPECT_EQ(controller().selectedPointIndex(), 1);

  // The next press on the selected point drags it again.
  Drag(Px(5000, 10000), Px(5000, 14800));
  EXPECT_EQ(line->stroke()[1], (VecPoint{5000, 15000, 1}));
  controller().Undo();
  controller().Undo();
  EXPECT_EQ(line->stroke()[1], (VecPoint{3000, 8000, 1}));
}

TEST_F(ArrowToolTest, RightClickPopsUpTheMenuOfWhatIsUnderTheMouse) {
  MdlLines* line = PlaceLine({{0, 0, 0}, {10000, 0, 0}, {10000, 10000, 0}});
  Click(Px(20000, 20000), {}, MouseButton::Right);
  Click(Px(5000, 0), {}, MouseButton::Right);
  EXPECT_EQ(Selection(), std::vector<Model*>{line});
  // (10000, 10000) is the last point of the line and (10000, 0) the middle one. Both bring up the
  // point menu, but only the first asks for the captions of an end point.
  Click(Px(10000, 10000), {}, MouseButton::Right);
  EXPECT_EQ(director().pointCaptionsForEndPoint, true);
  Click(Px(10000, 0), {}, MouseButton::Right);
  EXPECT_EQ(director().pointCaptionsForEndPoint, false);
  EXPECT_EQ(controller().selectedPointIndex(), 1);
  const PixelPoint point = Px(10000, 0);
  EXPECT_EQ(director().popUps, (std::vector<PoppedUpMenu>{{"empty", Px(20000, 20000).x, Px(20000, 20000).y},
                                                          {"object", Px(5000, 0).x, Px(5000, 0).y},
                                                          {"point", Px(10000, 10000).x, Px(10000, 10000).y},
                                                          {"point", point.x, point.y}}));
}

// The position is in model units, on a rectangle 10000 wide and 6000 high with its lower left
// corner at the origin.
struct HoverCase {
  int32_t x;
  int32_t y;
  bool shift;
  HoverCursor cursor;
};

class HoverCursors : public ArrowToolTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(HoverCursors, FollowTheHandleUnderTheMouse) {
  SelectOnly(PlaceRect({0, 0, 6000, 10000, 0}));
  MoveTo(Px(GetParam().x, GetParam().y), {.shift = GetParam().shift});
  EXPECT_EQ(director().hoverCursor, GetParam().cursor);
}

// The lower right corner (10000, 0) is listed twice because Shift changes its cursor, and (5000,
// 3000) is the inside, where there is no handle.
INSTANTIATE_TEST_SUITE_P(Handles, HoverCursors,
                         ::testing::Values(HoverCase{0, 0, false, HoverCursor::SizeNeSw},
                                           HoverCase{0, 3000, false, HoverCursor::SizeWe},
                                           HoverCase{0, 6000, false, HoverCursor::SizeNwSe},
                                           HoverCase{5000, 6000, false, HoverCursor::SizeNs},
                                           HoverCase{10000, 6000, false, HoverCursor::Rotate},
                                           HoverCase{10000, 3000, false, HoverCursor::SizeWe},
                                           HoverCase{10000, 0, false, HoverCursor::SizeNwSe},
                                           HoverCase{10000, 0, true, HoverCursor::Cross},
                                           HoverCase{5000, 0, false, HoverCursor::SizeNs},
                                           HoverCase{5000, 3000, false, HoverCursor::Default}));

TEST_F(ArrowToolTest, MovesShowTheCursorPositionExceptRightAfterLoading) {
  MoveTo(Px(12000, -3000));
  ASSERT_TRUE(director().cursorPosition.has_value());
  EXPECT_EQ(*director().cursorPosition, ModelOf(Px(12000, -3000)));

  MdlLines* line = PlaceLine({{0, 0, 0}, {20000, 0, 0}});
  SelectOnly(line);
  // Emptied by hand, so that a value found below could only come from the next move.
  director().cursorPosition.reset();
  director().ResetDragAnchors();
  MoveTo(Px(5000, 0));
  EXPECT_FALSE(director().cursorPosition.has_value());

  // A release right after loading only takes the position.
  director().ResetDragAnchors();
  // The press hits the selected line and the release is 20000 away, far over the drag limit, yet
  // the line must stay where it is.
  Press(Px(10000, 0));
  Release(Px(10000, 20000));
  EXPECT_EQ(line->stroke(), (Line{{0, 0, 0}, {20000, 0, 0}}));
}

}  // namespace
}  // namespace quillet::test
