#pragma once
// The previews the editing tools draw over the document while the mouse
// moves: rubber lines, rectangles, circles, the arc preview, a point marker
// and the selection frame with its handles. They behave like shapes drawn
// with an inverting pen: showing a shape that is already shown removes it,
// so a tool erases its last preview by showing it once more and never
// repaints the document for it. Positions are pixels of the drawing area.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace quillet {

struct PixelPoint {
  int x = 0;
  int y = 0;

  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

enum class RubberKind : uint8_t {
  Line,            // points[0] to points[1]
  Rectangle,       // corners points[0] and points[1]
  Circle,          // centre points[0], radius
  Arc,             // centre points[0], start points[1], end points[2]
  PointMarker,     // a square of half-size 3 around points[0]
  SelectionFrame,  // the eight handles in points[0..7]
  Path,            // a stroke through every pixel of path, straight or curved
};

struct RubberBand {
  RubberKind kind = RubberKind::Line;
  std::array<PixelPoint, 8> points{};
  int radius = 0;
  // Selection frame: which handles are shown, and whether the dotted outline
  // through the corner handles 0, 2, 4 and 6 is drawn.
  std::array<bool, 8> visibleHandles{};
  bool outline = false;
  // Path: the points in order and whether the stroke is a curve through
  // them (as a curve object draws) or straight from point to point.
  std::vector<PixelPoint> path{};
  bool curved = false;

  friend bool operator==(const RubberBand&, const RubberBand&) = default;
};

inline RubberBand RubberLine(PixelPoint from, PixelPoint to) {
  RubberBand band{RubberKind::Line};
  band.points[0] = from, band.points[1] = to;
  return band;
}
inline RubberBand RubberRectangle(PixelPoint corner, PixelPoint opposite) {
  RubberBand band{RubberKind::Rectangle};
  band.points[0] = corner, band.points[1] = opposite;
  return band;
}
inline RubberBand RubberCircle(PixelPoint centre, int radius) {
  RubberBand band{RubberKind::Circle};
  band.points[0] = centre, band.radius = radius;
  return band;
}
inline RubberBand RubberArc(PixelPoint centre, PixelPoint start, PixelPoint end) {
  RubberBand band{RubberKind::Arc};
  band.points[0] = centre, band.points[1] = start, band.points[2] = end;
  return band;
}
inline RubberBand RubberPointMarker(PixelPoint at) {
  RubberBand band{RubberKind::PointMarker};
  band.points[0] = at;
  return band;
}
inline RubberBand RubberPath(std::vector<PixelPoint> path, bool curved) {
  RubberBand band{RubberKind::Path};
  band.path = std::move(path);
  band.curved = curved;
  return band;
}

}  // namespace quillet
