#pragma once
// Builds the macro of an operation on a selection, one child per object,
// each child performed as it is created. The first child that fails rolls
// the children created so far back (macro undo, last first) and destroys
// them, so the document is as before and only the failure code remains.
#include <memory>
#include <utility>

#include "editor/commands/cmd_macro.h"
#include "editor/commands/command_outcome.h"

namespace quillet {

class MacroBuilder {
 public:
  MacroBuilder();

  // Takes the result of one child's creation. Gives false once a child has
  // failed: the caller must stop creating children then. A successful child
  // handed in after a failure is undone and dropped at once.
  bool Add(CommandOutcome child);

  bool failed() const { return !macro_; }

  // The macro (also when it has no children), or the first failure's code.
  CommandOutcome Finish() &&;

 private:
  void RollBack();

  std::unique_ptr<CmdMacro> macro_;
  uint8_t failureCode_ = kCodeSuccess;
};

// Runs `createChild(item)` for each item in order, stopping at the first
// failure; returns the macro or the failure code as MacroBuilder does.
template <typename Items, typename CreateChild>
CommandOutcome BuildMacro(const Items& items, CreateChild&& createChild) {
  MacroBuilder builder;
  for (const auto& item : items) {
    if (!builder.Add(createChild(item))) break;
  }
  return std::move(builder).Finish();
}

}  // namespace quillet
