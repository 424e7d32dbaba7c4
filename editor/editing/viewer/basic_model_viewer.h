#pragma once
// Draws the editing surface on a drawing surface: the canvas with the
// marking area and an optional processed background picture, the grid, the
// centre cross and frames, the document's strokes (unselected black; the
// selection grey and blue with its points), the write-order numbers, the
// bold generator's fault position, the tools' previews and the rulers. It
// keeps the view transform and the view settings but no document: callers
// hand it what to draw.
#include <array>
#include <cstdint>
#include <optional>

#include "editor/editing/viewer/background_picture.h"
#include "editor/editing/viewer/drawing_surface.h"
#include "editor/editing/viewer/rubber_band.h"
#include "editor/editing/viewer/view_transform.h"
#include "editor/model/vec_point.h"

namespace quillet {

class Model;
class ClippedPen;

class BasicModelViewer {
 public:
  BasicModelViewer() = default;
  virtual ~BasicModelViewer() = default;
  BasicModelViewer(const BasicModelViewer&) = delete;
  BasicModelViewer& operator=(const BasicModelViewer&) = delete;

  // Everything below draws on `canvas` (none: drawing does nothing); it
  // must outlive its use.
  void SetCanvas(DrawingSurface* canvas) { canvas_ = canvas; }
  DrawingSurface* canvas() const { return canvas_; }

  // --- canvas geometry ---
  void SetEditSize(int32_t micrometres) { transform_.SetEditSize(micrometres); }
  void SetBaseSize(int32_t pixels) { transform_.SetBaseSize(pixels); }
  void SetZoom(int zoom) { transform_.SetZoom(zoom); }
  void SetMargin(int32_t pixels) { transform_.SetMargin(pixels); }
  void SetOriginMode(OriginMode mode) { transform_.SetOriginMode(mode); }
  // The marking area of a machine with work size W: -W/2 .. W/2 on both axes.
  void SetMarkingArea(int32_t workSize) { area_ = MarkingArea::OfWorkSize(workSize); }
  const ViewTransform& transform() const { return transform_; }
  const MarkingArea& markingArea() const { return area_; }
  PixelPoint PixelOf(const VecPoint& point) const {
    return {transform_.ToPixelX(point.x), transform_.ToPixelY(point.y)};
  }

  // --- view settings ---
  // A negative pitch keeps the present one.
  void SetViewerGrid(int32_t pitch, bool shown);
  void SetWriteOrderDisplay(bool shown) { writeOrder_ = shown; }
  void SetPositionMarker(bool shown, int32_t x, int32_t y);
  // The picture to process and show under the document; none removes it.
  void SetBackgroundPicture(const RgbImage* picture);
  // Stores the look and processes the picture again.
  void SetBackgroundLook(const BackgroundLook& look);
  // The surround and the rulers' colours of the desktop.
  void SetSystemColours(Rgb buttonFace, Rgb buttonText);

  int32_t gridPitch() const { return gridPitch_; }
  bool gridShown() const { return gridShown_; }
  bool writeOrderShown() const { return writeOrder_; }
  bool positionMarkerShown() const { return markerShown_; }
  VecPoint positionMarker() const { return marker_; }
  bool backgroundPresent() const { return !source_.empty(); }
  const RgbImage& processedBackground() const { return processed_; }
  const BackgroundLook& backgroundLook() const { return look_; }
  // The strokes the last unselected pass walked, on screen or not.
  int unselectedStrokeCount() const { return unselectedStrokes_; }

  // --- drawing ---
  // The canvas background: surround, grey canvas, white marking area and
  // the background picture, which never shows outside the canvas.
  void PrepareFrame();
  // Grid, centre cross, marking-area frame and canvas border.
  void DrawOverlays();
  // One ruler on its own surface: the top ruler, or the left one
  // (`upwards`); `origin` is the ruler pixel the scroll view gives.
  void DrawRuler(DrawingSurface& ruler, int origin, bool upwards) const;
  // Unselected: every leaf's marking strokes in black, numbered when the
  // write order is shown (from 1 on every unselected pass). Selected:
  // marking strokes grey, source strokes blue and, where the object shows
  // its points, a square around each point. Then the position marker.
  void DrawGroup(const Model& group, bool selected);
  // One stroke: straight segments, cubic curves over runs of curve points.
  virtual void DrawStroke(const Line& stroke, Rgb colour);
  // A preview drawn with the inverting pen: drawing it twice removes it.
  void DrawRubberBand(const RubberBand& band);

 protected:
  // The segment from `from` to `to` along the cubic through the four node
  // pixels, from parameter `start` to `start` + 1, sampled every
  // 5 / `length`; straight when `length` is 5 pixels or less.
  void DrawCurveSegment(ClippedPen& pen, const std::array<PixelPoint, 4>& nodes, double start, int length,
                        PixelPoint to);

 private:
  void DrawBackgroundPicture();
  void DrawGrid();
  void DrawCentreCross();
  // A line down column `x` or along row `y` over the rectangle's extent,
  // cut to what is visible.
  void DrawColumn(int x, const PixelRect& span);
  void DrawRow(int y, const PixelRect& span);
  // Whether any pixel of the stroke, its curves or its number can be visible.
  bool StrokeMayShow(const Line& stroke) const;
  void DrawWriteOrderNumber(PixelPoint start, int number);
  bool InsideArea(const Line& stroke) const;
  void DrawLeafSelected(const Model& leaf);
  // A square outline of half-size `half` pixels around a pixel.
  void DrawSquare(PixelPoint centre, int half, Rgb colour);
  void DrawPositionMarker();
  void DrawSelectionFrame(const RubberBand& band);
  void DrawArcPreview(const RubberBand& band);
  void DrawPathPreview(const RubberBand& band);
  // The stroke's straight and curved segments with `pen`, each point on the
  // pixel `toPixel` gives.
  template <typename ToPixel>
  void TraceStroke(ClippedPen& pen, const Line& stroke, ToPixel toPixel);
  PixelRect CanvasRect() const;
  PixelRect AreaRect() const;

  DrawingSurface* canvas_ = nullptr;
  ViewTransform transform_;
  MarkingArea area_;
  bool gridShown_ = false;
  int32_t gridPitch_ = 10;
  RgbImage source_;
  RgbImage processed_;
  BackgroundLook look_;
  bool markerShown_ = false;
  VecPoint marker_;
  bool writeOrder_ = true;
  bool unselectedPass_ = false;
  int strokeCounter_ = 1;
  int unselectedStrokes_ = 0;
  Rgb buttonFace_{240, 240, 240};
  Rgb buttonText_ = kBlack;
};

}  // namespace quillet
