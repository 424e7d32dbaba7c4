#include "convlib/dxf/dxf_sweep.h"

#include <cmath>
#include <numbers>

#include "convlib/farrow3.h"

namespace farrow {

double CounterClockwiseSweep(double start, double end) {
  constexpr double kTurn = 2 * std::numbers::pi;
  double sweep = end - start;
  if (sweep > 0) return sweep;
  // Whole turns at once: stepping a turn at a time never ends for angles
  // far beyond a turn.
  sweep = std::fmod(sweep, kTurn) + kTurn;
  return sweep > 0 ? sweep : kTurn;
}

int16_t TCurveAttributes::At(int index, int count, bool closed) {
  if (index == 0) return FARROW3_ATTR_FIRST;
  if (index < count - 1) return FARROW3_ATTR_INNER | FARROW3_ATTR_CLOSED;
  return closed ? FARROW3_ATTR_LAST | FARROW3_ATTR_CLOSED : FARROW3_ATTR_LAST;
}

}  // namespace farrow
