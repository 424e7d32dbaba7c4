#pragma once
// Keeps only well-formed strokes: a first point, inner points, a last point.
#include <cstddef>

namespace farrow {

// In place, one pass. A first point inside a stroke, inner and last points
// outside one, and points without a position are dropped; a stroke left open
// at the end is dropped. A last point on its stroke's first point gets the
// closed flag. Returns the new count. For TMcVect and TMcExtVect.
template <typename Point>
std::size_t ValidateStrokes(Point* points, std::size_t count);

}  // namespace farrow
