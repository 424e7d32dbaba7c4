/*
 * Maps each kind of message box to the answer that counts when the user gives none.
 */
#include "editor/editing/message_kind.h"

namespace quillet {

int ClosedResult(MessageKind kind) {
  switch (kind) {
    case MessageKind::YesNo: return kResultNo;
    case MessageKind::YesNoCancel: return kResultCancel;
    case MessageKind::Error:
    case MessageKind::Warning:
    case MessageKind::Information: break;
  }
  return kResultOk;
}

}  // namespace quillet
