/*
 * Carries glyph points from the font grid into the drawing. Mirroring, scaling and turning all
 * work on offsets from the frame's reference point, not from the cell, so the characters of a text
 * move as one body; the order of these steps affects the result.
 */
#include "convlib/dxf/dxf_glyph_drawing.h"

#include <cmath>

namespace farrow {
namespace {

constexpr double kGridLeft = 102;
constexpr double kGridBaseLine = 204;
constexpr double kGridCell = 820;

int16_t PointAttribute(uint8_t glyphAttribute) {
  // 3 becomes 0 and 7 becomes 4, while 5 stays 5.
  return (glyphAttribute & 3) == 3 ? static_cast<int16_t>(glyphAttribute & ~3) : glyphAttribute;
}

}  // namespace

void DrawGlyph(const std::vector<TGlyphPoint>& glyph, const TGlyphCell& cell, const TTextFrame& frame,
               TVectMg& points) {
  const double cosR = std::cos(frame.rotation), sinR = std::sin(frame.rotation);
  for (const TGlyphPoint& point : glyph) {
    // Grid x 512 is halfway across: (512 - 102) / 820 = 0.5, or 5 units into a cell 10 wide.
    double a = (point.x - kGridLeft) / kGridCell * cell.width + cell.corner.x - frame.reference.x;
    double b = (point.y - kGridBaseLine) / kGridCell * cell.height + cell.corner.y - frame.reference.y;
    if (frame.backward) a = -a;
    if (frame.upsideDown) b = -b;
    a *= frame.horizontalFactor;
    b *= frame.verticalFactor;
    const double turnedA = a * cosR - b * sinR, turnedB = a * sinR + b * cosR;
    points.Add(turnedA * frame.c - turnedB * frame.s + frame.reference.x,
               turnedB * frame.c + turnedA * frame.s + frame.reference.y, PointAttribute(point.attribute));
  }
}

}  // namespace farrow
