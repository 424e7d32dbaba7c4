#pragma once
// The square part of the model plane that the hatch fill rasterises. A
// window of `size` µm centred on (centreX, centreY) is mapped onto N × N
// pixels: the centre falls on pixel (N/2, N/2) (integer division), model Y
// points up and raster rows go down, and one pixel spans q = size / N µm.
#include <cstdint>

#include "editor/geometry/raster/raster_line.h"

namespace quillet {

// A box in µm with room for windows larger than the editing area.
struct ModelBox {
  int64_t minX = 0;
  int64_t minY = 0;
  int64_t maxX = 0;
  int64_t maxY = 0;
};

struct RasterWindow {
  int64_t centreX = 0;  // µm
  int64_t centreY = 0;
  int64_t size = 1;  // µm, the side of the window
  int pixels = 1;    // N, the side of the raster

  double pixelSize() const { return static_cast<double>(size) / pixels; }  // q, µm per pixel
  int half() const { return pixels / 2; }

  // Where a model point falls on the raster, before rounding to pixels.
  PixelPosition toPixel(double x, double y) const;
  // The window coordinates (relative to the centre) of a pixel column or
  // row: (i − N/2)·q and −(j − N/2)·q, rounded half away from zero.
  int32_t windowX(int64_t column) const;
  int32_t windowY(int64_t row) const;
};

// The window that holds `box` with a little room: its side is
// ⌊2p + 1.125·d⌋ µm for the box's diagonal d, p = round(1.125·d / (N − 2))
// being one pixel of it, and it is centred on the box's centre.
RasterWindow WindowAround(const ModelBox& box, int pixels);

}  // namespace quillet
