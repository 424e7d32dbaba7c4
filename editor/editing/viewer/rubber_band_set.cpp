/*
 * Keeps the list of previews on show and works out the pixel area each one can cover. Toggling
 * looks a shape up by equality, so the list holds no two equal bands and showing a band twice
 * leaves nothing. The bounds reduce each kind of shape to a box around some of its points, widened
 * by a reach that depends on the kind.
 */
#include "editor/editing/viewer/rubber_band_set.h"

#include <algorithm>
#include <cmath>

namespace quillet {
namespace {

// The largest square drawn around a preview's point (half-size 3) and a
// pixel for the pen.
constexpr int kRoom = 4;

// Starts from the first point, so the range must not be empty. The right and bottom edges are
// exclusive: the single point (10, 20) with reach 4 gives 6, 16, 15, 25.
PixelRect BoxOf(const PixelPoint* begin, const PixelPoint* end, int reach) {
  PixelRect box{begin->x, begin->y, begin->x, begin->y};
  for (const PixelPoint* p = begin; p != end; ++p) {
    box = {std::min(box.left, p->x), std::min(box.top, p->y), std::max(box.right, p->x),
           std::max(box.bottom, p->y)};
  }
  return {box.left - reach, box.top - reach, box.right + reach + 1, box.bottom + reach + 1};
}

}  // namespace

bool RubberBandSet::Toggle(const RubberBand& band) {
  const auto shown = std::find(shown_.begin(), shown_.end(), band);
  if (shown != shown_.end()) {
    shown_.erase(shown);
    return false;
  }
  shown_.push_back(band);
  return true;
}

PixelRect RubberBandBounds(const RubberBand& band) {
  const PixelPoint* points = band.points.data();
  switch (band.kind) {
    case RubberKind::Line:
    case RubberKind::Rectangle: return BoxOf(points, points + 2, kRoom);
    case RubberKind::Circle: return BoxOf(points, points + 1, band.radius + kRoom);
    case RubberKind::Arc: {
      const double radius = std::hypot(points[1].x - points[0].x, points[1].y - points[0].y);
      // The cast drops the fraction of the radius, which the room makes up for: 7.8 becomes 7 + 4
      // = 11.
      return BoxOf(points, points + 1, static_cast<int>(radius) + kRoom);
    }
    case RubberKind::PointMarker: return BoxOf(points, points + 1, kRoom);
    case RubberKind::SelectionFrame: return BoxOf(points, points + band.points.size(), kRoom);
    case RubberKind::Path: {
      // BoxOf reads the first point before its loop, so an empty path has to leave here.
      if (band.path.empty()) return {};
      const PixelPoint* path = band.path.data();
      const PixelRect box = BoxOf(path, path + band.path.size(), kRoom);
      if (!band.curved) return box;
      // A curve stays within its points' box widened by the box's own size.
      return {2 * box.left - box.right, 2 * box.top - box.bottom, 2 * box.right - box.left,
              2 * box.bottom - box.top};
    }
  }
  return {};
}

}  // namespace quillet
