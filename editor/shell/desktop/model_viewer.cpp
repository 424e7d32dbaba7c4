/*
 * Draws the document into a cached image of the visible part of the canvas and copies that image
 * to the screen on paint, with the previews drawn on top. A redraw starts with Clear, which opens
 * a new frame, and goes on with DrawModel and DrawPointMarker, which add to it. Scrolling and
 * changed settings only mark or find the frame stale; Paint then calls the redraw request and
 * shows the result. The frame's painter must be closed before the image is shown or replaced, so
 * EndFrame and ResumeFrame bracket each use.
 */
#include "editor/shell/desktop/model_viewer.h"

#include <QPainter>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>

#include "editor/model/model.h"
#include "editor/shell/desktop/paint_box.h"
#include "editor/shell/desktop/painter_surface.h"
#include "editor/shell/desktop/qt_text.h"

namespace quillet {
namespace {

// An empty inner rectangle counts as covered, so a view with nothing visible asks for no redraw on
// that account. A frame of columns 0 to 800 still covers a view narrowed to 600, but not one
// scrolled to 10 to 810.
bool Covers(const PixelRect& outer, const PixelRect& inner) {
  return inner.empty() || (outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
                           outer.bottom >= inner.bottom);
}

// The picture as 0xFFRRGGBB words; none when the file gives no picture.
std::optional<RgbImage> LoadPicture(const std::filesystem::path& path) {
  const QImage loaded(PathToQString(path));
  if (loaded.isNull()) return std::nullopt;
  const QImage picture = loaded.convertToFormat(QImage::Format_RGB32);
  RgbImage image{picture.width(), picture.height(), {}};
  // Each side is widened before multiplying: 50000 by 50000 is 2.5 billion, more than a 32-bit int
  // holds.
  image.pixels.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < picture.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(picture.constScanLine(y));
    image.pixels.insert(image.pixels.end(), row, row + picture.width());
  }
  return image;
}

}  // namespace

ModelViewer::ModelViewer(PaintBox& paintBox, QScrollArea& scrollBox, PaintBox& rulerX, PaintBox& rulerY,
                         int density)
    : paintBox_(paintBox),
      scrollBox_(scrollBox),
      rulerX_(rulerX),
      rulerY_(rulerY),
      density_(density),
      connections_(std::make_unique<QObject>()) {
  const QPalette palette = paintBox_.palette();
  SetSystemColours(RgbOf(palette.color(QPalette::Button)), RgbOf(palette.color(QPalette::ButtonText)));
  BasicModelViewer::SetBaseSize(TrueSizeBaseSize(transform().editSize(), density_));
  QObject* context = connections_.get();
  // The private context object ties these connections to the viewer's life. It is the last member
  // declared, so it is destroyed first and no signal reaches a half-destroyed viewer.
  for (QScrollBar* bar : {scrollBox_.horizontalScrollBar(), scrollBox_.verticalScrollBar()})
    QObject::connect(bar, &QScrollBar::valueChanged, context, [this] {
      // The new bar values must be read before the middle is worked out from them. While
      // `adjusting_` is set the kept point stays, otherwise a bar clamped by a resize would
      // overwrite it.
      ScrollBoxChanged();
      if (!adjusting_) middle_ = scroll_.VisibleMiddle(transform());
    });
  QObject::connect(&rulerX_, &PaintBox::painting, context,
                   [this](QPainter& painter) { PaintRuler(rulerX_, painter, false); });
  QObject::connect(&rulerY_, &PaintBox::painting, context,
                   [this](QPainter& painter) { PaintRuler(rulerY_, painter, true); });
  ResizePaintBox();
}

ModelViewer::~ModelViewer() { EndFrame(); }

// --- the cached frame ---

void ModelViewer::ReadScrollBox() {
  const QSize visible = scrollBox_.viewport()->size();
  scroll_.SetVisibleSize(visible.width(), visible.height());
  scroll_.SetScrollPosition(scrollBox_.horizontalScrollBar()->value(),
                            scrollBox_.verticalScrollBar()->value());
}

