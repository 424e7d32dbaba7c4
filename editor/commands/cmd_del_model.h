#pragma once
// Deletes one object from its group. While the deletion is in force the
// command owns the object; the factory builds one per selected object.
#include <memory>

#include "editor/commands/command.h"
#include "editor/commands/command_creation.h"
#include "editor/model/mdl_group.h"

namespace quillet {

class CmdDelModel final : public Command {
 public:
  // kCodeNotInParent when the object has no parent or its parent does not
  // list it.
  static Creation<CmdDelModel> Perform(Model& object);

  // Inserts the object again at its former index.
  void undo() override;
  // Removes it again; the command owns it.
  void redo() override;

 private:
  CmdDelModel(MdlGroup& parent, Model& object, RemovedChild removed);

  MdlGroup& parent_;
  Model& object_;
  int index_;
  std::unique_ptr<Model> outside_;
};

}  // namespace quillet
