#pragma once
// The old/new-state pattern: a command that keeps one object and a copy of
// a piece of its state before and after the change (a stroke, a parameter
// block, a name, a child order). Undo applies the old state, redo the new
// one, each through the object's own setter as the traits name it.
//
// Traits provide:
//   using State = ...;
//   static ModelResult Set(Model& object, const State& state);
#include <memory>
#include <utility>

#include "editor/commands/command.h"
#include "editor/commands/command_creation.h"
#include "editor/model/model.h"

namespace quillet {

template <typename Traits>
class StateCommand final : public Command {
 public:
  using State = typename Traits::State;

  StateCommand(Model& object, State before, State after)
      : object_(object), before_(std::move(before)), after_(std::move(after)) {}

  // Applies `after`. When the object answers anything but Ok, `before` is
  // applied again, so the document is unchanged, and the failure is
  // translate(answer).
  template <typename Translate>
  static Creation<StateCommand> Perform(Model& object, State before, State after, Translate&& translate) {
    const ModelResult answer = Traits::Set(object, after);
    if (answer != ModelResult::Ok) {
      Traits::Set(object, before);
      return Creation<StateCommand>::Failure(translate(answer));
    }
    return Creation<StateCommand>::Success(
        std::make_unique<StateCommand>(object, std::move(before), std::move(after)));
  }

  void undo() override { Traits::Set(object_, before_); }
  void redo() override { Traits::Set(object_, after_); }

  Model& object() const { return object_; }
  const State& before() const { return before_; }
  const State& after() const { return after_; }

 private:
  Model& object_;
  State before_;
  State after_;
};

}  // namespace quillet
