#include "editor/geometry/raster/raster_strokes.h"

#include <algorithm>
#include <cmath>

#include "editor/model/stroke_curve.h"

namespace quillet {
namespace {

constexpr double kCurveStepPixels = 5.0;
// A curve segment far larger than the raster is still drawn with at most
// this many samples, which bounds the work of any one segment.
constexpr double kMaxCurveSamples = 65536.0;

PixelPosition ToPixel(const RasterWindow& window, const VecPoint& p) { return window.toPixel(p.x, p.y); }

// The cubic stays inside the box of its controls widened by the box's own
// size on every side; a curve whose widened box misses the raster leaves no
// pixel on it.
bool CurveMayTouchRaster(const RasterWindow& window, const CubicControls& controls) {
  double minX = ToPixel(window, controls[0]).x, maxX = minX;
  double minY = ToPixel(window, controls[0]).y, maxY = minY;
  for (const VecPoint& c : controls) {
    const PixelPosition p = ToPixel(window, c);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const double w = maxX - minX, h = maxY - minY, edge = window.pixels + 1.0;
  return maxX + w >= -1.0 && minX - w <= edge && maxY + h >= -1.0 && minY - h <= edge;
}

void DrawCurveSegment(Raster& raster, const RasterWindow& window, const StrokeSegment& s, uint8_t colour) {
  const PixelPosition from = ToPixel(window, s.from), to = ToPixel(window, s.to);
  const double length = std::max(std::fabs(to.x - from.x), std::fabs(to.y - from.y));
  if (length <= kCurveStepPixels) {
    DrawRasterLine(raster, from, to, colour);
    return;
  }
  if (!CurveMayTouchRaster(window, s.controls)) return;
  const double samples = std::min(length / kCurveStepPixels, kMaxCurveSamples);
  const double step = (s.tEnd - s.tStart) / std::ceil(samples * (s.tEnd - s.tStart));
  PixelPosition last = from;
  for (double t = s.tStart + step; t < s.tEnd; t += step) {
    const PixelPosition next = ToPixel(window, CubicPoint(s.controls, t));
    DrawRasterLine(raster, last, next, colour);
    last = next;
  }
  DrawRasterLine(raster, last, to, colour);
}

}  // namespace

void DrawStrokeInto(Raster& raster, const RasterWindow& window, const Line& stroke, uint8_t colour) {
  WalkStroke(stroke, [&](const StrokeSegment& segment) {
    if (segment.curved) {
      DrawCurveSegment(raster, window, segment, colour);
    } else {
      DrawRasterLine(raster, ToPixel(window, segment.from), ToPixel(window, segment.to), colour);
    }
    return false;
  });
}

void DrawDocumentInto(Raster& raster, const RasterWindow& window, const Model& root, uint8_t colour) {
  for (const Line& stroke : root.markingStrokes()) DrawStrokeInto(raster, window, stroke, colour);
  if (const ModelPtrList* children = root.children()) {
    for (const auto& child : *children) DrawDocumentInto(raster, window, *child, colour);
  }
}

}  // namespace quillet
