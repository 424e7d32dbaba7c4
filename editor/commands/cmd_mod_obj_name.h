#pragma once
// Renaming an object: the name before and after is the state.
#include <cstddef>
#include <string>

#include "editor/commands/command_creation.h"
#include "editor/commands/state_command.h"

namespace quillet {

inline constexpr std::size_t kMaxObjectName = 20;  // UTF-16 code units

struct NameTraits {
  using State = std::u16string;
  static ModelResult Set(Model& object, const State& name);
};

using CmdModObjName = StateCommand<NameTraits>;

// kCodeNameTooLong for a name longer than kMaxObjectName; the old name stays.
Creation<CmdModObjName> RenameModel(Model& object, std::u16string name);

}  // namespace quillet
