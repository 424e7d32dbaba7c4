#include "editor/editing/viewer/raster_line.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace quillet {
namespace {

// Walks a line along its major axis `t` (ascending) from `t0` to `t1`,
// the minor coordinate being m0 + sign x floor((2 (t - t0) |dm| + dt) /
// (2 dt)), the exact position rounded half up. `put(t, m)` gets every pixel
// with t in [low, high]; the walk starts at `low` with the division once
// and goes on by adding.
template <typename Put>
void WalkMajor(int64_t t0, int64_t m0, int64_t t1, int64_t m1, int64_t low, int64_t high, Put&& put) {
  const int64_t dt = t1 - t0;
  const int64_t dm = std::llabs(m1 - m0);
  const int64_t sign = m1 >= m0 ? 1 : -1;
  const int64_t first = std::max(t0, low);
  const int64_t last = std::min(t1, high);
  if (first > last) return;
  if (dt == 0) {
    put(first, m0);
    return;
  }
  const int64_t denominator = 2 * dt;
  const int64_t numerator = 2 * (first - t0) * dm + dt;
  int64_t steps = numerator / denominator;
  int64_t remainder = numerator % denominator;
  for (int64_t t = first; t <= last; ++t) {
    if (!put(t, m0 + sign * steps)) return;
    remainder += 2 * dm;
    if (remainder >= denominator) {
      remainder -= denominator;
      ++steps;
    }
  }
}

}  // namespace

void DrawSolidLine(const PixelBuffer& buffer, PixelPoint from, PixelPoint to, uint32_t colour) {
  int64_t x0 = from.x, y0 = from.y, x1 = to.x, y1 = to.y;
  const bool steep = std::llabs(y1 - y0) > std::llabs(x1 - x0);
  if (steep) {
    std::swap(x0, y0);
    std::swap(x1, y1);
  }
  if (x0 > x1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  const int64_t majorSize = steep ? buffer.height : buffer.width;
  const int64_t minorSize = steep ? buffer.width : buffer.height;
  const bool minorRises = y1 >= y0;
  WalkMajor(x0, y0, x1, y1, 0, majorSize - 1, [&](int64_t t, int64_t m) {
    if (m < 0 || m >= minorSize) {
      // The minor coordinate only moves one way: once past the far edge,
      // nothing more can be inside.
      return minorRises ? m < 0 : m >= minorSize;
    }
    const int64_t x = steep ? m : t;
    const int64_t y = steep ? t : m;
    buffer.pixels[y * buffer.stride + x] = colour;
    return true;
  });
}

}  // namespace quillet
