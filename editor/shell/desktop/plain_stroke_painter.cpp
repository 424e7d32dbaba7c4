/*
 * Draws the canvas, grid, strokes and markers straight away, converting model coordinates to
 * pixels through the shared transform. DrawCanvas fills the whole square and so has to come before
 * the rest. DrawModel walks the object tree with ForEachLeaf and passes each leaf's strokes to
 * DrawStrokes. The painter keeps the pen and brush of the last call, as nothing here restores
 * them.
 */
#include "editor/shell/desktop/plain_stroke_painter.h"

#include <QPainter>
#include <QPolygon>

#include "editor/model/model.h"

namespace quillet {

void ForEachLeaf(const Model& model, const std::function<void(const Model&)>& visit) {
  // A null list marks a leaf. A group with an empty list visits nothing, and children are visited
  // depth first in list order.
  if (const ModelPtrList* children = model.children()) {
    for (const auto& child : *children) ForEachLeaf(*child, visit);
    return;
  }
  visit(model);
}

void PlainStrokePainter::DrawCanvas(int32_t areaSize, const QColor& surround) {
  const int total = transform_.totalSize();
  const int margin = transform_.margin();
  const int canvas = transform_.canvasSize();
  // Each fill covers part of the one before, and the outlines come last so that no fill hides
  // them.
  painter_.fillRect(0, 0, total, total, surround);
  painter_.fillRect(margin, margin, canvas, canvas, kCanvasGrey);
  const int32_t half = areaSize / 2;
  // Model y grows upwards and pixel y downwards, so the top left corner takes +half for y.
  const QRect area(QPoint(transform_.ToPixelX(-half), transform_.ToPixelY(half)),
                   QPoint(transform_.ToPixelX(half), transform_.ToPixelY(-half)));
  painter_.fillRect(area, Qt::white);
  painter_.setPen(Qt::black);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(area);
  painter_.drawRect(margin, margin, canvas - 1, canvas - 1);
}

void PlainStrokePainter::DrawGrid(int32_t pitch) {
  // A zero pitch would never advance the loop below.
  if (pitch <= 0) return;
  const int margin = transform_.margin();
  const int canvas = transform_.canvasSize();
  const int32_t half = transform_.editSize() / 2;
  painter_.setPen(QColor(192, 192, 192));
  // The 64-bit counter cannot overflow when the pitch is added near the 32-bit limit. With half
  // 5000 and pitch 1000 the last lines are at 4000 and -4000; the edge itself gets none.
  for (int64_t distance = 0; distance < half; distance += pitch) {
    for (const int32_t at : {static_cast<int32_t>(distance), static_cast<int32_t>(-distance)}) {
      const int x = transform_.ToPixelX(at);
      const int y = transform_.ToPixelY(at);
      painter_.drawLine(x, margin, x, margin + canvas - 1);
      painter_.drawLine(margin, y, margin + canvas - 1, y);
    }
  }
}

void PlainStrokePainter::DrawStrokes(const StrokeList& strokes, const QColor& colour) {
  painter_.setPen(colour);
  for (const Line& stroke : strokes) {
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(stroke.size()));
    for (const VecPoint& point : stroke) polygon << QPoint(transform_.ToPixelX(point.x), transform_.ToPixelY(point.y));
    // A polyline of one point draws nothing, so a dot is drawn as a point.
    if (polygon.size() == 1) painter_.drawPoint(polygon.front());
    else painter_.drawPolyline(polygon);
  }
}

void PlainStrokePainter::DrawModel(const Model& model, bool selected) {
  ForEachLeaf(model, [&](const Model& leaf) {
    if (!selected) {
      DrawStrokes(leaf.markingStrokes(), Qt::black);
      return;
    }
    // Grey goes first so that the blue source strokes lie on top.
    DrawStrokes(leaf.markingStrokes(), kSelectedMarkingGrey);
    DrawStrokes(leaf.sourceStrokes(), Qt::blue);
    if (!leaf.showsPoints()) return;
    for (const Line& stroke : leaf.sourceStrokes()) {
      for (const VecPoint& point : stroke) DrawPointSquare(point, 2, Qt::black);
    }
  });
}

void PlainStrokePainter::DrawPointSquare(const VecPoint& point, int half, const QColor& colour) {
  painter_.setPen(colour);
  painter_.setBrush(Qt::NoBrush);
  // The outline covers 2 * half + 1 pixels, so half 2 gives 5 pixels centred on the point.
  painter_.drawRect(transform_.ToPixelX(point.x) - half, transform_.ToPixelY(point.y) - half, 2 * half, 2 * half);
}

void PlainStrokePainter::DrawPositionMarker(int32_t x, int32_t y) {
  const QPoint centre(transform_.ToPixelX(x), transform_.ToPixelY(y));
  painter_.setPen(Qt::red);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawEllipse(centre, 8, 8);
  painter_.drawEllipse(centre, 7, 7);
}

}  // namespace quillet
