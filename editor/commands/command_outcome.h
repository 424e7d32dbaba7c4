#pragma once
// What every creation function of the factory hands back: on success the
// command, whose change is already in the document and which is ready for
// undo; on failure no command, the document unchanged, and a one-byte code
// naming the failure (its message is in failure_messages.h).
#include <cstdint>
#include <memory>

#include "editor/commands/command.h"

namespace quillet {

inline constexpr uint8_t kCodeSuccess = 1;

class CommandOutcome {
 public:
  // `command` must not be null: a creation that made no command failed.
  static CommandOutcome Success(std::unique_ptr<Command> command);
  static CommandOutcome Failure(uint8_t code);

  bool succeeded() const { return command_ != nullptr; }
  // kCodeSuccess when a command came back, the failure code otherwise.
  uint8_t code() const { return code_; }
  // Hands the command over; the outcome keeps its code.
  std::unique_ptr<Command> TakeCommand() { return std::move(command_); }

 private:
  CommandOutcome(std::unique_ptr<Command> command, uint8_t code);

  std::unique_ptr<Command> command_;
  uint8_t code_;
};

}  // namespace quillet
