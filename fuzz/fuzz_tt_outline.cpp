// Any bytes as a TrueType font file, opened from memory: for a few
// characters the outline turned into closed strokes, the widths, the raster
// the hatching scans, and the kerning of each pair, by the listed pairs and
// by the per-pair answer. Never a crash, a hang or a leak; strokes stay
// within the glyph bound and rasters keep their size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "editor/fonts/freetype_engine.h"
#include "editor/model/tt_font.h"

namespace {

constexpr char16_t kCharacters[] = u"AVTog\u6F22";
// Rasters are large: only these characters are drawn into one.
constexpr char16_t kRastered[] = u"g\u6F22";
constexpr int kRasterSize = 1536;
constexpr int kRasterOffset = 256;

void DrawGlyphs(quillet::TtFont& font) {
  for (char16_t character : std::u16string_view(kCharacters)) {
    quillet::StrokeList strokes;
    if (font.readGlyph(character, &strokes)) {
      std::size_t points = 0;
      for (const quillet::Line& stroke : strokes) points += stroke.size();
      if (points > 2 * quillet::TtFont::kMaxGlyphPoints) std::abort();
      (void)font.advance();
    }
  }
  for (char16_t character : std::u16string_view(kRastered)) {
    const auto raster = font.engine()->raster(character, kRasterSize, kRasterOffset);
    if (raster && raster->black.size() != static_cast<std::size_t>(kRasterSize) * kRasterSize) std::abort();
  }
}

void KernPairs(quillet::TtFont& font) {
  for (char16_t first : std::u16string_view(kCharacters)) {
    for (char16_t second : std::u16string_view(kCharacters)) {
      (void)font.pairKerning(first, second);
      (void)font.engine()->pairKerning(first, second);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quillet::TtFont font(quillet::MakeFreeTypeEngine(std::string(reinterpret_cast<const char*>(data), size)));
  // The last byte picks the synthesised styles, which reshape the outline.
  const uint8_t style = size > 0 ? data[size - 1] : 0;
  font.setStyle((style & 1) != 0, (style & 2) != 0);
  font.setSize(5000, 3000);
  font.selectFace(u"Any");  // the face's family, empty when it has none or does not open
  DrawGlyphs(font);
  KernPairs(font);
  return 0;
}
