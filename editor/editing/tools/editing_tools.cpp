/*
 * Turns each mouse event into a model point and hands it to a tool picked by the controller's tool
 * mode: 0 goes to the arrow, the drawing modes to the drawing tools, and a left click in another
 * mode to the line tools. The tools share one context, whose press state links the events: a press
 * opens it, moves keep its previous position current, and Alt or Ctrl hold later points to its
 * click.
 */
#include "editor/editing/tools/editing_tools.h"

#include "editor/editing/logo_controller.h"

namespace quillet {

EditingTools::EditingTools(GuiFeedback& director, LogoController& controller)
    : context_(director, controller), arrow_(context_), drawing_(context_), lines_(context_) {}

PixelPoint EditingTools::Constrained(InputModifiers modifiers, PixelPoint at) const {
  const PressState& press = context_.press;
  if (!press.inProgress) return at;
  if (modifiers.alt) at.y = press.click.y;
  if (modifiers.ctrl) at.x = press.click.x;
  return at;
}

void EditingTools::MouseDown(MouseButton button, InputModifiers modifiers, PixelPoint at) {
  LogoController& controller = context_.controller;
  controller.SetShiftHeld(modifiers.shift);
  // Runs before inProgress is set below, so a first press passes unchanged, while a click made
  // with a press still in progress can be aligned with the last one.
  at = Constrained(modifiers, at);
  context_.press.inProgress = true;
  context_.snapping.SetEditSize(context_.transform().editSize());
  const VecPoint click = context_.ToModel(at);
  if (!context_.director.IsEditPaneFocused()) {
    context_.director.FocusEditPane();
    // Taken back so that Alt and Ctrl do not align later points on account of a press that only
    // moved the focus.
    context_.press.inProgress = false;
    return;
  }
  const uint8_t mode = controller.toolMode();
  if (mode == 0) {
    arrow_.Press(button, modifiers, at, click);
  } else if (IsDrawingMode(mode)) {
    drawing_.Press(mode, button, at, click);
  } else if (button == MouseButton::Left) {
    lines_.Click(mode, click);
  }
}

void EditingTools::MouseMove(InputModifiers modifiers, PixelPoint at) {
  PressState& press = context_.press;
  if (press.previousReset()) {
    press.previous = at;
    return;
  }
  const PixelPoint constrained = Constrained(modifiers, at);
  const VecPoint position = context_.ToModel(constrained);
  GuiFeedback& director = context_.director;
  director.ShowCursorPosition(position.x, position.y);
  if (director.IsEditPaneFocused()) {
    const uint8_t mode = context_.controller.toolMode();
    if (mode == 0 && modifiers.leftButton) {
      arrow_.Drag(constrained, position);
    } else if (mode == 0) {
      arrow_.Hover(modifiers, position);
    } else if (IsDrawingMode(mode)) {
      drawing_.Preview(mode, constrained);
    }
  }
  // The raw position is kept, not the one Alt or Ctrl has constrained.
  press.previous = at;
}

void EditingTools::MouseUp(MouseButton button, InputModifiers modifiers, PixelPoint at) {
  if (button != MouseButton::Left || !context_.director.IsEditPaneFocused()) return;
  PressState& press = context_.press;
  if (press.previousReset()) {
    press.previous = at;
    return;
  }
  if (context_.controller.toolMode() != 0) return;
  const PixelPoint constrained = Constrained(modifiers, at);
  arrow_.Release(constrained, context_.ToModel(constrained));
}

void EditingTools::SelectionRedrawn() {
  context_.preview.Forget();
  arrow_.SelectionRedrawn();
}

void EditingTools::HidePreview() { context_.preview.Hide(context_.viewer()); }

void EditingTools::ResetDragAnchors() { context_.press.previous = {-1, -1}; }

}  // namespace quillet
