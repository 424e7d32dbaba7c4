#pragma once
// A command made of an ordered list of commands, owned by the macro. The
// factory uses it for operations on a selection: one child per object.
#include <cstddef>
#include <memory>
#include <vector>

#include "editor/commands/command.h"

namespace quillet {

class CmdMacro final : public Command {
 public:
  CmdMacro() = default;

  // Takes ownership; the child's change has already been performed. A null
  // child is ignored.
  void append(std::unique_ptr<Command> child);

  // The children's undo, last first.
  void undo() override;
  // The children's redo, in list order.
  void redo() override;

  std::size_t size() const { return children_.size(); }
  bool empty() const { return children_.empty(); }

 private:
  std::vector<std::unique_ptr<Command>> children_;
};

}  // namespace quillet
