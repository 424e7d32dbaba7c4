#pragma once
// The drawing area's mouse and keyboard, as the director hands them over:
// the steps every press shares (Shift remembered for the return to the
// arrow tool, Alt and Ctrl keeping a new point level with or plumb below the
// last click, a first click into an unfocused pane only focusing it), the
// cursor position in the status bar, and the hand-over to the tool of the
// current mode. The keys move, delete, copy and paste the selection and undo.
#include <cstdint>

#include "editor/editing/tools/arrow_tool.h"
#include "editor/editing/tools/drawing_tools.h"
#include "editor/editing/tools/line_tools.h"
#include "editor/editing/tools/tool_context.h"

namespace quillet {

class EditingTools {
 public:
  EditingTools(GuiFeedback& director, LogoController& controller);

  void MouseDown(MouseButton button, InputModifiers modifiers, PixelPoint at);
  void MouseMove(InputModifiers modifiers, PixelPoint at);
  void MouseUp(MouseButton button, InputModifiers modifiers, PixelPoint at);
  // True when the key was taken.
  bool ShortCut(int key, InputModifiers modifiers);
  void KeyDown(int key, InputModifiers modifiers);
  void KeyUp(int key, InputModifiers modifiers);

  // The drawing area was cleared and the document drawn again.
  void SelectionRedrawn();
  // A new tool mode: the last tool's rubber shape goes.
  void HidePreview();
  // After loading a file: the next move or release only takes its position.
  void ResetDragAnchors();

  Snapping& snapping() { return context_.snapping; }

 private:
  // Alt keeps the last click's Y, Ctrl its X, while a press is in progress.
  PixelPoint Constrained(InputModifiers modifiers, PixelPoint at) const;
  bool MovesSelection(int key);

  ToolContext context_;
  ArrowTool arrow_;
  DrawingTools drawing_;
  LineTools lines_;
};

}  // namespace quillet
