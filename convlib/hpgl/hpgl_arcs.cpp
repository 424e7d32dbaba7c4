/*
 * Turns an arc into chord end points: the radius and first angle come from the start point, and
 * the requested chord angle passes through ChordDegrees before it sets the number of chords.
 */
#include "convlib/hpgl/hpgl_arcs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace farrow {

double ChordDegrees(double requested) {
  if (!std::isfinite(requested)) return kDefaultChordDegrees;
  return std::clamp(std::fabs(requested), 0.5, 180.0);
}

std::vector<THpglPoint> ArcPoints(THpglPoint centre, THpglPoint start, double sweepDegrees,
                                  double chordDegrees) {
  const double radius = std::hypot(start.x - centre.x, start.y - centre.y);
  if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(sweepDegrees) || sweepDegrees == 0) return {};
  const double sweep = std::clamp(sweepDegrees, -360.0, 360.0);
  // Rounded up so that no chord exceeds the limit: 90 degrees at 40 gives ceil(2.25) = 3 chords of
  // 30. A full turn at 0.5 makes 720, the most possible.
  const auto chords = static_cast<int>(std::ceil(std::fabs(sweep) / ChordDegrees(chordDegrees)));
  const double first = std::atan2(start.y - centre.y, start.x - centre.x);
  const double step = sweep / chords * std::numbers::pi / 180.0;
  std::vector<THpglPoint> points;
  points.reserve(static_cast<std::size_t>(chords));
  for (int i = 1; i <= chords; ++i) {
    const double angle = first + step * i;
    points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  return points;
}

}  // namespace farrow
