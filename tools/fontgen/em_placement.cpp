/*
 * Fits glyphs from a source font into the integer em of the marker font. MeasureReference runs
 * first, once per source, and its baseline and cap height then serve PlaceInEm for each glyph. For
 * each glyph the ink's extent is measured, scale factors are derived from it, and the points are
 * mapped and rounded. The factors are shared by all strokes of a glyph, so its parts keep their
 * places relative to each other.
 */
#include "tools/fontgen/em_placement.h"

#include <algorithm>
#include <limits>

#include "editor/model/units.h"

namespace fontgen {
namespace {

struct Extent {
  double minX = std::numeric_limits<double>::max();
  double maxX = std::numeric_limits<double>::lowest();
  double minY = std::numeric_limits<double>::max();
  double maxY = std::numeric_limits<double>::lowest();

  // The limits start reversed, so they stay reversed until the first point is added.
  bool empty() const { return minX > maxX; }
};

Extent InkExtent(const SourceGlyph& glyph) {
  Extent extent;
  for (const SourceStroke& stroke : glyph.strokes) {
    for (const SourcePoint& p : stroke) {
      extent.minX = std::min(extent.minX, p.x);
      extent.maxX = std::max(extent.maxX, p.x);
      extent.minY = std::min(extent.minY, p.y);
      extent.maxY = std::max(extent.maxY, p.y);
    }
  }
  return extent;
}

// Scale factors of one glyph: above and below the baseline separately, so a
// tall accent or a deep descender shrinks its own half and leaves the rest of
// the glyph at the font's scale.
struct GlyphScale {
  double centreX = 0;  // source x that lands on the cell's middle
  double x = 1;
  double up = 1;
  double down = 1;
};

GlyphScale ScaleFor(const SourceGlyph& glyph, const Extent& ink, const SourceMetrics& metrics) {
  // capHeight must not be 0; MeasureReference returns only heights above 0.
  const double scale = (kEmMax - kEmBaseline) / metrics.capHeight;
  GlyphScale result{0, scale, scale, scale};
  const double rise = ink.maxY - metrics.baseline;
  const double depth = metrics.baseline - ink.minY;
  // With a cap height of 20 the scale is 40.91. An accent rising 25 would reach 1022.75 units
  // above the baseline, more than the 818.2 available, so `up` becomes 818.2 / 25 = 32.728.
  if (rise * scale > kEmMax - kEmBaseline) result.up = (kEmMax - kEmBaseline) / rise;
  if (depth * scale > kEmBaseline) result.down = kEmBaseline / depth;
  const double width = ink.maxX - ink.minX;
  if (width * scale > kCellWidth) result.x = kCellWidth / width;
  result.centreX =
      glyph.advance ? (glyph.advance->left + glyph.advance->right) / 2 : (ink.minX + ink.maxX) / 2;
  // An advance box off the ink's middle must not push the ink out of the em.
  const double halfInk = width / 2 * result.x;
  const double inkCentre = kEmCentre + ((ink.minX + ink.maxX) / 2 - result.centreX) * result.x;
  // The width was limited to the cell before, so halfInk is at most 409.6 and the clamp's bounds
  // stay in order. Ink 200 units wide centred at 60 is moved to 100, a shift of 40.
  const double shift = std::clamp(inkCentre, halfInk, kEmMax - halfInk) - inkCentre;
  // Lowering the source centre moves the placed points to the right, hence the minus sign.
  result.centreX -= shift / result.x;
  return result;
}

int32_t ToEmUnit(double value) { return std::clamp(quillet::RoundHalfAwayFromZero(value), 0, kEmMax); }

quillet::VecPoint Place(const SourcePoint& p, const GlyphScale& scale, const SourceMetrics& metrics) {
  const double above = p.y - metrics.baseline;
  // Both factors apply to the distance from the baseline, so the two halves meet there without a
  // step.
  const double y = kEmBaseline + above * (above >= 0 ? scale.up : scale.down);
  const double x = kEmCentre + (p.x - scale.centreX) * scale.x;
  return {ToEmUnit(x), ToEmUnit(y), quillet::kAttributeStraight};
}

}  // namespace

std::optional<SourceMetrics> MeasureReference(const SourceFont& font, char32_t reference) {
  const auto glyph = std::find_if(font.begin(), font.end(),
                                  [reference](const SourceGlyph& g) { return g.character == reference; });
  if (glyph == font.end()) return std::nullopt;
  const Extent ink = InkExtent(*glyph);
  // A flat reference glyph would give a cap height of 0, by which ScaleFor divides.
  if (ink.empty() || ink.maxY <= ink.minY) return std::nullopt;
  return SourceMetrics{ink.minY, ink.maxY - ink.minY};
}

quillet::StrokeList PlaceInEm(const SourceGlyph& glyph, const SourceMetrics& metrics) {
  const Extent ink = InkExtent(glyph);
  if (ink.empty()) return {};
  const GlyphScale scale = ScaleFor(glyph, ink, metrics);
  quillet::StrokeList strokes;
  for (const SourceStroke& source : glyph.strokes) {
    quillet::Line line;
    for (const SourcePoint& p : source) {
      const quillet::VecPoint placed = Place(p, scale, metrics);
      // Only neighbours are compared, so a closed stroke keeps its end point on its start.
      if (line.empty() || line.back() != placed) line.push_back(placed);
    }
    if (!line.empty()) strokes.push_back(std::move(line));
  }
  return strokes;
}

}  // namespace fontgen
