#pragma once
// Reading and rewriting the stroke attribute byte of output points.
#include <cstdint>

#include "convlib/farrow3.h"

namespace farrow {

enum class StrokePosition : uint8_t { None = 0, First = 1, Inner = 2, Last = 3 };

constexpr StrokePosition PositionOf(uint8_t attribute) {
  return static_cast<StrokePosition>((attribute & FARROW3_ATTR_POSITION_MASK) >> 2);
}

// `attribute` with another position, the other bits kept.
constexpr uint8_t WithPosition(uint8_t attribute, StrokePosition position) {
  return static_cast<uint8_t>((attribute & ~FARROW3_ATTR_POSITION_MASK) |
                              (static_cast<uint8_t>(position) << 2));
}

constexpr bool HasFlags(uint8_t attribute) { return (attribute & FARROW3_ATTR_FLAG_MASK) != 0; }

// Bits 4-7: the kind of a point; kind 1 marks a fill line of a DXF fill.
constexpr uint8_t kKindMask = 0xF0;
constexpr uint8_t kFillLineKind = 0x10;
constexpr bool IsFillLine(uint8_t attribute) { return (attribute & kKindMask) == kFillLineKind; }

// Both output point records have x, y and attribute fields.
template <typename Point>
constexpr bool SamePlace(const Point& a, const Point& b) {
  return a.x == b.x && a.y == b.y;
}

}  // namespace farrow
