/*
 * Translates Qt key numbers by range where the numbering runs in step, and by a switch for the
 * rest.
 */
#include "editor/shell/desktop/virtual_keys.h"

#include <Qt>

namespace quillet {

int VirtualKeyOf(int qtKey) {
  // Qt numbers these keys by their ASCII codes, as virtual keys do: Key_A is 0x41 in both.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
  // Key_F3 gives kKeyF1 + 2.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return kKeyF1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Shift: return kKeyShift;
    case Qt::Key_Control: return kKeyControl;
    case Qt::Key_Alt: return kKeyAlt;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Delete: return kKeyDelete;
    default: return 0;
  }
}

}  // namespace quillet
