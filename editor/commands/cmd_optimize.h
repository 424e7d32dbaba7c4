#pragma once
// Optimises the stroke order of a group: its marking strokes go through the
// path optimiser and come back as plain polylines that replace all of its
// children. The child lists before and after are the state; the command
// owns the list that is outside the tree.
#include "editor/commands/command.h"
#include "editor/commands/command_creation.h"
#include "editor/geometry/optimiser/optimiser.h"
#include "editor/model/mdl_group.h"

namespace quillet {

class CmdOptimize final : public Command {
 public:
  // kCodeTooManyPoints when the group's points do not fit the optimiser's
  // buffer; the group is unchanged then. The optimiser starts at the
  // lower-left corner of the marking field.
  static Creation<CmdOptimize> Perform(MdlGroup& group, const OptimizeOptions& options);

  void undo() override { SwapChildren(); }
  void redo() override { SwapChildren(); }

 private:
  CmdOptimize(MdlGroup& group, ModelPtrList before);
  void SwapChildren();

  MdlGroup& group_;
  ModelPtrList outside_;
};

}  // namespace quillet
