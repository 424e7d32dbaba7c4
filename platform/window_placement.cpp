/*
 * Centres a dialog on the main form and then shifts it against the screen's edges, without ever
 * changing its size.
 */
#include "platform/window_placement.h"

#include <algorithm>

namespace platform {

Rect PlaceDialog(const Rect& dialog, const Rect& mainForm, const Rect& screen) {
  Rect placed = dialog;
  placed.left = mainForm.left + (mainForm.width - dialog.width) / 2;
  placed.top = mainForm.top + (mainForm.height - dialog.height) / 2;
  placed.left -= std::max(0, placed.right() - screen.right());
  // Coming after the right-hand shift, this keeps the left edge visible when the dialog is wider
  // than the screen.
  placed.left = std::max(placed.left, screen.left);
  placed.top -= std::max(0, placed.bottom() - (screen.bottom() - kBottomGap));
  return placed;
}

}  // namespace platform
