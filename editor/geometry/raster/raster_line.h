#pragma once
// Straight lines into a Raster. Endpoints are pixel positions in doubles, so
// a line towards a point far outside the raster keeps its true direction;
// the part outside is clipped away before any pixel is visited, so drawing
// costs at most one step per pixel column or row of the raster.
#include <cstdint>

#include "editor/geometry/raster/raster.h"

namespace quillet {

// A position in raster pixels: x to the right, y downwards; (0, 0) is the
// centre of the top-left pixel.
struct PixelPosition {
  double x = 0;
  double y = 0;
};

// An 8-connected digital line from `from` to `to` (both end pixels included):
// one pixel for every column of a flat line or every row of a steep one,
// each rounded to the nearest pixel. Endpoints near the raster are first
// snapped to whole pixels, so two lines that share an endpoint share its
// pixel: a closed chain of such lines is a barrier that a 4-connected flood
// fill cannot cross.
void DrawRasterLine(Raster& raster, PixelPosition from, PixelPosition to, uint8_t colour);

// Clips the segment to the square [low, high]²; false when nothing is left.
bool ClipToSquare(PixelPosition& from, PixelPosition& to, double low, double high);

}  // namespace quillet
