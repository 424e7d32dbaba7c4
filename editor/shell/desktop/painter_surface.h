#pragma once
// The drawing surface of the model viewer on a QPainter. Lines of a solid
// pen in copy mode are gathered, across strokes, and drawn in one call when
// anything else comes; lines of a dotted or inverting pen are gathered into
// polylines, so that the pattern runs on and no joint is inverted twice.
// Given the pixels of the painter's image, solid lines in copy mode skip the
// painter and go straight into them, which costs a few nanoseconds a pixel
// instead of a painter call a line. Surface pixels reach the device shifted
// by a fixed origin, so the painter keeps its identity transform.
#include <QFont>
#include <QLine>
#include <QPen>
#include <QPolygon>
#include <vector>

#include "editor/editing/viewer/drawing_surface.h"
#include "editor/editing/viewer/raster_line.h"

class QColor;
class QImage;
class QPainter;

namespace quillet {

Rgb RgbOf(const QColor& colour);

// The pixels of a 32-bit image; none for other formats. Take them before a
// painter begins on the image.
PixelBuffer PixelBufferOf(QImage& image);

class PainterSurface : public DrawingSurface {
 public:
  // `visible`: the surface pixels the device shows; `deviceOrigin`: the
  // surface pixel at the device's (0, 0); `pixels`: the device's pixels
  // when it is a 32-bit image.
  PainterSurface(QPainter& painter, const PixelRect& visible, PixelPoint deviceOrigin = {},
                 const PixelBuffer& pixels = {});
  ~PainterSurface() override;
  PainterSurface(const PainterSurface&) = delete;
  PainterSurface& operator=(const PainterSurface&) = delete;

  // Draws what is gathered.
  void Flush();

  PixelRect VisibleRect() const override { return visible_; }
  void SetPen(Rgb colour, PenStyle style) override;
  void SetPenMode(PenMode mode) override;
  void MoveTo(PixelPoint at) override;
  void LineTo(PixelPoint to) override;
  void SetPixel(PixelPoint at, Rgb colour) override;
  void FillRect(const PixelRect& rect, Rgb colour) override;
  void FrameRect(const PixelRect& rect) override;
  void Circle(PixelPoint centre, int radius) override;
  void Arc(PixelPoint centre, int radius, double startDegrees, double spanDegrees) override;
  void Text(PixelPoint at, std::string_view utf8, const LabelStyle& style) override;
  void StretchImage(const PixelRect& target, const RgbImage& image) override;

 private:
  QPoint Device(PixelPoint p) const { return QPoint(p.x - origin_.x, p.y - origin_.y); }
  PixelPoint InBuffer(PixelPoint p) const { return {p.x - origin_.x, p.y - origin_.y}; }
  uint32_t PenWord() const;
  QRect Device(const PixelRect& rect) const;
  // Solid lines in copy mode: drawn as separate lines, in batches.
  bool Batched() const { return penStyle_ == PenStyle::Solid && mode_ == PenMode::Copy; }

  QPainter& painter_;
  PixelRect visible_;
  PixelPoint origin_;
  PixelBuffer pixels_;
  std::vector<QLine> lines_;
  QPolygon polyline_;
  PixelPoint at_;
  // The last call drew a line that ends at the current position.
  bool lineEndsHere_ = false;
  QPen pen_;
  bool penSet_ = false;
  Rgb penColour_;
  PenStyle penStyle_ = PenStyle::Solid;
  PenMode mode_ = PenMode::Copy;
  QFont font_;
  int fontPoints_ = 0;
  QString fontKey_;
};

}  // namespace quillet
