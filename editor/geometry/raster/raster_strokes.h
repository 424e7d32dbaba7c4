#pragma once
// Strokes and whole documents drawn into the hatch raster through a window,
// as the viewer draws them: straight segments as lines, spline runs as
// polylines through curve samples every five pixels (a curve segment of five
// pixels or less as its chord), one-point strokes as one pixel.
#include <cstdint>

#include "editor/geometry/raster/raster.h"
#include "editor/geometry/raster/raster_window.h"
#include "editor/model/model.h"

namespace quillet {

void DrawStrokeInto(Raster& raster, const RasterWindow& window, const Line& stroke, uint8_t colour);

// Every marking stroke of `root` and of everything below it.
void DrawDocumentInto(Raster& raster, const RasterWindow& window, const Model& root, uint8_t colour);

}  // namespace quillet
