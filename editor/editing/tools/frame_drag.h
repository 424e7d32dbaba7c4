#pragma once
// What a drag of the mouse makes of the selection frame, for the preview
// while the mouse moves and for the command on release. Offsets are model
// units from the press point.
//
// - Rotation (handle 4): the frame turns about its origin corner (about its
//   centre for a circle) so that the diagonal points at the dragged handle;
//   with snapping on the angle goes to the angle step.
// - Any other handle: with snapping on, the dragged point (the handle, the
//   origin corner for a move) lands on the grid and drags shorter than a
//   fifth of the pitch count as none; the offset is taken along the frame's
//   axes and moves the sides that meet at the handle (a move shifts the
//   whole frame; the proportional handle moves the corner of handle 6 and
//   lets the height follow the width).
// - Arc mode: the dragged point of the arc (its centre for a move) follows
//   the offset in the same way; start and end stay on the circle.
#include "editor/editing/tools/selection_frame.h"
#include "editor/editing/tools/snapping.h"

namespace quillet {

struct FrameDrag {
  int kind = kMoveHandle;
  // The drag as the objects take it, model axes (handle 6's for the
  // proportional handle).
  DragOffset offset;
  FrameBox box;          // the frame after the drag
  int32_t angle = 0;     // rotation: the frame's new angle, thousandths of a degree
  ArcPoints arc;         // arc mode: the arc after the drag
  bool changed = false;  // false: the selection stays as it was
};

FrameDrag DragFrame(const SelectionFrame& frame, DragOffset offset, const Snapping& snapping);

}  // namespace quillet
