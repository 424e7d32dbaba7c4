/*
 * Works out the frame or arc that results from dragging a handle by an offset, without touching
 * the selected objects. DragFrame picks the calculation from the frame's mode and handle kind.
 * Moves, resizes and arc drags snap the offset first and then apply it, while a rotation snaps the
 * angle it arrives at. The returned FrameDrag holds both the new geometry for the preview and the
 * offset or angle from which the command repeats the change, so the two must describe the same
 * drag.
 */
#include "editor/editing/tools/frame_drag.h"

#include <cmath>

#include "editor/commands/drag_geometry.h"
#include "editor/model/mdl_arc.h"
#include "editor/model/units.h"

namespace quillet {
namespace {

struct Vector {
  double x = 0.0;
  double y = 0.0;
};

// Unit vector for an angle in radians. The callers add kPi / 2 to the tilt to get the height axis.
Vector Axis(double angle) { return {std::cos(angle), std::sin(angle)}; }
double Dot(const Vector& a, DragOffset b) { return a.x * b.dx + a.y * b.dy; }

VecPoint PointOf(const Handle& handle) { return {handle.x, handle.y, 0}; }

VecPoint Shifted(const VecPoint& point, DragOffset offset) {
  return {AddSaturating(point.x, offset.dx), AddSaturating(point.y, offset.dy), point.attribute};
}

// Which sides a handle moves: -1 the side through handle 0, +1 the far
// side, 0 neither (x along the width, y along the height).
struct Sides {
  int x = 0;
  int y = 0;
};

// Handles 0 to 7 run round the frame, corners even and side middles odd. Corner 6 is on the far x
// and near y side and gives {1, -1}; handle 3, in the middle of the far y side, gives {0, 1}.
Sides SidesOf(int handle) {
  const bool nearX = handle <= 2;
  const bool farX = handle >= 4 && handle <= 6;
  const bool nearY = handle == 0 || handle == 6 || handle == 7;
  const bool farY = handle >= 2 && handle <= 4;
  return {nearX ? -1 : farX ? 1 : 0, nearY ? -1 : farY ? 1 : 0};
}

// The frame with its near sides moved by (along, across) and its size
// changed by (dWidth, dHeight).
FrameBox Reshaped(const FrameBox& box, double along, double across, double dWidth, double dHeight) {
  const Vector u = Axis(box.angle);
  const Vector v = Axis(box.angle + kPi / 2);
  FrameBox reshaped = box;
  // On an upright frame `along` shifts only x and `across` only y; on a tilted one each
  // contributes to both, so they are summed before rounding.
  reshaped.x = RoundHalfAwayFromZero(box.x + along * u.x + across * v.x);
  reshaped.y = RoundHalfAwayFromZero(box.y + along * u.y + across * v.y);
  reshaped.width = RoundHalfAwayFromZero(box.width + dWidth);
  reshaped.height = RoundHalfAwayFromZero(box.height + dHeight);
  return reshaped;
}

FrameDrag Moved(const SelectionFrame& frame, DragOffset offset, const Snapping& snapping) {
  const FrameBox& box = frame.box();
  FrameDrag drag;
  drag.offset = snapping.SnapDrag({box.x, box.y, 0}, offset);
  drag.box = box;
  drag.box.x = AddSaturating(box.x, drag.offset.dx);
  drag.box.y = AddSaturating(box.y, drag.offset.dy);
  drag.changed = !drag.offset.none();
  return drag;
}

FrameDrag Resized(const SelectionFrame& frame, int handle, DragOffset offset, const Snapping& snapping) {
  const FrameBox& box = frame.box();
  const Handle dragged = box.Handles()[static_cast<std::size_t>(handle)];
  FrameDrag drag;
  drag.offset = snapping.SnapDrag(PointOf(dragged), offset);
  const Sides sides = SidesOf(handle);
  // Projects the offset on the width axis. A handle that moves no x side drops this part, so a
  // side's middle handle changes one dimension only.
  const double along = sides.x == 0 ? 0.0 : Dot(Axis(box.angle), drag.offset);
  const double across = sides.y == 0 ? 0.0 : Dot(Axis(box.angle + kPi / 2), drag.offset);
  // The sign in `sides` makes a near side shrink what a far side grows. With width 100 and along
  // 10, a near handle moves the origin by 10 and leaves width 90, while a far handle keeps the
  // origin and gives width 110.
  drag.box =
      Reshaped(box, sides.x < 0 ? along : 0.0, sides.y < 0 ? across : 0.0, sides.x * along, sides.y * across);
  // Compares the rounded boxes, not the offset: dragging a side's middle handle parallel to its
  // side leaves the box equal and counts as no change.
  drag.changed = drag.box != box;
  return drag;
}

// Handle 6 moved along the width; the bottom side follows so that the
// height keeps its ratio to the width. The offset handed on is the one
// that makes handle 6 do the same.
FrameDrag ResizedProportionally(const SelectionFrame& frame, DragOffset offset, const Snapping& snapping) {
  const FrameBox& box = frame.box();
  const Handle corner = box.Handles()[6];
  const DragOffset snapped = snapping.SnapDrag(PointOf(corner), offset);
  const Vector u = Axis(box.angle);
  const Vector v = Axis(box.angle + kPi / 2);
  const double along = Dot(u, snapped);
  const double width = box.width + along;
  // A frame without width has no ratio to keep, so its height stays and the division by zero is
  // avoided.
  const double height = box.width == 0 ? box.height : box.height * width / box.width;
  const double across = box.height - height;  // the bottom side's move up the height
  FrameDrag drag;
  drag.kind = kProportionalHandle;
  // With width 200, height 100 and along 50, the new size is 250 by 125 and across is -25. On an
  // upright frame the offset becomes (50, -25), which takes corner 6 to its new place, whatever
  // the mouse did across the width.
  drag.offset = {RoundHalfAwayFromZero(along * u.x + across * v.x),
                 RoundHalfAwayFromZero(along * u.y + across * v.y)};
  drag.box = Reshaped(box, 0.0, across, along, -across);
  drag.changed = drag.box != box;
  return drag;
}

FrameDrag Rotated(const SelectionFrame& frame, DragOffset offset, const Snapping& snapping) {
  const FrameBox& box = frame.box();
  const Vector u = Axis(box.angle);
  const Vector v = Axis(box.angle + kPi / 2);
  const double halfW = box.width / 2.0, halfH = box.height / 2.0;
  const Vector centre = frame.circle()
                            ? Vector{box.x + halfW * u.x + halfH * v.x, box.y + halfW * u.y + halfH * v.y}
                            : Vector{static_cast<double>(box.x), static_cast<double>(box.y)};
  // The offset is added in double, unsnapped, because here only the resulting angle is snapped.
  const Handle handle = box.Handles()[kRotationHandle];
  const double toHandle = std::atan2(handle.y + static_cast<double>(offset.dy) - centre.y,
                                     handle.x + static_cast<double>(offset.dx) - centre.x);
  const double diagonal = std::atan2(static_cast<double>(box.height), static_cast<double>(box.width));
  FrameDrag drag;
  drag.kind = kRotationHandle;
  // The handle sits on the diagonal, so the diagonal's own angle is subtracted to leave the tilt.
  // In a square frame that is 45 degrees: a handle dragged to 90 degrees from the pivot gives a
  // tilt of 45000.
  drag.angle =
      snapping.SnapAngle(NormaliseAngle(RoundHalfAwayFromZero((toHandle - diagonal) * kHalfTurn / kPi)));
  drag.box = box;
  drag.box.angle = AngleToRadians(drag.angle);
  // A circle turns about its centre, yet the box stores its corner, so the corner is worked out
  // again from the centre with the turned axes.
  if (frame.circle()) {
    const Vector turnedU = Axis(drag.box.angle);
    const Vector turnedV = Axis(drag.box.angle + kPi / 2);
    drag.box.x = RoundHalfAwayFromZero(centre.x - halfW * turnedU.x - halfH * turnedV.x);
    drag.box.y = RoundHalfAwayFromZero(centre.y - halfW * turnedU.y - halfH * turnedV.y);
  }
  drag.changed = drag.angle != box.Tilt();
  return drag;
}

// `point` moved onto the circle of `radius` about `centre`, keeping its
// direction.
VecPoint OnCircle(const VecPoint& centre, const VecPoint& point, double radius) {
  const double direction =
      std::atan2(static_cast<double>(point.y) - centre.y, static_cast<double>(point.x) - centre.x);
  return {RoundHalfAwayFromZero(centre.x + radius * std::cos(direction)),
          RoundHalfAwayFromZero(centre.y + radius * std::sin(direction)), point.attribute};
}

double RadiusTo(const VecPoint& centre, const VecPoint& point) {
  return std::hypot(static_cast<double>(point.x) - centre.x, static_cast<double>(point.y) - centre.y);
}

FrameDrag ArcDragged(const SelectionFrame& frame, int kind, DragOffset offset, const Snapping& snapping) {
  const ArcPoints& arc = frame.arc();
  FrameDrag drag;
  drag.kind = kind;
  drag.arc = arc;
  const double radius = RadiusTo(arc.centre, arc.start);
  switch (kind) {
    case kArcStartHandle:
      drag.offset = snapping.SnapDrag(arc.start, offset);
      // Only the direction of the dragged point counts. With the centre at (0, 0) and radius 100,
      // a start dropped at (50, 50) lands on (71, 71).
      drag.arc.start = OnCircle(arc.centre, Shifted(arc.start, drag.offset), radius);
      break;
    case kArcEndHandle:
      drag.offset = snapping.SnapDrag(arc.end, offset);
      drag.arc.end = OnCircle(arc.centre, Shifted(arc.end, drag.offset), radius);
      break;
    case kArcMiddleHandle: {
      drag.offset = snapping.SnapDrag(arc.middle, offset);
      // The middle point's new distance from the centre becomes the radius, and all three points
      // go to the new circle in their old directions, so the arc keeps its angles.
      const double newRadius = RadiusTo(arc.centre, Shifted(arc.middle, drag.offset));
      drag.arc.start = OnCircle(arc.centre, arc.start, newRadius);
      drag.arc.middle = OnCircle(arc.centre, arc.middle, newRadius);
      drag.arc.end = OnCircle(arc.centre, arc.end, newRadius);
      break;
    }
    default:
      // Set to a move whatever kind came in, so that the command on release moves the selection.
      drag.kind = kMoveHandle;
      drag.offset = snapping.SnapDrag(arc.centre, offset);
      drag.arc = {Shifted(arc.centre, drag.offset), Shifted(arc.start, drag.offset),
                  Shifted(arc.middle, drag.offset), Shifted(arc.end, drag.offset)};
      break;
  }
  drag.changed = !drag.offset.none();
  return drag;
}

}  // namespace

FrameDrag DragFrame(const SelectionFrame& frame, DragOffset offset, const Snapping& snapping) {
  const int kind = frame.kind();
  // Arc mode comes first, so an arc's kinds are never read as box handles. Rotation is tested
  // before the range check below for a like reason: its handle is one of the box's corners.
  if (frame.arcMode()) return ArcDragged(frame, kind, offset, snapping);
  if (kind == kRotationHandle) return Rotated(frame, offset, snapping);
  if (kind == kProportionalHandle) return ResizedProportionally(frame, offset, snapping);
  if (kind >= 0 && kind < kMoveHandle) {
    FrameDrag drag = Resized(frame, kind, offset, snapping);
    // Resized leaves the kind at its default, a move; without this line the release would shift
    // the selection instead of dragging the handle.
    drag.kind = kind;
    return drag;
  }
  return Moved(frame, offset, snapping);
}

}  // namespace quillet
