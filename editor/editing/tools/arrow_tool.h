#pragma once
// The arrow tool (tool mode 0): picking and rubber-band selection, the
// selection frame with its handles (move, resize, turn), dragging the
// selected point, and the pop-up menus of the right button.
#include "editor/editing/gui_feedback.h"
#include "editor/editing/tools/selection_frame.h"
#include "editor/editing/tools/tool_context.h"

namespace quillet {

class ArrowTool {
 public:
  explicit ArrowTool(ToolContext& context) : context_(context) {}

  void Press(MouseButton button, InputModifiers modifiers, PixelPoint at, const VecPoint& click);
  // The mouse moves with the left button held.
  void Drag(PixelPoint at, const VecPoint& position);
  // The mouse moves without a button: the cursor shows the handle under it.
  void Hover(InputModifiers modifiers, const VecPoint& position);
  void Release(PixelPoint at, const VecPoint& position);

  // The drawing area was cleared and the document drawn: the frame is
  // rebuilt from the selection and drawn at rest.
  void SelectionRedrawn();

 private:
  void PopUpMenu(PixelPoint at, const VecPoint& click, bool add);
  bool StartsPointDrag(const VecPoint& click) const;
  bool GrabsHandle(InputModifiers modifiers, const VecPoint& click);
  // The handle of the single selected object at `position` as the frame
  // holds it (Shift turns handle 6 into the proportional one), or kNoHandle.
  int HandleKindAt(InputModifiers modifiers, const VecPoint& position) const;
  DragOffset OffsetTo(const VecPoint& position) const;
  // The selected point moved by the drag to `position` (snapped).
  std::optional<VecPoint> DraggedPoint(const VecPoint& position) const;
  void ShowFrameDrag(const VecPoint& position);
  void ShowFrameAtRest();
  // Records the selected point's move to `moved`, unless it stayed.
  void MovePoint(const VecPoint& moved);
  void SelectInRectangle(const VecPoint& position);
  void TransformSelection(const VecPoint& position);

  ToolContext& context_;
  SelectionFrame frame_;
  // The frame as drawn: at rest, or as the drag changes it.
  PreviewBand frameBand_;
  VecPoint pressPoint_;
};

}  // namespace quillet
