// The keys of the drawing area: the arrow keys nudge the selection, Delete
// deletes it, Ctrl with C, X, V, Z and Y copies, cuts, pastes, undoes and
// redoes, and letting go of Shift ends the point tools' continuous mode.
#include "editor/editing/logo_controller.h"
#include "editor/editing/tools/editing_tools.h"
#include "editor/editing/tools/key_codes.h"
#include "editor/texts/resource_data.h"

namespace quillet {
namespace {

// One press of an arrow key moves the selection this far, µm.
constexpr int32_t kNudge = 100;

struct Nudge {
  int key;
  int32_t dx;
  int32_t dy;
};
constexpr Nudge kNudges[] = {
    {kKeyLeft, -kNudge, 0}, {kKeyRight, kNudge, 0}, {kKeyUp, 0, kNudge}, {kKeyDown, 0, -kNudge}};

}  // namespace

bool EditingTools::MovesSelection(int key) {
  for (const Nudge& nudge : kNudges) {
    if (nudge.key != key) continue;
    context_.controller.MoveSelection(nudge.dx, nudge.dy);
    return true;
  }
  return false;
}

bool EditingTools::ShortCut(int key, InputModifiers /*modifiers*/) {
  GuiFeedback& director = context_.director;
  const bool paneFocused = director.IsEditPaneFocused();
  if (paneFocused && MovesSelection(key)) return true;
  if (key != kKeyDelete) return false;
  const PanelFocus panel = director.PropertyPanelFocus();
  if (paneFocused || panel == PanelFocus::ObjectList) {
    context_.controller.DeleteSelection();
    return true;
  }
  if (panel == PanelFocus::GroupMemberList) {
    director.ShowMessage(Text(TextId::ToolCannotDeleteGroupMember), MessageKind::Information);
    return true;
  }
  return false;
}

void EditingTools::KeyDown(int key, InputModifiers modifiers) {
  GuiFeedback& director = context_.director;
  if (!modifiers.ctrl) return;
  if (!director.IsEditPaneFocused() && director.PropertyPanelFocus() != PanelFocus::ObjectList) return;
  LogoController& controller = context_.controller;
  switch (key) {
    case LetterKey('C'): controller.Copy(); break;
    case LetterKey('X'): controller.Cut(); break;
    case LetterKey('V'): controller.Paste(); break;
    case LetterKey('Z'): controller.Undo(); break;
    case LetterKey('Y'): controller.Redo(); break;
    default: break;
  }
}

void EditingTools::KeyUp(int key, InputModifiers /*modifiers*/) {
  if (key != kKeyShift || !context_.director.IsEditPaneFocused()) return;
  const uint8_t mode = context_.controller.toolMode();
  if (mode == kDeletePointMode || mode == kAddPointMode) context_.director.SetToolMode(0);
}

}  // namespace quillet
