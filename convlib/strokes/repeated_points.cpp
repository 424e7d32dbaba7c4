#include "convlib/strokes/repeated_points.h"

#include "convlib/strokes/stroke_attribute.h"

namespace farrow {

template <typename Point>
std::size_t RemoveRepeatedPoints(Point* points, std::size_t count) {
  // Output never overtakes input, so the pending stroke is written in place
  // behind the read position: [strokeStart, written) holds it.
  std::size_t written = 0;
  std::size_t strokeStart = 0;
  bool pending = false;
  std::size_t i = 0;
  while (i < count) {
    const Point point = points[i];
    const StrokePosition position = PositionOf(point.attribute);
    if (position == StrokePosition::Last) {
      if (pending) {
        points[written++] = point;
        // A stroke whose points all sat in one place is left with its last
        // point alone: drop it.
        if (written - strokeStart < 2) written = strokeStart;
        pending = false;
      }
      ++i;
      continue;
    }
    if (position != StrokePosition::First && !pending) {
      ++i;
      continue;
    }
    if (!pending) {
      pending = true;
      strokeStart = written;
    }
    std::size_t next = i + 1;
    while (next < count && SamePlace(points[next], point) &&
           PositionOf(points[next].attribute) != StrokePosition::Last) {
      ++next;
    }
    if (next < count && !SamePlace(points[next], point)) points[written++] = point;
    i = next;  // at the end, or at a last point on this place, the point is dropped
  }
  if (pending) written = strokeStart;
  return written;
}

template std::size_t RemoveRepeatedPoints<TMcVect>(TMcVect*, std::size_t);
template std::size_t RemoveRepeatedPoints<TMcExtVect>(TMcExtVect*, std::size_t);

}  // namespace farrow
