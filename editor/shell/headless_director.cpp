/*
 * Answers a flow's messages without a window. Questions are settled first and never reach the
 * sink; other messages do, and errors and warnings also leave a mark that the caller collects
 * afterwards through TakeFailure.
 */
#include "editor/shell/headless_director.h"

#include <utility>

#include "platform/code_page.h"

namespace quillet {

HeadlessDirector::HeadlessDirector(LogoController& controller, bool answerYes, MessageSink sink)
    : GuiDirector(controller), answerYes_(answerYes), sink_(std::move(sink)) {}

// Reading clears the mark, but lastFailure_ keeps its text.
bool HeadlessDirector::TakeFailure() { return std::exchange(failed_, false); }

int HeadlessDirector::ShowMessage(std::u16string_view text, MessageKind kind) {
  const std::string utf8 = platform::Utf16ToUtf8(text);
  const bool question = kind == MessageKind::YesNo || kind == MessageKind::YesNoCancel;
  if (question) {
    if (!answerYes_) throw UnansweredQuestion(utf8);
    return kResultYes;
  }
  if (kind == MessageKind::Error || kind == MessageKind::Warning) {
    failed_ = true;
    lastFailure_ = utf8;
  }
  // The sink may be empty; calling an empty std::function would throw.
  if (sink_) sink_(utf8, kind);
  return kResultOk;
}

}  // namespace quillet
