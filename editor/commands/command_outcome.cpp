/*
 * Builds the two valid forms of an outcome, a command with kCodeSuccess or no command with another
 * code; the asserts check this in debug builds only.
 */
#include "editor/commands/command_outcome.h"

#include <cassert>

namespace quillet {

CommandOutcome::CommandOutcome(std::unique_ptr<Command> command, uint8_t code)
    : command_(std::move(command)), code_(code) {}

CommandOutcome CommandOutcome::Success(std::unique_ptr<Command> command) {
  assert(command != nullptr);
  return CommandOutcome(std::move(command), kCodeSuccess);
}

CommandOutcome CommandOutcome::Failure(uint8_t code) {
  assert(code != kCodeSuccess);
  return CommandOutcome(nullptr, code);
}

}  // namespace quillet
