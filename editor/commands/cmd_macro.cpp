/*
 * Replays a list of commands, last first on undo because a later change may build on an earlier
 * one.
 */
#include "editor/commands/cmd_macro.h"

namespace quillet {

void CmdMacro::append(std::unique_ptr<Command> child) {
  if (child) children_.push_back(std::move(child));
}

void CmdMacro::undo() {
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) (*child)->undo();
}

void CmdMacro::redo() {
  for (const auto& child : children_) child->redo();
}

}  // namespace quillet
