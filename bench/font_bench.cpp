// Laying out marker-font text: a 260-character proportional arc (the longest
// text the property panel accepts) in a Western set of 100 glyphs of 20
// points each, read from an in-memory font file.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "editor/model/mdl_kx_font.h"
#include "tests/editor/model/font_fixture.h"

namespace quillet {
namespace {

using testing::FonGlyph;
using testing::FonPoint;

constexpr uint8_t kWestern = 1;
constexpr int kPointsPerGlyph = 20;
constexpr int kTextLength = 260;

// ASCII graphic characters and a few accented letters: 100 characters.
std::u16string GlyphCharacters() {
  std::u16string characters;
  for (char16_t c = u'!'; c <= u'~'; ++c) characters.push_back(c);
  characters += u"\u00E9\u00E8\u00E0\u00FC\u00F6\u00DF";
  return characters;
}

// Two strokes of ten points zigzagging over a glyph whose width varies with
// its index, so proportional advances differ.
FonGlyph ZigzagGlyph(char16_t character, int index) {
  FonGlyph glyph{CharacterToCode(character, CodeSpaceOfKind(kWestern)), {}};
  const int32_t left = 150 + index % 7 * 20;
  const int32_t right = 500 + index % 11 * 35;
  for (int k = 0; k < kPointsPerGlyph; ++k) {
    const int inStroke = k % (kPointsPerGlyph / 2);
    const uint8_t position = inStroke == 0                         ? testing::kFonFirst
                             : inStroke == kPointsPerGlyph / 2 - 1 ? testing::kFonLast
                                                                   : testing::kFonInner;
    glyph.points.push_back(
        FonPoint{left + (right - left) * inStroke / 9, 205 + (k % 2) * 700 + k / 10 * 40, position,
                 static_cast<uint8_t>(inStroke % 3 == 1 ? kAttributeSpline : kAttributeStraight)});
  }
  return glyph;
}

KxFont& WesternSet() {
  static KxFont font = [] {
    const std::u16string characters = GlyphCharacters();
    std::vector<FonGlyph> glyphs;
    for (std::size_t i = 0; i < characters.size(); ++i)
      glyphs.push_back(ZigzagGlyph(characters[i], static_cast<int>(i)));
    return testing::MakeFontSet(kWestern, glyphs);
  }();
  return font;
}

const ModelSettings& Settings() {
  static const ModelSettings settings = [] {
    ModelSettings s;
    s.machine.models.push_back({u"KX-615", 1, 110000, 55000, 180});
    s.machine.SelectModel(u"KX-615");
    return s;
  }();
  return settings;
}

ParamFont ArcText() {
  const std::u16string characters = GlyphCharacters();
  ParamFont param;
  for (int i = 0; i < kTextLength; ++i)
    param.text.push_back(characters[static_cast<std::size_t>(i * 37) % characters.size()]);
  param.style = static_cast<uint8_t>(TextStyle::ArcOutsideProportional);
  param.charset = kWestern;
  param.radius = 400000;
  param.startAngle = 170000;
  param.intervalAngle = 200;
  return param;
}

void BM_ProportionalArcLayout(benchmark::State& state) {
  MdlKxFont text(&Settings());
  text.setMarkerFont(&WesternSet());
  const ParamFont param = ArcText();
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.setFontParam(param));
  }
  state.counters["strokes"] = static_cast<double>(text.sourceStrokes().size());
  state.counters["points"] = static_cast<double>(PointCount(text.sourceStrokes()));
}
BENCHMARK(BM_ProportionalArcLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillet
