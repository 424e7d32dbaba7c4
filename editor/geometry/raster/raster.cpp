/*
 * Creates the paper-filled pixel square and writes to it, with bounds checked only in plot.
 */
#include "editor/geometry/raster/raster.h"

#include <algorithm>

namespace quillet {

// A size below 1 becomes 1, so drawFrame's last index is at least 0.
Raster::Raster(int size)
    : size_(std::max(size, 1)),
      pixels_(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_), kRasterPaper) {}

void Raster::plot(int64_t x, int64_t y, uint8_t colour) {
  // Checked while still 64-bit, so narrowing cannot wrap a far-off coordinate onto a real pixel.
  if (contains(x, y)) set(static_cast<int>(x), static_cast<int>(y), colour);
}

void Raster::clear() { std::fill(pixels_.begin(), pixels_.end(), kRasterPaper); }

void Raster::drawFrame(uint8_t colour) {
  const int last = size_ - 1;
  for (int i = 0; i < size_; ++i) {
    set(i, 0, colour);
    set(i, last, colour);
    set(0, i, colour);
    set(last, i, colour);
  }
}

}  // namespace quillet
