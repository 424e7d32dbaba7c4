#pragma once
// Binds ShowMessageBox to a recorder for one test: every message shown is
// kept with its kind, and questions get the answers scripted beforehand
// (the closed-box result once the script runs out).
#include <deque>
#include <string>
#include <vector>

#include "editor/shell/message_box.h"

namespace quillet::testing {

class MessageBoxRecorder {
 public:
  struct Shown {
    std::u16string text;
    MessageKind kind;
  };

  MessageBoxRecorder()
      : previous_(SetMessageBoxHandler([this](std::u16string_view text, MessageKind kind) {
          shown_.push_back({std::u16string(text), kind});
          if (answers_.empty()) return ClosedResult(kind);
          const int answer = answers_.front();
          answers_.pop_front();
          return answer;
        })) {}
  ~MessageBoxRecorder() { SetMessageBoxHandler(previous_); }
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  void Answer(int result) { answers_.push_back(result); }
  const std::vector<Shown>& shown() const { return shown_; }

 private:
  std::vector<Shown> shown_;
  std::deque<int> answers_;
  MessageBoxHandler previous_;
};

}  // namespace quillet::testing
