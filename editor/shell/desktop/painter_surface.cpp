/*
 * Turns drawing calls given in surface pixels into painter calls or direct pixel writes. Lines are
 * gathered in lines_ or polyline_, and whatever could be affected by them, such as a new pen, a
 * new mode or another shape, calls Flush first, so the picture keeps the order of the calls. The
 * remembered pen, mode and position decide which path a line takes. The destructor draws the
 * remainder, so the painter must still be active when the surface is destroyed.
 */
#include "editor/shell/desktop/painter_surface.h"

#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace quillet {
namespace {

QColor ColourOf(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

// Numbers and ruler labels come back on every redraw: each is laid out once
// per font (the user-interface thread is the only caller).
const QStaticText& LaidOut(std::string_view utf8, const QFont& font, const QString& fontKey) {
  // A map leaves its entries in place when others are added, so a returned reference holds until
  // the cache is cleared. The font key is part of the key because one text has a different layout
  // in each size.
  static std::map<std::pair<QString, std::string>, QStaticText> cache;
  constexpr std::size_t kMostTexts = 20000;
  // Cleared before the lookup, so the reference returned below belongs to the refilled cache.
  if (cache.size() > kMostTexts) cache.clear();
  const auto key = std::make_pair(fontKey, std::string(utf8));
  auto found = cache.find(key);
  if (found == cache.end()) {
    QStaticText text(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    text.setPerformanceHint(QStaticText::AggressiveCaching);
    text.prepare(QTransform(), font);
    found = cache.emplace(key, std::move(text)).first;
  }
  return found->second;
}

}  // namespace

Rgb RgbOf(const QColor& colour) {
  return {static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
          static_cast<uint8_t>(colour.blue())};
}

// The accepted formats store a pixel as one 32-bit word with red in bits 16 to 23, the layout
// PenWord builds.
PixelBuffer PixelBufferOf(QImage& image) {
  switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      // The stride is counted in pixels, not bytes: 400 bytes a line make 100.
      return {reinterpret_cast<uint32_t*>(image.bits()), image.width(), image.height(),
              static_cast<int>(image.bytesPerLine() / 4)};
    // The empty buffer has no pixels, which sends LineTo through the painter.
    default: return {};
  }
}

PainterSurface::PainterSurface(QPainter& painter, const PixelRect& visible, PixelPoint deviceOrigin,
                               const PixelBuffer& pixels)
    : painter_(painter), visible_(visible), origin_(deviceOrigin), pixels_(pixels), font_(painter.font()) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  // Without a brush, circles and frames are outlines and leave their inside untouched.
  painter_.setBrush(Qt::NoBrush);
}

PainterSurface::~PainterSurface() { Flush(); }

QRect PainterSurface::Device(const PixelRect& rect) const {
  return QRect(rect.left - origin_.x, rect.top - origin_.y, rect.width(), rect.height());
}

// At most one of the two gatherings holds anything, since the pen style and mode that choose
// between them change only after a flush. The lines are drawn with the painter's current pen, so
// this must run before that pen changes.
void PainterSurface::Flush() {
  if (!lines_.empty()) painter_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
  lines_.clear();
  if (polyline_.size() >= 2) painter_.drawPolyline(polyline_);
  polyline_.clear();
}

// Strokes of one colour follow each other: the same pen is not set again.
void PainterSurface::SetPen(Rgb colour, PenStyle style) {
  // Until penSet_ is true the remembered colour is only a default, so the first call must reach
  // the painter even if it matches.
  if (penSet_ && colour == penColour_ && style == penStyle_) return;
  Flush();
  pen_ = QPen(ColourOf(colour));
  // A cosmetic pen keeps its width in device pixels under any transform.
  pen_.setCosmetic(true);
  pen_.setWidth(1);
  if (style == PenStyle::Dotted) pen_.setDashPattern({1.0, 1.0});
  painter_.setPen(pen_);
  penSet_ = true;
  penColour_ = colour;
  penStyle_ = style;
}

void PainterSurface::SetPenMode(PenMode mode) {
  if (mode == mode_) return;
  Flush();
  mode_ = mode;
  // The inverse of the source is XORed with the destination, so drawing twice restores it: a black
  // pen turns 0x30 into 0xCF and then back into 0x30.
  painter_.setCompositionMode(mode == PenMode::NotXor ? QPainter::RasterOp_NotSourceXorDestination
                                                      : QPainter::CompositionMode_SourceOver);
}

void PainterSurface::MoveTo(PixelPoint at) {
  // A polyline must end here or it would join the two positions; separate lines can go on
  // gathering.
  if (!Batched() && !polyline_.isEmpty()) Flush();
  at_ = at;
  lineEndsHere_ = false;
}

// Packs the pen colour as opaque 0xAARRGGBB: red 255, green 128, blue 0 gives 0xFFFF8000.
uint32_t PainterSurface::PenWord() const {
  return 0xFF000000u | (uint32_t{penColour_.r} << 16) | (uint32_t{penColour_.g} << 8) | penColour_.b;
}

