/*
 * Rotates a clone and puts it in the object's place; every refusal of the rotation gives the same
 * code.
 */
#include "editor/commands/cmd_rot_model.h"

#include "editor/commands/clone_replacement.h"
#include "editor/commands/command_codes.h"

namespace quillet {

Creation<CmdRotModel> CmdRotModel::Perform(Model& object, int32_t angle) {
  return ReplaceByClone<CmdRotModel>(
      object, [&](Model& clone) { return clone.rotate(angle); },
      [](ModelResult) { return kCodeCannotRotate; });
}

}  // namespace quillet
