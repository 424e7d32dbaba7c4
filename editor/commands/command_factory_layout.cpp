// The factory's centring of a selection on a reference point.
#include <algorithm>
#include <optional>

#include "editor/commands/cmd_mod_param_block.h"
#include "editor/commands/command_codes.h"
#include "editor/commands/command_factory.h"
#include "editor/model/mdl_circle.h"
#include "editor/model/units.h"

namespace quillet {
namespace {

// The union of the objects' bounding boxes; none when one has no extent.
std::optional<BoundingBox> UnitedBox(const std::vector<Model*>& objects) {
  std::optional<BoundingBox> united;
  for (const Model* object : objects) {
    const std::optional<BoundingBox> box = object->boundingBox();
    if (!box) return std::nullopt;
    UniteBox(united, *box);
  }
  return united;
}

bool MovesX(CenterAxes axes) { return axes != CenterAxes::Vertical; }
bool MovesY(CenterAxes axes) { return axes != CenterAxes::Horizontal; }

// The offset that brings the box's centre onto the reference: half the
// width truncated, half the height rounded half up.
int32_t CentringOffsetX(const BoundingBox& box, int32_t reference) {
  const int64_t halfWidth = (static_cast<int64_t>(box.maxX) - box.minX) / 2;
  return TruncateTowardZero(static_cast<double>(reference + halfWidth - box.maxX));
}

int32_t CentringOffsetY(const BoundingBox& box, int32_t reference) {
  const int64_t halfHeight = (static_cast<int64_t>(box.maxY) - box.minY + 1) / 2;
  return TruncateTowardZero(static_cast<double>(reference + halfHeight - box.maxY));
}

}  // namespace

CommandOutcome CommandFactory::Center(const std::vector<Model*>& selection, const VecPoint& reference,
                                      CenterAxes axes) {
  results_.clear();
  if (selection.empty()) return CommandOutcome::Failure(kCodeNotFound);
  if (const auto* circle =
          selection.size() == 1 ? dynamic_cast<const MdlCircle*>(selection.front()) : nullptr) {
    ParamCircle param = circle->circleParam();
    if (MovesX(axes)) param.centreX = reference.x;
    if (MovesY(axes)) param.centreY = reference.y;
    return ModParamCircle(*selection.front(), param);
  }
  const std::optional<BoundingBox> box = UnitedBox(selection);
  if (!box) return CommandOutcome::Failure(kCodeEmptyObject);
  const int32_t dx = MovesX(axes) ? CentringOffsetX(*box, reference.x) : 0;
  const int32_t dy = MovesY(axes) ? CentringOffsetY(*box, reference.y) : 0;
  return MoveModels(selection, dx, dy);
}

}  // namespace quillet
