#pragma once
// A stand-in for a document change: it adds a step to a shared value when
// performed or redone and takes it off when undone, logging each call and
// its own destruction, so tests can see order, state and ownership.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/commands/command.h"
#include "editor/commands/command_outcome.h"

namespace quillet::testing {

struct FakeDocument {
  int value = 0;
  std::vector<std::string> calls;      // "do a", "undo a", "redo a"
  std::vector<std::string> destroyed;  // names, in destruction order
};

class FakeCommand final : public Command {
 public:
  // Performs the change at once, as the factory does while creating.
  FakeCommand(FakeDocument& document, std::string name, int step)
      : document_(document), name_(std::move(name)), step_(step) {
    Apply(step_, "do ");
  }
  ~FakeCommand() override { document_.destroyed.push_back(name_); }

  void undo() override { Apply(-step_, "undo "); }
  void redo() override { Apply(step_, "redo "); }

 private:
  void Apply(int delta, const std::string& verb) {
    document_.value += delta;
    document_.calls.push_back(verb + name_);
  }

  FakeDocument& document_;
  std::string name_;
  int step_;
};

// A successful creation of a FakeCommand.
inline CommandOutcome PerformFake(FakeDocument& document, std::string name, int step = 1) {
  return CommandOutcome::Success(std::make_unique<FakeCommand>(document, std::move(name), step));
}

}  // namespace quillet::testing
