#pragma once
// The replace pattern: a run of children of one group is exchanged for
// other objects at the same index (an object for its changed clone, a line
// for its two halves, an object for the polylines it converts to). Undo and
// redo exchange the two sides again. The command owns whichever side is
// outside the tree.
#include <memory>
#include <vector>

#include "editor/commands/command.h"
#include "editor/model/mdl_group.h"

namespace quillet {

class ChildExchange : public Command {
 public:
  // Performs the change: `replaced` (children of `parent`, the first at
  // `index`) leave the tree, `replacements` take their place. The creation
  // functions of the derived commands check the preconditions.
  ChildExchange(MdlGroup& parent, int index, std::vector<Model*> replaced, ModelPtrList replacements);

  void undo() override { Exchange(); }
  void redo() override { Exchange(); }

  // The objects in the tree after the change (the replacements).
  const std::vector<Model*>& replacements() const { return replacements_; }

 private:
  void Exchange();

  MdlGroup& parent_;
  int index_;
  std::vector<Model*> replaced_;
  std::vector<Model*> replacements_;
  std::vector<Model*>* inside_;  // the side in the tree now
  ModelPtrList outside_;         // the other side, owned
};

}  // namespace quillet
