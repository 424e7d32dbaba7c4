// The point cleanup. Both passes are written as one streaming pass that
// reads the buffer once and writes the kept entries to the front of the same
// storage: an entry deleted by the rules is simply not written, where
// deleting it in place would shift the rest of the buffer every time. The
// rules only ever look at the entry being decided and the ones after it, so
// the write position never overtakes the read position.
#include <cstddef>
#include <vector>

#include "editor/geometry/optimiser/optimiser.h"

namespace quillet {
namespace {

bool JoinsNext(const WorkPoint& last, const WorkPoint& next) {
  return last.isLast() && last.attribute() == 0 && next.isFirst() && next.attribute() == 0 &&
         last.samePlace(next);
}

// A last point with attribute 0 followed by a first point with attribute 0
// at the same place: the last becomes interior and the first goes. The walk
// resumes after the pair, so a chain of strokes joins in one pass.
void JoinStrokes(std::vector<WorkPoint>& points) {
  const std::size_t n = points.size();
  std::size_t write = 0;
  std::size_t read = 0;
  while (read < n) {
    WorkPoint point = points[read];
    if (read + 1 < n && JoinsNext(point, points[read + 1])) {
      point.setPosition(kPositionInterior);
      read += 2;
    } else {
      read += 1;
    }
    points[write++] = point;
  }
  points.resize(write);
}

// Removes an entry that the next entry repeats. `current` is the entry at
// the walk's position (possibly already changed by an earlier deletion);
// when a rule deletes it, its successor takes its place and is compared
// with the entry after it in turn.
void RemoveRepeatedPoints(std::vector<WorkPoint>& points) {
  const std::size_t n = points.size();
  if (n == 0) return;
  std::size_t write = 0;
  std::size_t read = 1;
  WorkPoint current = points[0];
  bool haveCurrent = true;
  while (haveCurrent && read < n) {
    const WorkPoint& next = points[read];
    if (!current.isLast() && current.samePlace(next)) {
      if (current.isInterior()) {
        current = next;
        read += 1;
        continue;
      }
      if (current.isFirst() && next.isInterior()) {
        current = next;
        current.setPosition(kPositionFirst);
        current.setAttribute(0);
        read += 1;
        continue;
      }
      if (current.isFirst() && next.isLast()) {
        haveCurrent = read + 1 < n;
        if (haveCurrent) current = points[read + 1];
        read += 2;
        continue;
      }
    }
    points[write++] = current;
    current = next;
    read += 1;
  }
  if (haveCurrent) points[write++] = current;
  points.resize(write);
}

}  // namespace

OptimiseStatus CleanupPoints(PointBuffer& buffer) {
  const OptimiseStatus status = CheckBuffer(buffer);
  if (status != OptimiseStatus::Ok) return status;
  JoinStrokes(buffer.points);
  RemoveRepeatedPoints(buffer.points);
  return OptimiseStatus::Ok;
}

}  // namespace quillet
