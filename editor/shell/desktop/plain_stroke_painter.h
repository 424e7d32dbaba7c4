#pragma once
// Draws the editing canvas and the document's strokes plainly (straight
// segments between the points) through the one view transform. The viewer
// with curves, rulers and tool previews replaces it; until then the main
// window, the logo preview and the font page all draw with this.
#include <QColor>
#include <cstdint>
#include <functional>

#include "editor/editing/view_transform.h"
#include "editor/model/vec_point.h"

class QPainter;

namespace quillet {

class Model;

inline const QColor kCanvasGrey(224, 224, 224);
inline const QColor kSelectedMarkingGrey(128, 128, 128);

// Visits every leaf object below `model` (the model itself when it is one).
void ForEachLeaf(const Model& model, const std::function<void(const Model&)>& visit);

class PlainStrokePainter {
 public:
  PlainStrokePainter(QPainter& painter, const ViewTransform& transform) : painter_(painter), transform_(transform) {}

  // The surround, the grey editing canvas, the white marking area of side
  // `areaSize`, the area frame and the canvas border.
  void DrawCanvas(int32_t areaSize, const QColor& surround);
  // Silver lines every `pitch` from the centre outwards.
  void DrawGrid(int32_t pitch);
  void DrawStrokes(const StrokeList& strokes, const QColor& colour);
  // Every leaf below `model`: its marking strokes in black, or, selected,
  // its marking strokes in grey and its source strokes in blue.
  void DrawModel(const Model& model, bool selected);
  // A square outline of half-size `half` pixels around the point.
  void DrawPointSquare(const VecPoint& point, int half, const QColor& colour);
  // Two red concentric circles (radius 8 and 7 pixels).
  void DrawPositionMarker(int32_t x, int32_t y);

 private:
  QPainter& painter_;
  const ViewTransform& transform_;
};

}  // namespace quillet
