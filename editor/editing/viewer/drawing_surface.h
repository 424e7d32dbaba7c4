#pragma once
// The drawing primitives the model viewer needs of whatever it draws on: a
// pen with a current position, pixels, filled and outlined rectangles,
// circles and arcs, small text and a stretched picture. Positions are whole
// pixels of the surface, y pointing down. The desktop implements it with a
// painter; tests record the calls.
#include <cstdint>
#include <string_view>
#include <vector>

#include "editor/editing/viewer/rubber_band.h"

namespace quillet {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kSilver{192, 192, 192};
inline constexpr Rgb kCanvasGrey{224, 224, 224};

// Left and top inclusive, right and bottom exclusive.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(PixelPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A picture in 0xFFRRGGBB words, row by row from the top.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  bool empty() const { return width <= 0 || height <= 0; }
};

enum class PenStyle : uint8_t { Solid, Dotted };

// Copy paints the pen colour; NotXor makes each pixel the inverse of pen
// colour xor pixel, so painting the same shape twice restores the pixels.
enum class PenMode : uint8_t { Copy, NotXor };

struct LabelStyle {
  Rgb colour = kBlack;
  int pointSize = 7;
  // Turned by 90 degrees: the text reads upwards from its position and its
  // glyphs' tops face left.
  bool upwards = false;
};

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  // The part of the surface that anyone will see; drawing outside it is
  // allowed but wasted, so callers may skip what lies wholly outside.
  virtual PixelRect VisibleRect() const = 0;

  virtual void SetPen(Rgb colour, PenStyle style) = 0;
  virtual void SetPenMode(PenMode mode) = 0;
  virtual void MoveTo(PixelPoint at) = 0;
  // A line from the current position to `to`, both ends included; `to`
  // becomes the current position.
  virtual void LineTo(PixelPoint to) = 0;
  virtual void SetPixel(PixelPoint at, Rgb colour) = 0;
  virtual void FillRect(const PixelRect& rect, Rgb colour) = 0;
  // A one-pixel outline with the pen along the rectangle's outermost pixels.
  virtual void FrameRect(const PixelRect& rect) = 0;
  // A circle outline with the pen.
  virtual void Circle(PixelPoint centre, int radius) = 0;
  // Part of a circle outline, counter-clockwise from `startDegrees` over
  // `spanDegrees` (0 degrees points right, 90 up).
  virtual void Arc(PixelPoint centre, int radius, double startDegrees, double spanDegrees) = 0;
  // `at` is the text's top-left corner before any turning; the background
  // stays as it is.
  virtual void Text(PixelPoint at, std::string_view utf8, const LabelStyle& style) = 0;
  virtual void StretchImage(const PixelRect& target, const RgbImage& image) = 0;
};

}  // namespace quillet
