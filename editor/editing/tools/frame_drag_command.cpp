#include "editor/editing/tools/frame_drag_command.h"

namespace quillet {
namespace {

// An upright frame is the object's bounding box (or a shape without tilt):
// the object turns about its corner, which is the frame's handle 0. A
// tilted frame belongs to a shape or text, which takes the new tilt.
CommandOutcome Turn(CommandFactory& factory, const std::vector<Model*>& selection,
                    const SelectionFrame& frame, const FrameDrag& drag) {
  if (frame.box().angle == 0.0) return factory.RotateModels(selection, drag.angle);
  return factory.DragPoint(*selection.front(), {kRotationHandle, 0, 0, drag.angle});
}

}  // namespace

CommandOutcome FrameDragCommand(CommandFactory& factory, const std::vector<Model*>& selection,
                                const SelectionFrame& frame, const FrameDrag& drag) {
  if (drag.kind == kMoveHandle) return factory.MoveModels(selection, drag.offset.dx, drag.offset.dy);
  if (drag.kind == kRotationHandle && !frame.arcMode()) return Turn(factory, selection, frame, drag);
  const int handle = drag.kind == kProportionalHandle ? 6 : drag.kind;
  return factory.DragPoint(*selection.front(), {handle, drag.offset.dx, drag.offset.dy, 0});
}

}  // namespace quillet
