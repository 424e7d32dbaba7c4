/*
 * Maps between the model plane in µm and the pixel grid of a square raster. A window is first
 * sized around a box by WindowAround; toPixel then carries model points onto the grid, and windowX
 * and windowY lead from pixels back to µm relative to the centre, so centreX or centreY must be
 * added for model coordinates.
 */
#include "editor/geometry/raster/raster_window.h"

#include <algorithm>
#include <cmath>

#include "editor/model/units.h"

namespace quillet {
namespace {

constexpr double kWindowRoom = 1.125;  // the window's side over the box's diagonal

}  // namespace

PixelPosition RasterWindow::toPixel(double x, double y) const {
  const double scale = pixels / static_cast<double>(size);
  return {(x - static_cast<double>(centreX)) * scale + half(),
          half() - (y - static_cast<double>(centreY)) * scale};
}

int32_t RasterWindow::windowX(int64_t column) const {
  return RoundHalfAwayFromZero(static_cast<double>(column - half()) * pixelSize());
}

int32_t RasterWindow::windowY(int64_t row) const {
  return RoundHalfAwayFromZero(-static_cast<double>(row - half()) * pixelSize());
}

RasterWindow WindowAround(const ModelBox& box, int pixels) {
  const double diagonal =
      std::hypot(static_cast<double>(box.maxX - box.minX), static_cast<double>(box.maxY - box.minY));
  const double room = kWindowRoom * diagonal;
  // For a 3000 × 4000 box and 1002 pixels: diagonal 5000, room 5625, 5625 / 1000 rounds to 6, so
  // the size is 5637.
  const double onePixel = RoundHalfAwayFromZero(room / (pixels - 2));
  RasterWindow window;
  window.centreX = (box.minX + box.maxX) / 2;
  window.centreY = (box.minY + box.maxY) / 2;
  // A box that is a single point gives size 0, which toPixel would divide by, hence the minimum of
  // 1.
  window.size = std::max<int64_t>(1, static_cast<int64_t>(std::floor(2 * onePixel + room)));
  window.pixels = pixels;
  return window;
}

}  // namespace quillet
