/*
 * Takes an object out of its group and keeps it alive in the command, so undo can put the same
 * object back where it stood.
 */
#include "editor/commands/cmd_del_model.h"

#include <utility>

#include "editor/commands/command_codes.h"

namespace quillet {

CmdDelModel::CmdDelModel(MdlGroup& parent, Model& object, RemovedChild removed)
    : parent_(parent), object_(object), index_(removed.index), outside_(std::move(removed.child)) {}

Creation<CmdDelModel> CmdDelModel::Perform(Model& object) {
  MdlGroup* parent = object.parent();
  // A parent pointer alone is not enough: the group must also list the object among its children.
  if (!parent || parent->indexOfChild(&object) < 0) return Creation<CmdDelModel>::Failure(kCodeNotInParent);
  RemovedChild removed = parent->removeChild(&object);
  return Creation<CmdDelModel>::Success(
      std::unique_ptr<CmdDelModel>(new CmdDelModel(*parent, object, std::move(removed))));
}

void CmdDelModel::undo() { parent_.insertChild(std::move(outside_), index_); }

// The index is not stored again, since undo has just put the object back at that index.
void CmdDelModel::redo() { outside_ = parent_.removeChild(&object_).child; }

}  // namespace quillet
