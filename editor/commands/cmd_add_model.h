#pragma once
// Adds a new object to a group: a drawn object, a pasted clone, an imported
// file. While the addition is undone the command owns the object.
#include <memory>

#include "editor/commands/command.h"
#include "editor/commands/command_creation.h"
#include "editor/model/mdl_group.h"

namespace quillet {

class CmdAddModel final : public Command {
 public:
  // Inserts `object` into `parent` before the child at `index` (-1 appends).
  static Creation<CmdAddModel> Perform(MdlGroup& parent, std::unique_ptr<Model> object, int index = -1);

  // Removes the object again; the command owns it.
  void undo() override;
  // Inserts it again at the same index.
  void redo() override;

  Model& object() const { return object_; }

 private:
  CmdAddModel(MdlGroup& parent, Model& object, int index);

  MdlGroup& parent_;
  Model& object_;
  int index_;
  std::unique_ptr<Model> outside_;
};

}  // namespace quillet