// The old painter is closed first because the image under it may be replaced here. An image of the
// right size is reused; an empty visible part leaves a null image, on which ResumeFrame opens no
// canvas.
void ModelViewer::StartFrame() {
  EndFrame();
  ReadScrollBox();
  frameRect_ = scroll_.VisiblePart(transform());
  if (frameRect_.empty()) {
    frame_ = QImage();
    return;
  }
  if (frame_.width() != frameRect_.width() || frame_.height() != frameRect_.height())
    frame_ = QImage(frameRect_.width(), frameRect_.height(), QImage::Format_RGB32);
  ResumeFrame();
}

void ModelViewer::ResumeFrame() {
  if (framePainter_ || frame_.isNull()) return;
  const PixelBuffer pixels = PixelBufferOf(frame_);
  framePainter_ = std::make_unique<QPainter>(&frame_);
  framePainter_->setFont(paintBox_.font());
  // Drawing uses paint-box pixels, the image starts at its own zero: with the frame's left edge at
  // 300, paint-box column 310 lands in image column 10.
  const PixelPoint origin{frameRect_.left, frameRect_.top};
  frameSurface_ = std::make_unique<PainterSurface>(*framePainter_, frameRect_, origin, pixels);
  SetCanvas(frameSurface_.get());
}

// Undone in reverse order of ResumeFrame: the canvas lets go of the surface, then the surface of
// the painter, and last the painter of the image.
void ModelViewer::EndFrame() {
  SetCanvas(nullptr);
  frameSurface_.reset();
  framePainter_.reset();
}

bool ModelViewer::FrameIsCurrent() const {
  return !frameOutdated_ && Covers(frameRect_, scroll_.VisiblePart(transform()));
}

void ModelViewer::FrameOutdated() {
  frameOutdated_ = true;
  RequestPaint();
  rulerX_.update();
  rulerY_.update();
}

void ModelViewer::RequestPaint() {
  if (!painting_) paintBox_.update();
}

void ModelViewer::ScrollBoxChanged() {
  ReadScrollBox();
  if (!FrameIsCurrent()) RequestPaint();
  rulerX_.update();
  rulerY_.update();
}

// --- one redraw ---

void ModelViewer::Clear() {
  // Previews belong to the state before the redraw and are dropped with it. The frame counts as
  // current only once it has been prepared, and models drawn afterwards add to it without marking
  // it stale.
  ++documentRedraws_;
  bands_.Clear();
  StartFrame();
  PrepareFrame();
  DrawOverlays();
  frameOutdated_ = false;
  RequestPaint();
}

void ModelViewer::DrawModel(const Model& model, bool selected) {
  // A paint event between two drawing calls closes the frame's painter, so it is reopened here;
  // the picture drawn so far stays.
  ResumeFrame();
  DrawGroup(model, selected);
  RequestPaint();
}

void ModelViewer::DrawPointMarker(const VecPoint& point) {
  ResumeFrame();
  // Drawn straight into the frame and not entered in `bands_`, so the marker stays until the next
  // Clear.
  DrawRubberBand(RubberPointMarker(PixelOf(point)));
  RequestPaint();
}

void ModelViewer::ToggleRubberBand(const RubberBand& band) {
  bands_.Toggle(band);
  const PixelRect bounds = RubberBandBounds(band);
  // Only the band's bounds are repainted. During a paint no update is needed, since Paint reads
  // the bands after the redraw request has run.
  if (!painting_) paintBox_.update(QRect(bounds.left, bounds.top, bounds.width(), bounds.height()));
}

// --- view settings ---

void ModelViewer::SetEditSize(int32_t editSize) {
  BasicModelViewer::SetEditSize(editSize);
  // The base size depends on the edit size and has to be set again before the paint box takes its
  // new total size.
  BasicModelViewer::SetBaseSize(TrueSizeBaseSize(transform().editSize(), density_));
  ResizePaintBox();
}

void ModelViewer::SetAreaSize(int32_t areaSize) {
  SetMarkingArea(areaSize);
  FrameOutdated();
}

void ModelViewer::SetGrid(int32_t pitch, bool show) {
  SetViewerGrid(pitch, show);
  FrameOutdated();
}

void ModelViewer::SetWriteOrder(bool show) {
  SetWriteOrderDisplay(show);
  FrameOutdated();
}

