/*
 * Turns mouse gestures into selections, point moves and transformations of the selected objects. A
 * left press decides what the gesture will do: drag the selected point, grab a frame handle or
 * pick something new. Drag only draws previews; Release computes the offset again and has the
 * controller make the change. Both measure from pressPoint_ and do nothing unless context_.press
 * is in progress. After a redraw, SelectionRedrawn rebuilds the frame that the next gesture works
 * on.
 */
#include "editor/editing/tools/arrow_tool.h"

#include "editor/editing/director_busy.h"
#include "editor/editing/logo_controller.h"
#include "editor/editing/tools/frame_drag_command.h"
#include "editor/editing/tools/selection_pick.h"
#include "editor/model/units.h"

namespace quillet {
namespace {

constexpr int kDefaultCursor = -1;

}  // namespace

// --- press ---

void ArrowTool::Press(MouseButton button, InputModifiers modifiers, PixelPoint at, const VecPoint& click) {
  LogoController& controller = context_.controller;
  if (button == MouseButton::Right) {
    PopUpMenu(at, click, modifiers.ctrl);
    return;
  }
  if (button != MouseButton::Left) return;
  controller.SetClickStage(0);
  // The factory's points are shared with the drawing tools, so a shape entered only in part is
  // dropped here.
  controller.factory().ClearPoints();
  context_.press.click = at;
  pressPoint_ = click;
  // The order of the three checks matters. The selected point wins over a handle, and a handle
  // over a new pick; picking first could replace the very selection the user wants to drag.
  if (StartsPointDrag(click)) {
    controller.SetHoverCursor(kDefaultCursor);
    return;
  }
  if (GrabsHandle(modifiers, click)) return;
  // The tolerance is set in pixels and converted to a model length, so the reach of a click
  // follows the current view scale.
  PickAt(controller, click, context_.ModelLength(kHitPixels), modifiers.ctrl);
  controller.SetHoverCursor(kDefaultCursor);
  controller.Refresh();
}

void ArrowTool::PopUpMenu(PixelPoint at, const VecPoint& click, bool add) {
  LogoController& controller = context_.controller;
  // Picks before opening the menu, so that its commands apply to what lies under the mouse.
  const Pick pick = PickAt(controller, click, context_.ModelLength(kHitPixels), add);
  controller.Refresh();
  // The press ends before a menu opens; otherwise later mouse moves could still be taken for a
  // drag.
  context_.press.inProgress = false;
  GuiFeedback& director = context_.director;
  switch (pick.result) {
    case PickResult::Point:
      director.SetPointAttributeCaptions(pick.endPoint);
      director.PopUpPointMenu(at.x, at.y);
      break;
    case PickResult::Object: director.PopUpObjectMenu(at.x, at.y); break;
    case PickResult::Nothing: director.PopUpEmptyMenu(at.x, at.y); break;
  }
}

bool ArrowTool::StartsPointDrag(const VecPoint& click) const {
  const LogoController& controller = context_.controller;
  const Model* line = controller.selectedLine();
  if (!line) return false;
  const std::optional<VecPoint> point = line->pointAt(controller.selectedPointIndex());
  return point && WithinTolerance(*point, click, context_.ModelLength(kPickPixels));
}

int ArrowTool::HandleKindAt(InputModifiers modifiers, const VecPoint& position) const {
  const std::vector<Model*>& selection = context_.controller.selection();
  // Handles are offered for a single object only; with none or several selected the answer is
  // kNoHandle.
  if (selection.size() != 1) return kNoHandle;
  const int handle = selection.front()->handleAt(position, context_.ModelLength(kPickPixels));
  if (handle < 0) return kNoHandle;
  return handle == 6 && modifiers.shift ? kProportionalHandle : handle;
}

bool ArrowTool::GrabsHandle(InputModifiers modifiers, const VecPoint& click) {
  const int kind = HandleKindAt(modifiers, click);
  if (kind == kNoHandle) return false;
  frame_.SetKind(kind);
  LogoController& controller = context_.controller;
  // Sets the same objects again, this time without a point. A point still selected would make Drag
  // and Release move it instead of the frame.
  controller.SetSelection(controller.selection());
  return true;
}

// --- moves ---

DragOffset ArrowTool::OffsetTo(const VecPoint& position) const {
  return {position.x - pressPoint_.x, position.y - pressPoint_.y};
}

// Moves the point by the mouse's offset from the press, not to the mouse itself, so it does not
// jump when grabbed slightly off centre. Without snapping, a point at (100, 50) pressed at (103,
// 51) and dragged to (133, 51) lands on (130, 50). The additions saturate rather than overflow at
// the ends of the coordinate range.
std::optional<VecPoint> ArrowTool::DraggedPoint(const VecPoint& position) const {
  const LogoController& controller = context_.controller;
  const Model* line = controller.selectedLine();
  if (!line) return std::nullopt;
  const std::optional<VecPoint> point = line->pointAt(controller.selectedPointIndex());
  if (!point) return std::nullopt;
  const DragOffset offset = context_.snapping.SnapDrag(*point, OffsetTo(position));
  return VecPoint{AddSaturating(point->x, offset.dx), AddSaturating(point->y, offset.dy), point->attribute};
}

void ArrowTool::Drag(PixelPoint at, const VecPoint& position) {
  const PressState& press = context_.press;
  if (!press.inProgress) return;
  if (context_.controller.selection().empty()) {
    if (press.IsDragTo(at)) {
      context_.preview.Show(context_.viewer(), RubberRectangle(press.click, at));
    } else {
      // Moving back to within the click distance takes the rectangle away again, matching Release,
      // which then treats the gesture as a click.
      context_.preview.Hide(context_.viewer());
    }
    return;
  }
  if (std::optional<VecPoint> point = DraggedPoint(position)) {
    context_.preview.Show(context_.viewer(), RubberPointMarker(context_.ToPixel(*point)));
    return;
  }
  if (frame_.kind() != kNoHandle) ShowFrameDrag(position);
}

void ArrowTool::ShowFrameDrag(const VecPoint& position) {
  // The same DragFrame call as in TransformSelection, with the same snapping, so the preview shows
  // what the release will apply.
  const FrameDrag drag = DragFrame(frame_, OffsetTo(position), context_.snapping);
  if (frame_.arcMode()) {
    const ArcPoints& arc = drag.arc;
    frameBand_.Show(context_.viewer(), RubberArc(context_.ToPixel(arc.centre), context_.ToPixel(arc.start),
                                                 context_.ToPixel(arc.end)));
    return;
  }
  frameBand_.Show(context_.viewer(), frame_.BandOf(drag.box, context_.transform()));
}

void ArrowTool::ShowFrameAtRest() {
  if (std::optional<RubberBand> rest = frame_.RestBand(context_.transform())) {
    frameBand_.Show(context_.viewer(), *rest);
  } else {
    frameBand_.Hide(context_.viewer());
  }
}

void ArrowTool::Hover(InputModifiers modifiers, const VecPoint& position) {
  const int kind = HandleKindAt(modifiers, position);
  // Prepares the frame for the next press. With no object or several selected, the frame keeps the
  // kind it already has.
  if (context_.controller.selection().size() == 1) frame_.SetKind(kind);
  context_.controller.SetHoverCursor(kind == kNoHandle ? kDefaultCursor : kind);
}

// --- release ---

void ArrowTool::Release(PixelPoint at, const VecPoint& position) {
  PressState& press = context_.press;
  if (!press.inProgress) return;
  press.inProgress = false;
  if (!press.IsDragTo(at)) {
    // A click: whatever a slight wobble previewed goes.
    context_.preview.Hide(context_.viewer());
    ShowFrameAtRest();
    return;
  }
  LogoController& controller = context_.controller;
  // A selected point takes precedence over the frame, as it does in Drag. An empty selection means
  // that a rectangle was drawn.
  if (const std::optional<VecPoint> moved = DraggedPoint(position)) {
    MovePoint(*moved);
  } else if (controller.selection().empty()) {
    SelectInRectangle(position);
  } else {
    TransformSelection(position);
  }
  controller.Refresh();
}

void ArrowTool::MovePoint(const VecPoint& moved) {
  LogoController& controller = context_.controller;
  const int index = controller.selectedPointIndex();
  // Release calls this only after DraggedPoint has found a selected line, so the pointer is not
  // null here. A point that snapped back to its old place makes no command.
  if (controller.selectedLine()->pointAt(index) == moved) return;
  controller.MovePoint(index, moved.x, moved.y, moved.attribute);
}

void ArrowTool::SelectInRectangle(const VecPoint& position) {
  LogoController& controller = context_.controller;
  std::vector<Model*> covered;
  // Only the root's direct children are tested, so a group is selected as a whole. If none is
  // covered, the selection becomes empty.
  for (const auto& child : *controller.root().children()) {
    if (child->hitTestRect(pressPoint_, position)) covered.push_back(child.get());
  }
  controller.SetSelection(covered);
}

void ArrowTool::TransformSelection(const VecPoint& position) {
  const FrameDrag drag = DragFrame(frame_, OffsetTo(position), context_.snapping);
  if (!drag.changed) return;
  LogoController& controller = context_.controller;
  // A copy, so the command's input does not depend on the controller's list while Execute runs.
  // Release does the refresh afterwards.
  const std::vector<Model*> selection = controller.selection();
  bool done = false;
  {
    DirectorBusy busy(context_.director);
    done = controller.Execute(FrameDragCommand(controller.factory(), selection, frame_, drag));
  }
  if (done) controller.SetSelection(controller.factory().resultObjects());
}

// --- redraw ---

void ArrowTool::SelectionRedrawn() {
  frame_.Rebuild(context_.controller.selection());
  // The area has been cleared, so the old band is no longer on the screen. It is forgotten rather
  // than hidden, and the new one is drawn from the rebuilt frame.
  frameBand_.Forget();
  ShowFrameAtRest();
}

}  // namespace quillet
