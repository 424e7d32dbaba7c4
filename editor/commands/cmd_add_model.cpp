/*
 * Passes one object back and forth: the group owns it after perform and redo, the command after
 * undo, so undo and redo must alternate.
 */
#include "editor/commands/cmd_add_model.h"

#include <cassert>
#include <utility>

namespace quillet {

CmdAddModel::CmdAddModel(MdlGroup& parent, Model& object, int index)
    : parent_(parent), object_(object), index_(index) {}

Creation<CmdAddModel> CmdAddModel::Perform(MdlGroup& parent, std::unique_ptr<Model> object, int index) {
  assert(object != nullptr);
  // Bound before the move empties the pointer; the object itself stays at its address.
  Model& added = *object;
  parent.insertChild(std::move(object), index);
  return Creation<CmdAddModel>::Success(std::unique_ptr<CmdAddModel>(new CmdAddModel(parent, added, index)));
}

void CmdAddModel::undo() { outside_ = parent_.removeChild(&object_).child; }

void CmdAddModel::redo() { parent_.insertChild(std::move(outside_), index_); }

}  // namespace quillet
