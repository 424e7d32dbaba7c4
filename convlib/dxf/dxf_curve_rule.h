#pragma once
// How finely curves are flattened: by the spot size on the output when the
// output scale is known, else ten degrees a segment.
#include "convlib/strokes/vect_mg.h"

namespace farrow {

// Output millimetres per drawing millimetre; zero while the scale is not
// known (the first pass measures the drawing with the default flattening).
struct TOutputScale {
  double sy = 0;
  double sx = 0;
};

struct TCurveRule {
  double spot = 0;        // spot size, mm
  bool extended = false;  // the caller asked for 32-bit output: at least four points a curve

  // Points (both ends included) for a sweep of `sweep` radians at radius
  // `radius`. Raises FARROW3_STATUS_TOO_MANY_POINTS for more points than a
  // conversion may hold.
  int Points(double sweep, double radius, TOutputScale scale) const;
};

}  // namespace farrow
