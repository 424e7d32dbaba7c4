#pragma once
// Arcs and circles of a plot as chords: the chord angle is the largest
// angle one chord spans (5 degrees unless the program says otherwise).
#include <vector>

namespace farrow {

struct THpglPoint {
  double x, y;
};

inline constexpr double kDefaultChordDegrees = 5.0;

// A chord angle as plotters take it: 0.5 to 180 degrees; anything else
// that is not a finite number gives the default.
double ChordDegrees(double requested);

// The points after `start` along the arc around `centre` through
// `sweepDegrees` (counter-clockwise when positive, at most one turn), in
// equal chords of at most `chordDegrees`; the last is the arc's end. None
// for a start on the centre or no sweep.
std::vector<THpglPoint> ArcPoints(THpglPoint centre, THpglPoint start, double sweepDegrees,
                                  double chordDegrees);

}  // namespace farrow
