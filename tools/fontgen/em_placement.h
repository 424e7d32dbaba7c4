#pragma once
// Placing source glyphs in the marker font's em: integer units 0..1023 on both
// axes, y up, the baseline at 204.8 and the cap height filling the 818.2 units
// from there to the top, so a text's height parameter is its capitals' height.
// Horizontally each glyph is centred on 512, the middle of the fixed-pitch
// cell 102.4..921.6; its side bearings then follow from its points.
#include <optional>

#include "editor/model/vec_point.h"
#include "tools/fontgen/source_font.h"

namespace fontgen {

inline constexpr double kEmBaseline = 204.8;
inline constexpr int kEmMax = 1023;
inline constexpr double kEmCentre = 512;
inline constexpr double kCellWidth = 819.2;

// The vertical reference of one source, in its own units.
struct SourceMetrics {
  double baseline = 0;
  double capHeight = 1;
};

// The lowest point of `reference`'s glyph is the baseline and its height the
// cap height. nullopt when the source has no such glyph or it has no height.
std::optional<SourceMetrics> MeasureReference(const SourceFont& font, char32_t reference);

// The glyph scaled by the source's metrics, with points rounded to integers.
// Parts that would leave the em are pulled in for that glyph alone: what rises
// above the top is compressed towards the baseline, what sinks below 0 is
// compressed the same way, and a glyph wider than the cell is narrowed. Points
// a stroke repeats after rounding are dropped; a stroke left with one point
// stays as a dot.
quillet::StrokeList PlaceInEm(const SourceGlyph& glyph, const SourceMetrics& metrics);

}  // namespace fontgen