bool ModelViewer::SetBackground(const BackgroundSettings& background) {
  const std::optional<RgbImage> picture = LoadPicture(background.imagePath);
  if (!picture) {
    // A picture that fails to load also removes the background shown before.
    ClearBackground();
    return false;
  }
  SetBackgroundPicture(&*picture);
  SetBackgroundLook(
      {background.contrast, background.brightness, background.position, static_cast<double>(background.dpi)});
  FrameOutdated();
  return true;
}

void ModelViewer::ClearBackground() {
  SetBackgroundPicture(nullptr);
  FrameOutdated();
}

void ModelViewer::ScrollToOrigin() { ScrollTo(0, 0); }

void ModelViewer::SetZoom(int zoom) {
  // The point is saved before the zoom changes the transform. The paint box is resized before
  // scrolling because a scroll bar clamps its value to its current range.
  const VecPoint kept = middle_;
  BasicModelViewer::SetZoom(zoom);
  ResizePaintBox();
  ScrollTo(kept.x, kept.y);
}

void ModelViewer::ResizePaintBox() {
  const int total = transform().totalSize();
  // A smaller paint box can make the bars clamp their values; the flag keeps that from passing as
  // scrolling by the user.
  adjusting_ = true;
  paintBox_.setFixedSize(total, total);
  adjusting_ = false;
  FrameOutdated();
}

// --- the window's side ---

void ModelViewer::ScrollTo(int32_t x, int32_t y) {
  middle_ = VecPoint{x, y, 0};
  ApplyMiddle();
}

void ModelViewer::ApplyMiddle() {
  // Before the box is shown its viewport has no settled size. The wanted point stays in `middle_`,
  // and Resized applies it later.
  if (!scrollBox_.isVisible()) return;
  ReadScrollBox();
  const PixelPoint target = scroll_.ScrollPositionFor(transform(), middle_.x, middle_.y);
  // Near the canvas's edge the point cannot come to the middle: what is
  // there then is kept instead.
  ScrollView placed = scroll_;
  // Worked out on a copy, so `scroll_` keeps describing the bars as they really stand until they
  // are moved.
  placed.SetScrollPosition(target.x, target.y);
  middle_ = placed.VisibleMiddle(transform());
  adjusting_ = true;
  scrollBox_.horizontalScrollBar()->setValue(target.x);
  scrollBox_.verticalScrollBar()->setValue(target.y);
  adjusting_ = false;
  // A bar already at its target sends no signal, so the view is brought up to date here in any
  // case.
  ScrollBoxChanged();
}

void ModelViewer::Resized() { ApplyMiddle(); }

// `painting_` holds back update requests from the drawing calls made inside this event, which
// would otherwise schedule another paint each time.
void ModelViewer::Paint(QPainter& painter) {
  painting_ = true;
  EndFrame();
  ReadScrollBox();
  if (!FrameIsCurrent() && redrawRequest_) redrawRequest_();
  // Without a request, or when it left the frame stale, a frame without models is made so that no
  // outdated picture appears.
  if (!FrameIsCurrent()) Clear();
  // The redraw leaves its painter open on the image; it is closed before the image is drawn to the
  // screen.
  EndFrame();
  if (!frame_.isNull()) painter.drawImage(QPoint(frameRect_.left, frameRect_.top), frame_);
  // The previews go to the widget's painter, not the frame, so removing one needs no redraw of the
  // document.
  PainterSurface previews(painter, frameRect_);
  SetCanvas(&previews);
  for (const RubberBand& band : bands_.shown()) DrawRubberBand(band);
  previews.Flush();
  SetCanvas(nullptr);
  painting_ = false;
}

void ModelViewer::PaintRuler(PaintBox& ruler, QPainter& painter, bool upwards) {
  // A ruler can be painted on its own, so it reads the bars itself. The vertical ruler takes the y
  // origin, the horizontal one the x origin.
  ReadScrollBox();
  PainterSurface surface(painter, {0, 0, ruler.width(), ruler.height()});
  const PixelPoint origin = scroll_.RulerOrigin(transform());
  DrawRuler(surface, upwards ? origin.y : origin.x, upwards);
}

}  // namespace quillet
