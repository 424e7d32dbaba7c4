/*
 * Records what is to be shown and replays it whenever the paint box repaints. The drawing methods
 * only append to drawn_ and squares_ and ask for an update; Paint then draws the lists over the
 * canvas and grid. Clear empties the lists, so a redraw begins with it, or entries pile up. The
 * zoom and edit size live in transform_, whose total size sets the paint box, and scrolling asked
 * for while the scroll box is hidden waits in pendingMiddle_ for Resized.
 */
#include "editor/shell/desktop/plain_viewer.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include "editor/model/model.h"
#include "editor/shell/desktop/plain_stroke_painter.h"

namespace quillet {

PlainViewer::PlainViewer(QWidget& paintBox, QScrollArea& scrollBox, int density)
    : paintBox_(paintBox), scrollBox_(scrollBox), density_(density) {
  // The base size depends on the edit size and the density, so SetEditSize has to work it out
  // again.
  transform_.SetBaseSize(TrueSizeBaseSize(transform_.editSize(), density_));
  ResizePaintBox();
}

// Drops only strokes and squares; the grid, area size and position marker stay.
void PlainViewer::Clear() {
  drawn_.clear();
  squares_.clear();
  Update();
}

// Records the same choice of strokes and colours that PlainStrokePainter::DrawModel draws, so the
// two must change together. Black for unselected strokes is also what drawnStrokeCount looks for.
void PlainViewer::DrawModel(const Model& model, bool selected) {
  ForEachLeaf(model, [&](const Model& leaf) {
    if (!selected) {
      drawn_.push_back({leaf.markingStrokes(), Qt::black});
      return;
    }
    drawn_.push_back({leaf.markingStrokes(), kSelectedMarkingGrey});
    drawn_.push_back({leaf.sourceStrokes(), Qt::blue});
    if (!leaf.showsPoints()) return;
    for (const Line& stroke : leaf.sourceStrokes()) {
      for (const VecPoint& point : stroke) squares_.push_back({point, 2, Qt::black});
    }
  });
  Update();
}

void PlainViewer::DrawSelectionHandles(const std::vector<Model*>& selection) {
  // Handles are recorded for a single object only; an empty or multiple selection gets none.
  if (selection.size() != 1) return;
  const Model& object = *selection.front();
  const HandleVisibility visible = object.handleVisibility();
  for (std::size_t i = 0; i < visible.size(); ++i) {
    if (!visible[i]) continue;
    // The visibility flags and the handles share one index.
    const Handle& handle = object.handles()[i];
    squares_.push_back({VecPoint{handle.x, handle.y, 0}, 3, Qt::red});
  }
  Update();
}

void PlainViewer::DrawPointMarker(const VecPoint& point) {
  squares_.push_back({point, 3, Qt::green});
  Update();
}

void PlainViewer::SetEditSize(int32_t editSize) {
  transform_.SetEditSize(editSize);
  transform_.SetBaseSize(TrueSizeBaseSize(transform_.editSize(), density_));
  ResizePaintBox();
}

void PlainViewer::SetAreaSize(int32_t areaSize) {
  areaSize_ = areaSize;
  Update();
}

void PlainViewer::SetGrid(int32_t pitch, bool show) {
  // A negative pitch keeps the earlier one, so the grid can be switched without knowing it. Zero
  // is stored, and DrawGrid then draws no lines.
  if (pitch >= 0) gridPitch_ = pitch;
  gridShown_ = show;
  Update();
}

bool PlainViewer::SetBackground(const BackgroundSettings& background) {
  // Loaded only to test that the picture can be read; a failure also drops the earlier background.
  const QImage image(QString::fromStdString(background.imagePath.string()));
  if (image.isNull()) {
    background_.reset();
    return false;
  }
  background_ = background;
  return true;
}

void PlainViewer::SetPositionMarker(bool shown, int32_t x, int32_t y) {
  markerShown_ = shown;
  marker_ = VecPoint{x, y, 0};
  Update();
}

// Gives the model point at the centre of the viewport: scrolled to 300 in a viewport 400 wide,
// that is pixel 500. An axis on which the whole box is smaller than the viewport keeps VecPoint's
// default.
VecPoint PlainViewer::VisibleMiddle() const {
  const QSize visible = scrollBox_.viewport()->size();
  const int total = transform_.totalSize();
  VecPoint middle;
  if (total >= visible.width())
    middle.x = transform_.ToModelX(scrollBox_.horizontalScrollBar()->value() + visible.width() / 2);
  if (total >= visible.height())
    middle.y = transform_.ToModelY(scrollBox_.verticalScrollBar()->value() + visible.height() / 2);
  return middle;
}

void PlainViewer::SetZoom(int zoom) {
  // Must be taken before SetZoom, because the pixel positions convert with the old zoom. A waiting
  // position wins, as the scroll bars do not show it yet.
  const VecPoint kept = pendingMiddle_.value_or(VisibleMiddle());
  transform_.SetZoom(zoom);
  ResizePaintBox();
  ScrollTo(kept.x, kept.y);
}

void PlainViewer::ScrollTo(int32_t x, int32_t y) {
  if (!scrollBox_.isVisible()) {
    // Kept until the box is visible; a later request replaces it.
    pendingMiddle_ = VecPoint{x, y, 0};
    return;
  }
  const QSize visible = scrollBox_.viewport()->size();
  // The reverse of VisibleMiddle. The scroll bar limits the value to its range, so points near the
  // edge may not reach the middle.
  scrollBox_.horizontalScrollBar()->setValue(transform_.ToPixelX(x) - visible.width() / 2);
  scrollBox_.verticalScrollBar()->setValue(transform_.ToPixelY(y) - visible.height() / 2);
}

void PlainViewer::ScrollToOrigin() { ScrollTo(0, 0); }

// To be called when the scroll box gets its size; it carries out a waiting scroll once and does
// nothing otherwise.
void PlainViewer::Resized() {
  if (!pendingMiddle_ || !scrollBox_.isVisible()) return;
  const VecPoint middle = *pendingMiddle_;
  pendingMiddle_.reset();
  ScrollTo(middle.x, middle.y);
}

void PlainViewer::ResizePaintBox() {
  const int total = transform_.totalSize();
  // The fixed size is the whole zoomed square, so the scrollable extent follows the zoom.
  paintBox_.setFixedSize(total, total);
  Update();
}

void PlainViewer::Update() { paintBox_.update(); }

// Later items cover earlier ones, so the marker stays on top of squares and strokes.
void PlainViewer::Paint(QPainter& painter) const {
  PlainStrokePainter draw(painter, transform_);
  draw.DrawCanvas(areaSize_, paintBox_.palette().color(QPalette::Button));
  if (gridShown_) draw.DrawGrid(gridPitch_);
  for (const DrawnStrokes& entry : drawn_) draw.DrawStrokes(entry.strokes, entry.colour);
  for (const PointSquare& square : squares_) draw.DrawPointSquare(square.point, square.half, square.colour);
  if (markerShown_) draw.DrawPositionMarker(marker_.x, marker_.y);
}

std::size_t PlainViewer::drawnStrokeCount() const {
  std::size_t count = 0;
  for (const DrawnStrokes& entry : drawn_) {
    // Only unselected objects are recorded in black, so the grey and blue strokes of selected ones
    // are not counted.
    if (entry.colour == Qt::black) count += entry.strokes.size();
  }
  return count;
}

}  // namespace quillet
