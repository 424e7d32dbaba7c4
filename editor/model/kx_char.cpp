/*
 * Rebuilds a glyph's strokes from the flat point list of a font record in one pass, using the
 * position bits of each point to find where strokes begin and end, and measures the side bearings
 * on the way.
 */
#include "editor/model/kx_char.h"

#include <algorithm>

#include "formats/bytes/stroke_position.h"

namespace quillet {

KxChar KxChar::FromRecord(uint16_t code, std::span<const formats::fon::Point> points) {
  KxChar glyph;
  glyph.code = code;
  Line open;
  for (const formats::fon::Point& p : points) {
    glyph.leftBearing = std::min(glyph.leftBearing, p.x);
    // Points at x = 200 and x = 700 give bearings 200 and 324, which leaves metrics() a width of
    // 500.
    glyph.rightBearing = std::min(glyph.rightBearing, kGlyphEm - p.x);
    const uint8_t position = p.flags & formats::kPositionMask;
    if (position == formats::kPositionFirst) open.clear();
    open.push_back(VecPoint{p.x, p.y, static_cast<uint8_t>(p.flags & formats::kAttributeMask)});
    if (position == formats::kPositionLast) {
      glyph.strokes.push_back(std::move(open));
      // A moved-from vector has unspecified contents, so it is emptied before the next stroke.
      open.clear();
    }
  }
  // Only a glyph without points keeps the initial left bearing: x never
  // exceeds 1023.
  if (glyph.leftBearing == kGlyphEm) glyph.leftBearing = 0;
  return glyph;
}

GlyphMetrics KxChar::metrics() const {
  return GlyphMetrics{leftBearing, kGlyphEm - leftBearing - rightBearing, rightBearing};
}

}  // namespace quillet
