#include "editor/geometry/raster/raster_line.h"

#include <cmath>
#include <utility>

#include "editor/model/units.h"

namespace quillet {
namespace {

// Clipping keeps half a pixel and a little more around the raster, so that
// every pixel the unclipped line would set inside the raster is still set.
constexpr double kClipReach = 2.0;

// Endpoints farther out than this stay unsnapped: they lie far outside any
// raster, where only the direction of their lines matters.
constexpr double kSnapReach = 1e9;

PixelPosition Snapped(PixelPosition p) {
  if (std::fabs(p.x) < kSnapReach && std::fabs(p.y) < kSnapReach) {
    p.x = RoundHalfAwayFromZero(p.x);
    p.y = RoundHalfAwayFromZero(p.y);
  }
  return p;
}

// Liang-Barsky: narrows [t0, t1] to where start + t·delta lies in [low, high].
bool ClipAxis(double start, double delta, double low, double high, double& t0, double& t1) {
  if (delta == 0) return start >= low && start <= high;
  double enter = (low - start) / delta;
  double leave = (high - start) / delta;
  if (enter > leave) std::swap(enter, leave);
  t0 = std::max(t0, enter);
  t1 = std::min(t1, leave);
  return t0 <= t1;
}

// Visits one pixel per major-axis step from a0 to a1 (the minor coordinate
// interpolated and rounded); `plot(major, minor)` receives whole pixels.
template <typename Plot>
void WalkMajorAxis(double a0, double b0, double a1, double b1, Plot&& plot) {
  if (a0 > a1) {
    std::swap(a0, a1);
    std::swap(b0, b1);
  }
  const int32_t first = RoundHalfAwayFromZero(a0);
  const int32_t last = RoundHalfAwayFromZero(a1);
  if (first == last) {
    plot(first, RoundHalfAwayFromZero(b0));
    return;
  }
  const double slope = (b1 - b0) / (a1 - a0);
  for (int32_t a = first; a <= last; ++a) {
    plot(a, RoundHalfAwayFromZero(b0 + (a - a0) * slope));
  }
}

}  // namespace

bool ClipToSquare(PixelPosition& from, PixelPosition& to, double low, double high) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = to.x - from.x, dy = to.y - from.y;
  if (!ClipAxis(from.x, dx, low, high, t0, t1) || !ClipAxis(from.y, dy, low, high, t0, t1)) return false;
  const PixelPosition start = from;
  from = {start.x + t0 * dx, start.y + t0 * dy};
  to = {start.x + t1 * dx, start.y + t1 * dy};
  return true;
}

void DrawRasterLine(Raster& raster, PixelPosition from, PixelPosition to, uint8_t colour) {
  from = Snapped(from);
  to = Snapped(to);
  if (!ClipToSquare(from, to, -kClipReach, raster.size() - 1 + kClipReach)) return;
  if (std::fabs(to.x - from.x) >= std::fabs(to.y - from.y)) {
    WalkMajorAxis(from.x, from.y, to.x, to.y, [&](int32_t x, int32_t y) { raster.plot(x, y, colour); });
  } else {
    WalkMajorAxis(from.y, from.x, to.y, to.x, [&](int32_t y, int32_t x) { raster.plot(x, y, colour); });
  }
}

}  // namespace quillet
