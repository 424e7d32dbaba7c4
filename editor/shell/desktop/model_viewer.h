#pragma once
// The main window's drawing area. The paint box `ImageMain` sits in the
// scroll box `ScrollBox1` at the canvas's total size; the rulers
// `ImageScaleX` and `ImageScaleY` follow the scroll position. Each redraw
// of the controller renders the visible part of the paint box once into a
// cached frame; paint events show that frame with the tools' previews over
// it, so moving a preview never redraws the document. When scrolling,
// resizing or zooming leaves the frame behind, the viewer asks the
// document's owner for a new redraw.
//
// The scroll box settles after the viewer has asked for a position: its
// viewport shrinks or grows a little later, when its scroll bars come or
// go. The viewer therefore keeps the model point it put in the middle and
// brings it back to the middle whenever the viewport changes its size;
// scrolling by the user moves that point along.
#include <QImage>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "editor/editing/viewer/basic_model_viewer.h"
#include "editor/editing/viewer/rubber_band_set.h"
#include "editor/editing/viewer/scroll_view.h"
#include "editor/editing/viewer/viewer_port.h"

class QPainter;
class QScrollArea;

namespace quillet {

class PaintBox;
class PainterSurface;

class ModelViewer : public BasicModelViewer, public ViewerPort {
 public:
  // The widgets outlive the viewer; `density` is the screen's pixels per
  // inch, which makes zoom 100 show true size.
  ModelViewer(PaintBox& paintBox, QScrollArea& scrollBox, PaintBox& rulerX, PaintBox& rulerY, int density);
  ~ModelViewer() override;

  // --- one redraw ---
  void Clear() override;
  void DrawModel(const Model& model, bool selected) override;
  void DrawPointMarker(const VecPoint& point) override;

  // --- view settings ---
  void SetEditSize(int32_t editSize) override;
  void SetAreaSize(int32_t areaSize) override;
  void SetGrid(int32_t pitch, bool show) override;
  void SetWriteOrder(bool show) override;
  bool SetBackground(const BackgroundSettings& background) override;
  void ClearBackground() override;
  void ScrollToOrigin() override;
  // Keeps the model point in the middle of the visible area where it is.
  void SetZoom(int zoom) override;
  const ViewTransform& Transform() const override { return transform(); }
  void ToggleRubberBand(const RubberBand& band) override;

  // --- the window's side ---
  // Called when the frame no longer covers what the window shows.
  void SetRedrawRequest(std::function<void()> request) { redrawRequest_ = std::move(request); }
  // Scrolls so that the model point is in the middle of the visible area;
  // before the scroll box is shown, once it is.
  void ScrollTo(int32_t x, int32_t y);
  // The scroll box's viewport changed its size (or was shown): the model
  // point in the middle stays there.
  void Resized();
  // The paint box's paint event.
  void Paint(QPainter& painter);

  const ScrollView& scrollView() const { return scroll_; }
  const RubberBandSet& rubberBands() const { return bands_; }
  // Renders of the document since the start: previews never add one.
  int documentRedraws() const { return documentRedraws_; }

 private:
  // A new frame for the visible part of the paint box, as the canvas.
  void StartFrame();
  // Makes the frame the canvas again after a paint event ended its painter.
  void ResumeFrame();
  void EndFrame();
  bool FrameIsCurrent() const;
  // The view changed: the next paint asks for a redraw.
  void FrameOutdated();
  void ResizePaintBox();
  void ReadScrollBox();
  void ScrollBoxChanged();
  // Sets the scroll bars to bring `middle_` to the middle of the viewport
  // as it is now.
  void ApplyMiddle();
  // A paint event, unless one is running (it shows everything anyway).
  void RequestPaint();
  void PaintRuler(PaintBox& ruler, QPainter& painter, bool upwards);

  PaintBox& paintBox_;
  QScrollArea& scrollBox_;
  PaintBox& rulerX_;
  PaintBox& rulerY_;
  int density_;
  ScrollView scroll_;
  // The model point the view keeps in its middle.
  VecPoint middle_;
  // The viewer itself moves the scroll bars or resizes the paint box: the
  // bars' changes are not the user's.
  bool adjusting_ = false;
  std::function<void()> redrawRequest_;
  // The rendered document: the paint-box pixels of `frameRect_`.
  QImage frame_;
  PixelRect frameRect_;
  std::unique_ptr<QPainter> framePainter_;
  std::unique_ptr<PainterSurface> frameSurface_;
  bool frameOutdated_ = true;
  RubberBandSet bands_;
  // The handles of a single selection, shown while no tool shows the frame.
  int documentRedraws_ = 0;
  bool painting_ = false;
  // Disconnects the widgets' signals when the viewer goes.
  std::unique_ptr<QObject> connections_;
};

}  // namespace quillet
