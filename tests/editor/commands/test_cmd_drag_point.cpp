// Handle drags of every kind through the factory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/commands/cmd_mod_drag_point.h"
#include "editor/commands/command_codes.h"
#include "tests/editor/commands/command_fixture.h"
#include "tests/editor/model/font_fixture.h"

namespace quillet {
namespace {

using testing::CommandTest;
using ::testing::ElementsAre;
using testing::Stroke;

// Drags handles of lines, rectangles, circles, arcs, texts and groups through the command factory
// and checks the resulting parameters or points. A drag names a handle, a shift in x and y, and an
// angle in thousandths of a degree that the rotation handle uses. The shared helper performs a
// drag, runs the command through undo and redo against pictures of the document, and leaves the
// object in its dragged state for the test to inspect. Refused drags are sent to the factory
// directly and compared by their codes.
class DragTest : public CommandTest {
 protected:
  // Drags, checks the result object, then undo, redo and undo against the
  // document pictures; returns the picture after the drag.
  std::string DragAndUndo(Model& object, const HandleDrag& drag, const Model* expectedResult = nullptr) {
    const std::string before = Document();
    std::unique_ptr<Command> command = Succeeded(factory.DragPoint(object, drag));
    if (!command) return {};
    EXPECT_THAT(factory.resultObjects(), ElementsAre(expectedResult ? expectedResult : &object));
    const std::string after = Document();
    // A drag that changed nothing would let the undo and redo comparisons pass without proving
    // anything.
    EXPECT_NE(after, before);
    ExpectUndoRedo(*command, before, after);
    // ExpectUndoRedo ends on an undo, so the drag is applied once more for the caller's own
    // checks.
    command->redo();
    return after;
  }
};

// The shift is added to each point and the attributes stay with their points, as the 1 in the
// middle shows.
TEST_F(DragTest, LineBodyMovesTheStroke) {
  MdlLines* line = AddLine(Stroke({{0, 0, 0}, {1000, 500, 1}, {2000, 0, 0}}));
  DragAndUndo(*line, {kBodyHandle, 100, 200, 0});
  EXPECT_THAT(line->stroke(),
              ElementsAre(VecPoint{100, 200, 0}, VecPoint{1100, 700, 1}, VecPoint{2100, 200, 0}));
}

TEST_F(DragTest, LineHandleScalesByTheHandleBox) {
  MdlLines* line = AddLine(Stroke({{0, 0, 0}, {1000, 500, 0}, {2000, 1000, 0}}));
  // Handle 0 (lower left) dragged right and up by half the box: the upper
  // right corner stays.
  DragAndUndo(*line, {0, 1000, 500, 0});
  EXPECT_THAT(line->stroke(),
              ElementsAre(VecPoint{1000, 500, 0}, VecPoint{1500, 750, 0}, VecPoint{2000, 1000, 0}));
}

TEST_F(DragTest, LineDraggedOutOfTheAreaReports130) {
  MdlLines* line = AddLine(Stroke({{0, 0, 0}, {1000, 0, 0}}));
  const std::string before = Document();
  // The shift puts the line's right end at HalfEditSize() + 1000.
  EXPECT_EQ(factory.DragPoint(*line, {kBodyHandle, settings.HalfEditSize(), 0, 0}).code(), 130);
  EXPECT_EQ(factory.DragPoint(*line, {10, 1, 1, 0}).code(), 131) << "no such handle";
  EXPECT_EQ(Document(), before);
}

// One drag of the handle by (dx, dy) and the parameters it must leave. The handles run clockwise
// from 0 at the lower left: 1 is the left side, 3 the top, 5 the right side and 7 the bottom.
struct RectCase {
  int handle;
  int32_t dx, dy;
  ParamRect after;
};

class RectDragTest : public DragTest, public ::testing::WithParamInterface<RectCase> {};

// The side or corner opposite the handle stays. For handle 0 the start corner goes to (1100, 2200)
// while height and width shrink to 2800 and 3900, so the far corner is still at (5000, 5000).
TEST_P(RectDragTest, MovesTheSidesAtTheHandle) {
  const RectCase& c = GetParam();
  MdlRect* rect = AddRect(root, ParamRect{1000, 2000, 3000, 4000, 0});
  DragAndUndo(*rect, {c.handle, c.dx, c.dy, 0});
  EXPECT_EQ(rect->rectParam(), c.after);
}

// Start corner (1000, 2000), height 3000, width 4000.
INSTANTIATE_TEST_SUITE_P(Handles, RectDragTest,
                         ::testing::Values(RectCase{0, 100, 200, {1100, 2200, 2800, 3900, 0}},
                                           RectCase{1, 100, 200, {1100, 2000, 3000, 3900, 0}},
                                           RectCase{2, 100, 200, {1100, 2000, 3200, 3900, 0}},
                                           RectCase{3, 100, 200, {1000, 2000, 3200, 4000, 0}},
                                           RectCase{5, 100, 200, {1000, 2000, 3000, 4100, 0}},
                                           RectCase{6, 100, 200, {1000, 2200, 2800, 4100, 0}},
                                           RectCase{7, 100, 200, {1000, 2200, 2800, 4000, 0}},
                                           RectCase{kBodyHandle, 100, 200, {1100, 2200, 3000, 4000, 0}}));

// 270° is stored as 270 - 360 = -90°.
TEST_F(DragTest, RectRotationHandleSetsTheNormalisedTilt) {
  MdlRect* rect = AddRect(root, ParamRect{0, 0, 1000, 1000, 0});
  DragAndUndo(*rect, {kRotationHandle, 0, 0, 270000});
  EXPECT_EQ(rect->rectParam().tilt, -90000);
}

TEST_F(DragTest, TiltedRectResizesAlongItsOwnAxes) {
  MdlRect* rect = AddRect(root, ParamRect{0, 0, 1000, 2000, 90000});
  // Tilted by 90°, the width runs up the y axis: dragging handle 5 (middle
  // of the far side) up by 500 widens it.
  DragAndUndo(*rect, {5, 0, 500, 0});
  EXPECT_EQ(rect->rectParam(), (ParamRect{0, 0, 1000, 2500, 90000}));
}

TEST_F(DragTest, RectFailuresKeepTheRect) {
  MdlRect* rect = AddRect(root, ParamRect{0, 0, 1000, 1000, 0});
  const std::string before = Document();
  // The width is 1000 and the right side moves left by 1000. A size of zero has its own code,
  // apart from leaving the area (140) and an unknown handle (141).
  EXPECT_EQ(factory.DragPoint(*rect, {5, -1000, 0, 0}).code(), 142) << "width 0";
  EXPECT_EQ(factory.DragPoint(*rect, {5, settings.HalfEditSize(), 0, 0}).code(), 140);
  EXPECT_EQ(factory.DragPoint(*rect, {9, 0, 0, 0}).code(), 141);
  EXPECT_EQ(Document(), before);
}

// The third and fourth parameters are half extents. Moving the right side from 1000 to 1400 with
// the left side fixed at -1000 gives centre 200 and half width 1200.
TEST_F(DragTest, CircleSideMovesByTheDragTheOppositeSideStays) {
  MdlCircle* circle = AddCircle(root, ParamCircle{0, 0, 1000, 2000, 0});
  DragAndUndo(*circle, {5, 400, 0, 0});  // the right side
  EXPECT_EQ(circle->circleParam(), (ParamCircle{200, 0, 1200, 2000, 0}));
  AddCircle(root, ParamCircle{0, 0, 1000, 1000, 0});
  MdlCircle* second = static_cast<MdlCircle*>(root.children()->back().get());
  // The lower left corner of the box goes from (-1000, -1000) to (-800, -800) and the upper right
  // stays at (1000, 1000), hence centre 100 and half extents 900.
  DragAndUndo(*second, {0, 200, 200, 0});  // lower left
  EXPECT_EQ(second->circleParam(), (ParamCircle{100, 100, 900, 900, 0}));
  EXPECT_EQ(factory.DragPoint(*second, {kBodyHandle, 0, settings.HalfEditSize(), 0}).code(), 150);
}

TEST_F(DragTest, ArcHandlesSetStartRadiusAndEnd) {
  MdlArc* arc = AddArc(root, ParamArc{0, 0, 1000, 0, 90000});
  const Line stroke = arc->sourceStrokes().front();
  // The start point (1000, 0) dragged to (0, -1000): start angle -90°.
  DragAndUndo(*arc, {kArcStartHandle, -1000, -1000, 0});
  EXPECT_EQ(arc->arcParam().startAngle, -90000);
  // Read after the start was moved, because the stroke now runs from -90° to 90° and has another
  // middle. The shift is target minus point, here to (0, 2000), whose distance from the centre
  // becomes the radius.
  const VecPoint middle = arc->sourceStrokes().front()[arc->sourceStrokes().front().size() / 2];
  DragAndUndo(*arc, {kArcMiddleHandle, -middle.x, 2000 - middle.y, 0});
  EXPECT_EQ(arc->arcParam().radius, 2000);
  // The end now lies on the new radius, so it is read again. Its target (-2000, 0) is at 180°.
  const VecPoint end = arc->sourceStrokes().front().back();
  DragAndUndo(*arc, {kArcEndHandle, -2000 - end.x, -end.y, 0});
  EXPECT_EQ(arc->arcParam().endAngle, 180000);
  DragAndUndo(*arc, {kBodyHandle, 10, 20, 0});
  EXPECT_EQ(arc->arcParam().centreX, 10);
  EXPECT_EQ(factory.DragPoint(*arc, {3, 1, 1, 0}).code(), 181);
}

TEST_F(DragTest, TextHandlesScaleAndMoveItsParameters) {
  constexpr uint8_t kWestern = 1;
  KxFont font = testing::MakeFontSet(
      kWestern,
      {{testing::CodeIn(kWestern, u'A'), testing::StrokePoints({{{102, 205}, {512, 1023}, {922, 205}}})}});
  auto made = std::make_unique<MdlKxFont>(&settings);
  made->setMarkerFont(&font);
  ParamFont param = made->fontParam();
  param.text = u"AA";
  param.charset = kWestern;
  param.height = 4000;
  param.width = 4000;
  param.spacing = 6000;
  ASSERT_EQ(made->setFontParam(param), ModelResult::Ok);
  MdlKxFont* text = Append(root, std::move(made));
  // Two characters: one spacing of 6000 plus the width 4000 of the last. The left-side drag below
  // relies on this length.
  ASSERT_EQ(text->totalLength(), 10000);

  DragAndUndo(*text, {3, 0, 1000, 0});  // the top side up by a quarter
  EXPECT_EQ(text->fontParam().height, 5000);
  EXPECT_EQ(text->fontParam().width, 4000);
  // Sets the starting parameters again, so that the next drag is not measured from the enlarged
  // text.
  text->setFontParam(param);
  // The length halves from 10000 to 5000, so width and spacing halve too. The position moves by
  // 5000, which keeps the right end in place.
  DragAndUndo(*text, {1, 5000, 0, 0});  // the left side in by half the length
  EXPECT_EQ(text->fontParam().width, 2000);
  EXPECT_EQ(text->fontParam().spacing, 3000);
  EXPECT_EQ(text->fontParam().x, param.x + 5000);
  text->setFontParam(param);
  DragAndUndo(*text, {kRotationHandle, 0, 0, 45000});
  EXPECT_EQ(text->fontParam().tilt, 45000);
  EXPECT_EQ(factory.DragPoint(*text, {kBodyHandle, settings.HalfEditSize() * 2, 0, 0}).code(), 161)
      << "a position outside the area is refused";
}

// The other kinds are changed in place, but here a resized copy takes the group's place among the
// root's children. The copy's address is known only after the drag, so the steps of DragAndUndo
// are written out.
TEST_F(DragTest, GroupIsResizedAsAClone) {
  MdlGroup* group = AddGroup(root, u"g");
  AddLine(*group, Stroke({{0, 0, 0}, {2000, 1000, 0}}));
  const std::string before = Document();
  // Handle 4 is the upper right corner. The box of 2000 by 1000 grows by its own size, which
  // doubles the coordinates from the fixed lower left.
  std::unique_ptr<Command> command = Succeeded(factory.DragPoint(*group, {4, 2000, 1000, 0}));
  ASSERT_EQ(factory.resultObjects().size(), 1u);
  auto* clone = dynamic_cast<MdlGroup*>(factory.resultObjects().front());
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, group);
  EXPECT_EQ(root.children()->front().get(), clone);
  EXPECT_THAT(static_cast<MdlLines&>(*clone->children()->front()).stroke(),
              ElementsAre(VecPoint{0, 0, 0}, VecPoint{4000, 2000, 0}));
  ExpectUndoRedo(*command, before, Document());
  // Undo brings back the original group object itself, not an equal copy.
  EXPECT_EQ(root.children()->front().get(), group);
  // Puts the clone back into the document before it is dragged in its turn.
  command->redo();
  EXPECT_EQ(factory.DragPoint(*clone, {kBodyHandle, settings.HalfEditSize(), 0, 0}).code(), 170);
}

}  // namespace
}  // namespace quillet
