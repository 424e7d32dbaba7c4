/*
 * Replaces a group by its children and back. Perform checks kind and parent, the constructor
 * records the index and the child order before it dissolves the group, and undo and redo work from
 * that record.
 */
#include "editor/commands/cmd_un_group.h"

#include <utility>

#include "editor/commands/command_codes.h"
#include "editor/commands/tree_edit.h"

namespace quillet {

Creation<CmdUnGroup> CmdUnGroup::Perform(Model& object) {
  auto* group = dynamic_cast<MdlGroup*>(&object);
  if (!group) return Creation<CmdUnGroup>::Failure(kCodeNotAGroup);
  MdlGroup* parent = group->parent();
  if (!parent || parent->indexOfChild(group) < 0) return Creation<CmdUnGroup>::Failure(kCodeNotFound);
  return Creation<CmdUnGroup>::Success(std::unique_ptr<CmdUnGroup>(new CmdUnGroup(*parent, *group)));
}

CmdUnGroup::CmdUnGroup(MdlGroup& parent, MdlGroup& group)
    : parent_(parent), group_(group), index_(parent.indexOfChild(&group)), members_(ChildOrder(group)) {
  Dissolve();
}

void CmdUnGroup::Dissolve() {
  ModelPtrList members = group_.clearChildren();
  outside_ = parent_.removeChild(&group_).child;
  // With the group gone its index is free: a group at 2 with three children puts them at 2, 3 and
  // 4.
  int at = index_;
  for (auto& member : members) parent_.insertChild(std::move(member), at++);
}

void CmdUnGroup::undo() {
  // group_ is still valid here because outside_ owns the group until the next line.
  for (Model* member : members_) group_.addChild(parent_.removeChild(member).child);
  parent_.insertChild(std::move(outside_), index_);
}

void CmdUnGroup::redo() { Dissolve(); }

}  // namespace quillet
