#pragma once
// The drawing area of the main window until the full model viewer lands: it
// keeps the view settings the controller gives it, turns each redraw into a
// list of strokes and paints that list, plainly, whenever the paint box
// repaints. All coordinates go through one ViewTransform.
#include <QColor>
#include <optional>
#include <vector>

#include "editor/editing/view_transform.h"
#include "editor/editing/viewer_port.h"

class QPainter;
class QScrollArea;
class QWidget;

namespace quillet {

class PlainViewer : public ViewerPort {
 public:
  // `paintBox` is the drawing surface inside `scrollBox`; both outlive the viewer.
  PlainViewer(QWidget& paintBox, QScrollArea& scrollBox, int density);

  void Clear() override;
  void DrawModel(const Model& model, bool selected) override;
  void DrawSelectionHandles(const std::vector<Model*>& selection) override;
  void DrawPointMarker(const VecPoint& point) override;

  void SetEditSize(int32_t editSize) override;
  void SetAreaSize(int32_t areaSize) override;
  void SetGrid(int32_t pitch, bool show) override;
  void SetWriteOrder(bool show) override { writeOrder_ = show; }
  bool SetBackground(const BackgroundSettings& background) override;
  void ClearBackground() override { background_.reset(); }
  void ScrollToOrigin() override;
  // Keeps the model point in the middle of the visible area where it is.
  void SetZoom(int zoom) override;
  const ViewTransform& Transform() const override { return transform_; }
  // Previews are not drawn by this plain viewer.
  void ToggleRubberBand(const RubberBand&) override {}

  // The bold generator's fault position (window messages 11 and 12).
  void SetPositionMarker(bool shown, int32_t x, int32_t y);
  // Scrolls so that the model point is in the middle of the visible area;
  // before the scroll box is shown, once it is.
  void ScrollTo(int32_t x, int32_t y);
  // The scroll box changed its size.
  void Resized();

  // Paints the last redraw onto the paint box.
  void Paint(QPainter& painter) const;

  const ViewTransform& transform() const { return transform_; }
  int32_t areaSize() const { return areaSize_; }
  int32_t gridPitch() const { return gridPitch_; }
  bool gridShown() const { return gridShown_; }
  bool writeOrder() const { return writeOrder_; }
  bool positionMarkerShown() const { return markerShown_; }
  const std::optional<BackgroundSettings>& background() const { return background_; }
  // The strokes of the last redraw: unselected ones in black.
  std::size_t drawnStrokeCount() const;

 private:
  struct DrawnStrokes {
    StrokeList strokes;
    QColor colour;
  };
  struct PointSquare {
    VecPoint point;
    int half;
    QColor colour;
  };

  void ResizePaintBox();
  // The model point shown in the middle of the visible area.
  VecPoint VisibleMiddle() const;
  void Update();

  QWidget& paintBox_;
  QScrollArea& scrollBox_;
  ViewTransform transform_;
  int density_;
  int32_t areaSize_ = 0;
  int32_t gridPitch_ = 10;
  bool gridShown_ = false;
  bool writeOrder_ = true;
  std::optional<BackgroundSettings> background_;
  std::optional<VecPoint> pendingMiddle_;
  bool markerShown_ = false;
  VecPoint marker_;
  std::vector<DrawnStrokes> drawn_;
  std::vector<PointSquare> squares_;
};

}  // namespace quillet
