/*
 * Builds the scaling command: an object without extent is refused before ReplaceByClone is called,
 * which is then given the change to make on the clone and the code for its refusal.
 */
#include "editor/commands/cmd_scale_model.h"

#include "editor/commands/clone_replacement.h"
#include "editor/commands/command_codes.h"
#include "editor/model/affine.h"

namespace quillet {

Creation<CmdScaleModel> CmdScaleModel::Perform(Model& object, int32_t percentX, int32_t percentY) {
  if (!object.boundingBox()) return Creation<CmdScaleModel>::Failure(kCodeNoBoundingBox);
  return ReplaceByClone<CmdScaleModel>(
      object,
      [&](Model& clone) {
        if (percentX == percentY) return clone.scale(percentX);
        // A percentage becomes a factor: 150 gives 1.5.
        return clone.transform(Affine::Scaling(percentX / 100.0, percentY / 100.0));
      },
      [](ModelResult) { return kCodeCannotScale; });
}

}  // namespace quillet
