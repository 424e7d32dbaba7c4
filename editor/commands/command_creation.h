#pragma once
// What a command's creation hands the factory: the concrete command, so that
// the factory can still ask it what it produced (a clone, a new group, the
// halves of a split line), or the failure code. CommandOutcome is the
// type-erased form the controller receives.
#include <cassert>
#include <memory>
#include <utility>

#include "editor/commands/command_outcome.h"

namespace quillet {

template <typename Cmd>
class Creation {
 public:
  static Creation Success(std::unique_ptr<Cmd> command) {
    assert(command != nullptr);
    return Creation(std::move(command), kCodeSuccess);
  }
  static Creation Failure(uint8_t code) {
    assert(code != kCodeSuccess);
    return Creation(nullptr, code);
  }

  bool succeeded() const { return command_ != nullptr; }
  uint8_t code() const { return code_; }
  Cmd& command() const { return *command_; }

  CommandOutcome Outcome() && {
    if (!command_) return CommandOutcome::Failure(code_);
    return CommandOutcome::Success(std::move(command_));
  }

 private:
  Creation(std::unique_ptr<Cmd> command, uint8_t code) : command_(std::move(command)), code_(code) {}

  std::unique_ptr<Cmd> command_;
  uint8_t code_;
};

}  // namespace quillet
