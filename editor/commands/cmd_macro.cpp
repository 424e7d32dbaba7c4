#include "editor/commands/cmd_macro.h"

#include <ranges>

namespace quillet {

void CmdMacro::append(std::unique_ptr<Command> child) {
  if (child) children_.push_back(std::move(child));
}

void CmdMacro::undo() {
  for (const auto& child : std::views::reverse(children_)) child->undo();
}

void CmdMacro::redo() {
  for (const auto& child : children_) child->redo();
}

}  // namespace quillet
