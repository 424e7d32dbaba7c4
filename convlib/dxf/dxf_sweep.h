#pragma once
// Angles of arcs and the points along them.
#include <cstdint>

#include "convlib/strokes/vect_mg.h"

namespace farrow {

// The sweep from `start` to `end` (radians), counter-clockwise: the end is
// moved on by full turns until it lies beyond the start. Exactly 2π when the
// two differ by whole turns.
double CounterClockwiseSweep(double start, double end);

// Attributes along a curve of `count` points: first, on-curve inner points,
// and a last point that closes the stroke when `closed`.
struct TCurveAttributes {
  static int16_t At(int index, int count, bool closed);
};

}  // namespace farrow
