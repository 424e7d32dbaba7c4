#pragma once
// Dissolves one group: its children take its place in its parent, in their
// order. While the ungrouping is in force the command owns the (empty)
// group.
#include <memory>
#include <vector>

#include "editor/commands/command.h"
#include "editor/commands/command_creation.h"
#include "editor/model/mdl_group.h"

namespace quillet {

class CmdUnGroup final : public Command {
 public:
  // kCodeNotAGroup for any other kind, kCodeNotFound for a group without a
  // parent (the root).
  static Creation<CmdUnGroup> Perform(Model& object);

  // The children go back into the group, the group back to its index.
  void undo() override;
  // The children take the group's place again.
  void redo() override;

  const std::vector<Model*>& members() const { return members_; }

 private:
  CmdUnGroup(MdlGroup& parent, MdlGroup& group);
  void Dissolve();

  MdlGroup& parent_;
  MdlGroup& group_;
  int index_;
  std::vector<Model*> members_;
  std::unique_ptr<Model> outside_;  // the group while it is dissolved
};

}  // namespace quillet
