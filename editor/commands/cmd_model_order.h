#pragma once
// Moves one object a step up (towards the first child, the top) or down
// (towards the last, the bottom) in its group: the parent's child order
// before and after is the state.
#include <vector>

#include "editor/commands/command_creation.h"
#include "editor/commands/state_command.h"

namespace quillet {

enum class OrderStep { Up, Down };

struct ChildOrderTraits {
  using State = std::vector<Model*>;
  // `object` is the parent group.
  static ModelResult Set(Model& object, const State& order);
};

using CmdModelOrder = StateCommand<ChildOrderTraits>;

// kCodeAlreadyOnTop for the first child moved up, kCodeAlreadyAtBottom for
// the last moved down (nothing changes), kCodeNotFound for an object
// outside any group.
Creation<CmdModelOrder> MoveModelInOrder(Model& object, OrderStep step);

}  // namespace quillet
