#include "editor/model/kx_char.h"

#include <algorithm>

namespace quillet {
namespace {

struct PackedPoint {
  VecPoint point;
  uint8_t position = 0;
};

PackedPoint Unpack(const uint8_t* bytes) {
  const uint8_t f = bytes[2];
  PackedPoint unpacked;
  unpacked.point.x = bytes[0] * 4 + (f >> 6);
  unpacked.point.y = bytes[1] * 4 + ((f >> 4) & 0x03);
  unpacked.point.attribute = static_cast<uint8_t>(f & 0x03);
  unpacked.position = static_cast<uint8_t>(f & kPositionMask);
  return unpacked;
}

}  // namespace

KxChar KxChar::FromRecord(uint16_t code, std::span<const uint8_t> packedPoints) {
  KxChar glyph;
  glyph.code = code;
  Line open;
  const std::size_t count = packedPoints.size() / kPackedPointSize;
  for (std::size_t i = 0; i < count; ++i) {
    const PackedPoint p = Unpack(packedPoints.data() + i * kPackedPointSize);
    glyph.leftBearing = std::min(glyph.leftBearing, p.point.x);
    glyph.rightBearing = std::min(glyph.rightBearing, kGlyphEm - p.point.x);
    if (p.position == kPositionFirst) open.clear();
    open.push_back(p.point);
    if (p.position == kPositionLast) {
      glyph.strokes.push_back(std::move(open));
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
