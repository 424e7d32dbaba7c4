/*
 * Turns a handle drag into new geometry without touching the object: each function copies the
 * given stroke or parameters, changes the copy and returns it, or returns none when the handle
 * does not apply. The body handle is dealt with first, then the rotation handle where the kind has
 * one. For the remaining box handles of rectangles, circles and text, ResizeSides picks the moving
 * sides, Axes projects the drag onto the tilted object, and Shift moves the reference point so
 * that the opposite side stays put. Strokes are scaled by their bounding box instead, and arcs
 * measure the dragged point from their centre.
 */
#include "editor/commands/drag_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "editor/model/handle_scaling.h"
#include "editor/model/mdl_arc.h"
#include "editor/model/units.h"

namespace quillet {
namespace {

// Which sides of the box a handle moves: -1 the left (bottom) side, +1 the
// right (top) side, 0 neither.
struct Sides {
  int x = 0;
  int y = 0;
};

// The handles run clockwise from the bottom left corner: 0 to 2 up the left side, 3 top middle, 4
// to 6 down the right side, 7 bottom middle. Handle 4 would be the top right corner but is refused
// because it rotates. Handle 6, for example, gives {1, -1}.
std::optional<Sides> ResizeSides(int handle) {
  if (handle < 0 || handle > 7 || handle == kRotationHandle) return std::nullopt;
  const bool left = handle <= 2;
  const bool right = handle >= 4 && handle <= 6;
  const bool bottom = handle == 0 || handle == 6 || handle == 7;
  const bool top = handle >= 2 && handle <= 4;
  return Sides{left ? -1 : right ? 1 : 0, bottom ? -1 : top ? 1 : 0};
}

// The object's axes: along its width (u) and its height (v), turned by tilt.
struct Axes {
  double ux, uy, vx, vy;

