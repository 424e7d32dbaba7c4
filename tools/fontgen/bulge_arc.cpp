#include "tools/fontgen/bulge_arc.h"

#include <cmath>

#include "editor/model/units.h"

namespace fontgen {
namespace {

// One chord per sixteenth of a turn keeps a 1 mm circle within a few
// micrometres of the true arc and a full circle at 16 points.
constexpr double kMaxChordAngle = quillet::kPi / 8;
constexpr double kTinyBulge = 1e-9;

}  // namespace

void AppendBulgeArc(SourceStroke& stroke, SourcePoint end, double bulge) {
  if (stroke.empty() || std::abs(bulge) < kTinyBulge) {
    stroke.push_back(end);
    return;
  }
  const SourcePoint start = stroke.back();
  const double dx = end.x - start.x;
  const double dy = end.y - start.y;
  const double chord = std::hypot(dx, dy);
  if (chord == 0) {
    stroke.push_back(end);
    return;
  }
  // Signed included angle; the centre lies on the chord's perpendicular
  // bisector, to the left of the chord for a counter-clockwise arc shorter
  // than half a turn and to its right for a longer one.
  const double angle = 4 * std::atan(bulge);
  const double offset = chord / 2 / std::tan(angle / 2);
  const double centreX = (start.x + end.x) / 2 - dy / chord * offset;
  const double centreY = (start.y + end.y) / 2 + dx / chord * offset;
  const double radius = std::hypot(start.x - centreX, start.y - centreY);
  const double startAngle = std::atan2(start.y - centreY, start.x - centreX);
  const int chords = static_cast<int>(std::ceil(std::abs(angle) / kMaxChordAngle - 1e-9));
  for (int i = 1; i < chords; ++i) {
    const double a = startAngle + angle * i / chords;
    stroke.push_back({centreX + radius * std::cos(a), centreY + radius * std::sin(a)});
  }
  stroke.push_back(end);
}

}  // namespace fontgen
