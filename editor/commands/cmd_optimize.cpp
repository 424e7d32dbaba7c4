/*
 * Replaces a group's children with the polylines the optimiser returns. The points are first
 * flattened into a buffer, where both failure checks take place, and only then are the old
 * children moved into the command.
 */
#include "editor/commands/cmd_optimize.h"

#include <memory>
#include <utility>

#include "editor/commands/command_codes.h"
#include "editor/geometry/optimiser/point_buffer.h"

namespace quillet {

CmdOptimize::CmdOptimize(MdlGroup& group, ModelPtrList before) : group_(group), outside_(std::move(before)) {}

Creation<CmdOptimize> CmdOptimize::Perform(MdlGroup& group, const OptimizeOptions& options) {
  PointBuffer buffer;
  flattenTree(group, buffer);
  if (buffer.overflow) return Creation<CmdOptimize>::Failure(kCodeTooManyPoints);
  const int32_t corner = group.settings()->machine.minimum;
  const OptimiseStatus status = optimise(buffer, options, VecPoint{corner, corner, 0});
  if (status != OptimiseStatus::Ok) return Creation<CmdOptimize>::Failure(kCodeTooManyPoints);
  // The group is emptied before unflattenToGroup fills it, so the new polylines do not mix with
  // the old children.
  auto command = std::unique_ptr<CmdOptimize>(new CmdOptimize(group, group.clearChildren()));
  unflattenToGroup(buffer, group);
  return Creation<CmdOptimize>::Success(std::move(command));
}

void CmdOptimize::SwapChildren() {
  // The present children must leave first, or the incoming ones would join them.
  ModelPtrList present = group_.clearChildren();
  for (auto& child : outside_) group_.addChild(std::move(child));
  outside_ = std::move(present);
}

}  // namespace quillet
