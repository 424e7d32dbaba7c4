#pragma once
// Groups objects of one parent: a new group takes the parent's settings and
// the objects in selection order, and stands where the first of them (by
// index) stood. While the grouping is undone the command owns the group.
#include <memory>
#include <vector>

#include "editor/commands/command.h"
#include "editor/commands/command_creation.h"
#include "editor/model/mdl_group.h"

namespace quillet {

class CmdEnGroup final : public Command {
 public:
  // kCodeNotFound unless every object (at least one, none twice) is a child
  // of one and the same group.
  static Creation<CmdEnGroup> Perform(const std::vector<Model*>& selection);

  // The parent's order as before; the objects return to it, the group
  // leaves the tree (owned) holding none of them.
  void undo() override;
  // The parent's order as after, the objects in the group again.
  void redo() override;

  MdlGroup& group() const { return group_; }

 private:
  CmdEnGroup(MdlGroup& parent, std::vector<Model*> members, std::unique_ptr<MdlGroup> group);

  MdlGroup& parent_;
  std::vector<Model*> members_;  // in selection order
  MdlGroup& group_;
  std::unique_ptr<Model> outside_;  // the group while the grouping is undone
  std::vector<Model*> before_;
  std::vector<Model*> after_;
};

}  // namespace quillet