  // v is u turned by a quarter turn, so both have length one and a dot product with them gives a
  // distance in µm. At tilt 0, u is (1, 0) and v is (0, 1); at 90° they are (0, 1) and (-1, 0).
  explicit Axes(int32_t tilt) {
    const double radians = AngleToRadians(tilt);
    ux = ExactCos(radians);
    uy = ExactSin(radians);
    vx = -uy;
    vy = ux;
  }
  // The drag projected onto the axes, keeping only what the sides take.
  double Along(const HandleDrag& drag, const Sides& sides) const {
    // A middle handle ignores the part of the drag along its own side: handle 1 has y 0, so only
    // the movement along the width counts.
    return sides.x == 0 ? 0.0 : drag.dx * ux + drag.dy * uy;
  }
  double Across(const HandleDrag& drag, const Sides& sides) const {
    return sides.y == 0 ? 0.0 : drag.dx * vx + drag.dy * vy;
  }
};

// A point moved by `along` on u and `across` on v, rounded to whole µm.
void Shift(int32_t& x, int32_t& y, const Axes& axes, double along, double across) {
  const double newX = x + along * axes.ux + across * axes.vx;
  const double newY = y + along * axes.uy + across * axes.vy;
  x = RoundHalfAwayFromZero(newX);
  y = RoundHalfAwayFromZero(newY);
}

int32_t ScaledBy(int32_t value, double factor) { return RoundHalfAwayFromZero(value * factor); }

std::optional<BoundingBox> BoxOf(const Line& stroke) {
  if (stroke.empty()) return std::nullopt;
  BoundingBox box{stroke.front().x, stroke.front().y, stroke.front().x, stroke.front().y};
  for (const VecPoint& p : stroke) {
    box.minX = std::min(box.minX, p.x);
    box.minY = std::min(box.minY, p.y);
    box.maxX = std::max(box.maxX, p.x);
    box.maxY = std::max(box.maxY, p.y);
  }
  return box;
}

}  // namespace

std::optional<Line> DraggedStroke(const Line& stroke, const HandleDrag& drag) {
  const std::optional<BoundingBox> box = BoxOf(stroke);
  if (!box) return std::nullopt;
  Line dragged = stroke;
  if (drag.handle == kBodyHandle) {
    TranslateStroke(dragged, drag.dx, drag.dy);
    return dragged;
  }
  const std::optional<Affine> scaling = HandleBoxScaling(*box, drag.handle, drag.dx, drag.dy);
  if (!scaling) return std::nullopt;
  TransformStroke(dragged, *scaling);
  return dragged;
}

std::optional<ParamRect> DraggedRect(const ParamRect& rect, const HandleDrag& drag) {
  ParamRect dragged = rect;
  if (drag.handle == kBodyHandle) {
    dragged.x = AddSaturating(rect.x, drag.dx);
    dragged.y = AddSaturating(rect.y, drag.dy);
    return dragged;
  }
  if (drag.handle == kRotationHandle) {
    // The angle replaces the old tilt and is not added to it.
    dragged.tilt = NormaliseAngle(drag.angle);
    return dragged;
  }
  const std::optional<Sides> sides = ResizeSides(drag.handle);
  if (!sides) return std::nullopt;
  const Axes axes(rect.tilt);
  const double along = axes.Along(drag, *sides);
  const double across = axes.Across(drag, *sides);
  // The sign makes an outward drag enlarge the shape on either side. With tilt 0 and width 100,
  // dragging handle 1 by dx 10 gives along 10 and width 90, and the shift below moves x by 10, so
  // the right side stays where it was.
  dragged.width = RoundHalfAwayFromZero(rect.width + sides->x * along);
  dragged.height = RoundHalfAwayFromZero(rect.height + sides->y * across);
  Shift(dragged.x, dragged.y, axes, sides->x < 0 ? along : 0.0, sides->y < 0 ? across : 0.0);
  return dragged;
}

std::optional<ParamCircle> DraggedCircle(const ParamCircle& circle, const HandleDrag& drag) {
  ParamCircle dragged = circle;
  if (drag.handle == kBodyHandle) {
    dragged.centreX = AddSaturating(circle.centreX, drag.dx);
    dragged.centreY = AddSaturating(circle.centreY, drag.dy);
    return dragged;
  }
  if (drag.handle == kRotationHandle) {
    dragged.tilt = NormaliseAngle(drag.angle);
    return dragged;
  }
  const std::optional<Sides> sides = ResizeSides(drag.handle);
  if (!sides) return std::nullopt;
  const Axes axes(circle.tilt);
  // Half goes to the radius and half to the centre, which together move one side by the full drag.
  // With tilt 0, centre 0 and radius 50, dragging handle 5 by 10 gives radius 55 and centre 5: the
  // right side goes from 50 to 60, the left stays at -50.
  const double halfAlong = axes.Along(drag, *sides) / 2;
  const double halfAcross = axes.Across(drag, *sides) / 2;
  dragged.radiusX = RoundHalfAwayFromZero(circle.radiusX + sides->x * halfAlong);
  dragged.radiusY = RoundHalfAwayFromZero(circle.radiusY + sides->y * halfAcross);
  Shift(dragged.centreX, dragged.centreY, axes, halfAlong, halfAcross);
  return dragged;
}

std::optional<ParamFont> DraggedText(const ParamFont& text, int32_t totalLength, const HandleDrag& drag) {
  ParamFont dragged = text;
  if (drag.handle == kBodyHandle) {
    dragged.x = AddSaturating(text.x, drag.dx);
    dragged.y = AddSaturating(text.y, drag.dy);
    return dragged;
  }
  if (drag.handle == kRotationHandle) {
    dragged.tilt = NormaliseAngle(drag.angle);
    return dragged;
  }
  const std::optional<Sides> sides = ResizeSides(drag.handle);
  if (!sides) return std::nullopt;
  const Axes axes(text.tilt);
  const double along = axes.Along(drag, *sides);
  const double across = axes.Across(drag, *sides);
  // A zero length or height has no ratio, so it keeps the factor 1 instead of dividing by zero.
  // With a length of 200 and handle 5 dragged 50 along the text, the factor is 250 / 200 = 1.25,
  // and a width of 40 becomes 50.
  const double alongFactor = totalLength == 0 ? 1.0 : (totalLength + sides->x * along) / totalLength;
  const double acrossFactor = text.height == 0 ? 1.0 : (text.height + sides->y * across) / text.height;
  dragged.width = ScaledBy(text.width, alongFactor);
  dragged.spacing = ScaledBy(text.spacing, alongFactor);
  dragged.height = ScaledBy(text.height, acrossFactor);
  Shift(dragged.x, dragged.y, axes, sides->x < 0 ? along : 0.0, sides->y < 0 ? across : 0.0);
  return dragged;
}

std::optional<ParamArc> DraggedArc(const ParamArc& arc, const Line& stroke, const HandleDrag& drag) {
  ParamArc dragged = arc;
  if (drag.handle == kBodyHandle) {
    dragged.centreX = AddSaturating(arc.centreX, drag.dx);
    dragged.centreY = AddSaturating(arc.centreY, drag.dy);
    return dragged;
  }
  // Every arc handle reads a point of the stroke, so an empty one must be turned away before
  // front() and back() are called.
  if (stroke.empty()) return std::nullopt;
  // The dragged point relative to the arc's centre. Converting to double before adding keeps large
  // coordinates from overflowing int32_t.
  const auto draggedPoint = [&](const VecPoint& handle) {
    return std::pair<double, double>{static_cast<double>(handle.x) + drag.dx - arc.centreX,
                                     static_cast<double>(handle.y) + drag.dy - arc.centreY};
  };
  switch (drag.handle) {
    case kArcStartHandle: {
      const auto [x, y] = draggedPoint(stroke.front());
      dragged.startAngle = DirectionAngle(x, y);
      return dragged;
    }
    case kArcMiddleHandle: {
      // With an even number of points this is the later of the two middle ones: index 2 of 4. Only
      // the radius changes, so both angles and the centre stay.
      const auto [x, y] = draggedPoint(stroke[stroke.size() / 2]);
      dragged.radius = RoundHalfAwayFromZero(std::hypot(x, y));
      return dragged;
    }
    case kArcEndHandle: {
      const auto [x, y] = draggedPoint(stroke.back());
      dragged.endAngle = DirectionAngle(x, y);
      return dragged;
    }
    default: return std::nullopt;
  }
}

}  // namespace quillet
