/*
 * Converts the flat point buffer into separate strokes and joins strokes that touch end to start.
 * Both passes rely on the first and last marks of the points being in order. Merging changes the
 * buffer itself, so it has to run before ReadStrokes for the joined strokes to be seen.
 */
#include "editor/geometry/bold/bold_strokes.h"

#include <utility>

namespace quillet::bold {

StrokeList ReadStrokes(const PointBuffer& buffer) {
  StrokeList strokes;
  Line stroke;
  for (const WorkPoint& point : buffer.points) {
    // Clearing here also gives the stroke a known state after the previous one was moved out.
    if (point.isFirst()) stroke.clear();
    stroke.push_back({point.x, point.y, point.attribute()});
    if (point.isLast()) strokes.push_back(std::move(stroke));
  }
  return strokes;
}

void MergeTouchingStrokes(PointBuffer& buffer) {
  std::vector<WorkPoint>& points = buffer.points;
  std::vector<WorkPoint> merged;
  merged.reserve(points.size());
  for (const WorkPoint& point : points) {
    if (!merged.empty()) {
      // Compares with the last point kept, so only neighbours in buffer order can join. For A-B,
      // B-C the kept B turns interior, the second B is skipped, and C remains a last point that
      // can join the next stroke.
      WorkPoint& previous = merged.back();
      const bool joins = previous.isLast() && previous.attribute() == 0 && point.isFirst() &&
                         point.attribute() == 0 && previous.samePlace(point);
      if (joins) {
        previous.setPosition(kPositionInterior);
        continue;
      }
    }
    merged.push_back(point);
  }
  points = std::move(merged);
}

bool ReturnsToStart(const Line& stroke) {
  return stroke.size() >= 2 && stroke.front().x == stroke.back().x && stroke.front().y == stroke.back().y;
}

}  // namespace quillet::bold