void PainterSurface::LineTo(PixelPoint to) {
  if (Batched() && pixels_.pixels != nullptr && penSet_) {
    // Written at once. Nothing gathered is overtaken, because the pen or mode change that leads to
    // this branch has flushed.
    DrawSolidLine(pixels_, InBuffer(at_), InBuffer(to), PenWord());
  } else if (Batched()) {
    lines_.emplace_back(Device(at_), Device(to));
  } else {
    // The start is added only once, so three connected lines give four points and each joint
    // appears once.
    if (polyline_.isEmpty()) polyline_ << Device(at_);
    polyline_ << Device(to);
  }
  at_ = to;
  lineEndsHere_ = true;
}

// The painter's solid lines include their end pixels, so the pixel that
// ends the last line in the pen's colour is drawn already.
void PainterSurface::SetPixel(PixelPoint at, Rgb colour) {
  // With the inverting pen a second hit would also turn the pixel back.
  if (lineEndsHere_ && at == at_ && penSet_ && colour == penColour_ && penStyle_ == PenStyle::Solid) return;
  Flush();
  painter_.fillRect(QRect(Device(at), QSize(1, 1)), ColourOf(colour));
}

void PainterSurface::FillRect(const PixelRect& rect, Rgb colour) {
  Flush();
  if (!rect.empty()) painter_.fillRect(Device(rect), ColourOf(colour));
}

void PainterSurface::FrameRect(const PixelRect& rect) {
  Flush();
  if (rect.empty()) return;
  const QRect device = Device(rect);
  // A one-pixel outline covers one pixel more than the given size, so a 10-pixel rectangle is
  // drawn as 9 to stay inside.
  painter_.drawRect(device.adjusted(0, 0, -1, -1));
}

void PainterSurface::Circle(PixelPoint centre, int radius) {
  Flush();
  painter_.drawEllipse(Device(centre), radius, radius);
}

void PainterSurface::Arc(PixelPoint centre, int radius, double startDegrees, double spanDegrees) {
  Flush();
  const QPoint device = Device(centre);
  const QRect box(device.x() - radius, device.y() - radius, 2 * radius, 2 * radius);
  // Qt counts angles in sixteenths of a degree: 90 becomes 1440.
  painter_.drawArc(box, static_cast<int>(startDegrees * 16), static_cast<int>(spanDegrees * 16));
}

void PainterSurface::Text(PixelPoint at, std::string_view utf8, const LabelStyle& style) {
  Flush();
  // fontPoints_ starts at 0, so the first label of a real size sets the font and its cache key.
  if (style.pointSize != fontPoints_) {
    font_.setPointSize(style.pointSize);
    fontPoints_ = style.pointSize;
    painter_.setFont(font_);
    fontKey_ = font_.key();
  }
  // Text takes its colour from the painter's pen. pen_ is put back at the end, or SetPen's
  // shortcut would leave later lines in the label's colour.
  painter_.setPen(ColourOf(style.colour));
  const QStaticText& text = LaidOut(utf8, font_, fontKey_);
  const QPoint device = Device(at);
  if (style.upwards) {
    painter_.save();
    // Moving the origin to the label first makes the quarter turn pivot on that point.
    painter_.translate(device);
    painter_.rotate(-90);
    painter_.drawStaticText(QPoint(0, 0), text);
    painter_.restore();
  } else {
    painter_.drawStaticText(device, text);
  }
  painter_.setPen(pen_);
}

// Only the part of the picture that lands on visible pixels is scaled: at
// high zoom the whole picture would be many times the window.
void PainterSurface::StretchImage(const PixelRect& target, const RgbImage& image) {
  Flush();
  if (target.empty() || image.empty()) return;
  const PixelRect shown{std::max(target.left, visible_.left), std::max(target.top, visible_.top),
                        std::min(target.right, visible_.right), std::min(target.bottom, visible_.bottom)};
  if (shown.empty()) return;
  // QImage only wraps these pixels without copying them, so the image must live until drawImage
  // returns. Rows are taken as unpadded, four bytes a pixel.
  const QImage picture(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                       static_cast<qsizetype>(image.width) * 4, QImage::Format_RGB32);
  // Picture pixels per surface pixel: a 200-pixel picture on a 800-pixel target gives 0.25, so a
  // visible part starting 400 pixels in reads from picture column 100.
  const double dotsPerPixelX = static_cast<double>(image.width) / target.width();
  const double dotsPerPixelY = static_cast<double>(image.height) / target.height();
  const QRectF source((shown.left - target.left) * dotsPerPixelX, (shown.top - target.top) * dotsPerPixelY,
                      shown.width() * dotsPerPixelX, shown.height() * dotsPerPixelY);
  painter_.drawImage(QRectF(Device(shown)), picture, source);
}

}  // namespace quillet
