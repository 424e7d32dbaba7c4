/*
 * Compacts the array in place: kept points slide down over dropped ones, so the write position
 * never passes the read position, and `inside` carries the stroke state from point to point.
 */
#include "convlib/strokes/stroke_validation.h"

#include "convlib/strokes/stroke_attribute.h"

namespace farrow {

template <typename Point>
std::size_t ValidateStrokes(Point* points, std::size_t count) {
  bool inside = false;
  Point start{};
  std::size_t written = 0;
  std::size_t complete = 0;  // end of the last stroke that was closed
  for (std::size_t i = 0; i < count; ++i) {
    Point point = points[i];
    switch (PositionOf(point.attribute)) {
      case StrokePosition::First:
        if (inside) continue;
        inside = true;
        start = point;
        break;
      case StrokePosition::Inner:
        if (!inside) continue;
        break;
      case StrokePosition::Last:
        if (!inside) continue;
        if (SamePlace(point, start)) point.attribute |= FARROW3_ATTR_CLOSED;
        inside = false;
        break;
      case StrokePosition::None: continue;
    }
    points[written++] = point;
    // Moves only when a stroke has closed, so the points of one left open lie past the returned
    // count: First, Last, First, Inner gives 2.
    if (!inside) complete = written;
  }
  return complete;
}

template std::size_t ValidateStrokes<TMcVect>(TMcVect*, std::size_t);
template std::size_t ValidateStrokes<TMcExtVect>(TMcExtVect*, std::size_t);

}  // namespace farrow
