#pragma once
// One glyph of a marker font: single-line strokes in font units (0..1023 on
// both axes, y up, baseline at 204.8) with its code and side bearings.
#include <cstddef>
#include <cstdint>
#include <span>

#include "editor/model/vec_point.h"
#include "formats/fon/fon_file.h"

namespace quillet {

// The side of the glyph square in font units.
inline constexpr int32_t kGlyphEm = 1024;

// Horizontal metrics in font units: left + width + right = kGlyphEm, except
// after widening to a minimum width. A missing glyph measures 512 / 0 / 512.
struct GlyphMetrics {
  int32_t left = kGlyphEm / 2;
  int32_t width = 0;
  int32_t right = kGlyphEm / 2;

  friend bool operator==(const GlyphMetrics&, const GlyphMetrics&) = default;
};

struct KxChar {
  StrokeList strokes;
  uint16_t code = 0;
  int32_t leftBearing = kGlyphEm;   // smallest x of all points
  int32_t rightBearing = kGlyphEm;  // kGlyphEm minus the largest x

  // The glyph of one font record from its points. A first point starts a
  // stroke afresh (points collected before it are discarded), a last point
  // closes the stroke; points after the last closed stroke are dropped but
  // still count for the bearings. A glyph without points gets the bearings
  // 0 and kGlyphEm.
  static KxChar FromRecord(uint16_t code, std::span<const formats::fon::Point> points);

  GlyphMetrics metrics() const;
};

}  // namespace quillet
