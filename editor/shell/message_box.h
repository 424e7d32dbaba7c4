#pragma once
// The one way the editor shows a message or asks a question. The program
// binds the handler to its dialog; tests bind a recorder that scripts answers.
#include <functional>
#include <string_view>

namespace quillet {

enum class MessageKind {
  Error = 0,
  Warning = 1,
  Information = 2,
  YesNo = 3,        // question with Yes and No
  YesNoCancel = 4,  // question with Yes, No and Cancel
};

// The dialog results the message box returns.
inline constexpr int kResultOk = 1;
inline constexpr int kResultCancel = 2;
inline constexpr int kResultYes = 6;
inline constexpr int kResultNo = 7;

// The result of a box closed without a button: OK for the three notices,
// No for a Yes/No question, Cancel for a Yes/No/Cancel question.
int ClosedResult(MessageKind kind);

using MessageBoxHandler = std::function<int(std::u16string_view text, MessageKind kind)>;

// Shows `text`; returns the result of the button chosen. Without a bound
// handler the text goes to the log and the box counts as closed.
int ShowMessageBox(std::u16string_view text, MessageKind kind);

// Binds the handler and returns the one bound before (empty for none).
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

}  // namespace quillet
