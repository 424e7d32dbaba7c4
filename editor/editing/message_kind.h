#pragma once
// The kinds of message box the director shows (GuiDirector::ShowMessage)
// and the results its buttons give.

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

}  // namespace quillet
