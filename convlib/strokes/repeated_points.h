#pragma once
// Removes points that repeat their predecessor within a stroke.
#include <cstddef>

namespace farrow {

// In place. Inside a stroke a run of points at one position is written once
// (a run ending in the stroke's last point is written as that last point);
// a stroke that collapses to one position disappears, and so do points
// outside strokes and a stroke left open at the end. A first point met
// inside a stroke is kept as it stands (stroke validation drops it later).
// Returns the new count. For TMcVect and TMcExtVect.
template <typename Point>
std::size_t RemoveRepeatedPoints(Point* points, std::size_t count);

}  // namespace farrow
