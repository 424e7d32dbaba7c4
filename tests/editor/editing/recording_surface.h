/*
 * Keeps the calls made through DrawingSurface in public lists that a test reads afterwards, so no
 * real window is needed. SetPen and SetPenMode change only the current pen, which later calls copy
 * into what they record. Each kind of shape has its own list, so the order of calls is kept within
 * a list but not between lists. Nothing is cleared between redraws; a test empties a list itself
 * when it wants to see only the next drawing.
 */
#pragma once
// A drawing surface that records what a viewer draws on it, with helpers
// that regroup the calls into what a user would see: polylines with their
// pen, outlined and filled rectangles, circles and texts.
#include <string>
#include <vector>

#include "editor/editing/viewer/drawing_surface.h"

namespace quillet::test {

struct DrawnPolyline {
  Rgb colour;
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;
  std::vector<PixelPoint> points;
};

struct DrawnRect {
  PixelRect rect;
  Rgb colour;  // the fill colour, or the pen's for an outline
  PenMode mode = PenMode::Copy;
};

struct DrawnCircle {
  PixelPoint centre;
  int radius = 0;
  Rgb colour;
};

struct DrawnText {
  PixelPoint at;
  std::string text;
  LabelStyle style;
};

struct DrawnImage {
  PixelRect target;
  int width = 0;
  int height = 0;
};

class RecordingSurface : public DrawingSurface {
 public:
  explicit RecordingSurface(const PixelRect& visible) : visible_(visible) {}

  PixelRect VisibleRect() const override { return visible_; }
  void SetPen(Rgb colour, PenStyle style) override { colour_ = colour, style_ = style, ++calls; }
  void SetPenMode(PenMode mode) override { mode_ = mode, ++calls; }
  // The pen is copied here, so a SetPen between this call and the LineTo calls after it does not
  // change the recorded line. A MoveTo with no LineTo leaves a one-point entry, which Lines()
  // drops.
  void MoveTo(PixelPoint at) override {
    polylines.push_back({colour_, style_, mode_, {at}});
    ++calls;
  }
  void LineTo(PixelPoint to) override {
    // A LineTo without an earlier MoveTo starts from a default PixelPoint, so back() never runs on
    // an empty list.
    if (polylines.empty()) polylines.push_back({colour_, style_, mode_, {PixelPoint{}}});
    polylines.back().points.push_back(to);
    ++lineCalls, ++calls;
  }
  void SetPixel(PixelPoint at, Rgb colour) override {
    // A pixel is kept as a rectangle whose right and bottom lie one past it: pixel (5, 7) gives
    // {5, 7, 6, 8}.
    pixels.push_back({{at.x, at.y, at.x + 1, at.y + 1}, colour, mode_}), ++calls;
  }
  void FillRect(const PixelRect& rect, Rgb colour) override {
    fills.push_back({rect, colour, mode_}), ++calls;
  }
  void FrameRect(const PixelRect& rect) override { frames.push_back({rect, colour_, mode_}), ++calls; }
  void Circle(PixelPoint centre, int radius) override {
    circles.push_back({centre, radius, colour_}), ++calls;
  }
  // The two angles are not kept, so tests can compare centre, radius and colour of an arc only.
  void Arc(PixelPoint centre, int radius, double, double) override {
    arcs.push_back({centre, radius, colour_}), ++calls;
  }
  void Text(PixelPoint at, std::string_view utf8, const LabelStyle& style) override {
    texts.push_back({at, std::string(utf8), style});
    ++calls;
  }
  void StretchImage(const PixelRect& target, const RgbImage& image) override {
    images.push_back({target, image.width, image.height});
    ++calls;
  }

  // The polylines that draw at least one line.
  std::vector<DrawnPolyline> Lines() const {
    std::vector<DrawnPolyline> drawn;
    for (const DrawnPolyline& line : polylines) {
      if (line.points.size() >= 2) drawn.push_back(line);
    }
    return drawn;
  }
  std::vector<std::string> TextStrings() const {
    std::vector<std::string> strings;
    for (const DrawnText& text : texts) strings.push_back(text.text);
    return strings;
  }
  PenMode mode() const { return mode_; }

  std::vector<DrawnPolyline> polylines;
  std::vector<DrawnRect> pixels;
  std::vector<DrawnRect> fills;
  std::vector<DrawnRect> frames;
  std::vector<DrawnCircle> circles;
  std::vector<DrawnCircle> arcs;
  std::vector<DrawnText> texts;
  std::vector<DrawnImage> images;
  int lineCalls = 0;
  int calls = 0;

 private:
  PixelRect visible_;
  Rgb colour_;
  PenStyle style_ = PenStyle::Solid;
  PenMode mode_ = PenMode::Copy;
};

}  // namespace quillet::test
