/*
 * Routes each message to the bound handler or, when none is bound, to the log with ClosedResult as
 * the answer; one mutex guards both reading and rebinding the handler.
 */
#include "editor/shell/message_box.h"

#include <mutex>

#include "platform/code_page.h"
#include "platform/log_sink.h"

namespace quillet {
namespace {

std::mutex handlerMutex;
MessageBoxHandler boundHandler;

// Returns a copy, so ShowMessageBox calls it with the mutex released and a handler may itself show
// a box or rebind.
MessageBoxHandler CurrentHandler() {
  std::lock_guard lock(handlerMutex);
  return boundHandler;
}

}  // namespace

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

int ShowMessageBox(std::u16string_view text, MessageKind kind) {
  if (const MessageBoxHandler handler = CurrentHandler()) return handler(text, kind);
  platform::LogLine("[message " + std::to_string(static_cast<int>(kind)) + "] " + platform::Utf16ToUtf8(text));
  return ClosedResult(kind);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  std::lock_guard lock(handlerMutex);
  std::swap(boundHandler, handler);
  return handler;
}

}  // namespace quillet
