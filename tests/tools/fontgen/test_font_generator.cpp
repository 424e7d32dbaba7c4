// Generates marker fonts from the small source fonts in the test data and
// loads them with the editor's own font reader: every glyph must be found
// again by the character it was made from.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/model/kx_font.h"
#include "platform/code_page.h"
#include "tests/platform/scratch_folder.h"
#include "tools/fontgen/font_generator.h"

namespace fontgen {
namespace {

using quillet::FontCodeSpace;
using ::testing::HasSubstr;

const std::filesystem::path kData = std::filesystem::path(MARKSUITE_TEST_DATA) / "fontgen";

class FontGenerator : public ::testing::Test {
 protected:
  FontgenOptions Options(std::vector<std::string> sources, FontCodeSpace space, std::string title = "Test") {
    FontgenOptions options;
    for (const std::string& source : sources) {
      options.sources.push_back(
          {kData / source, source.ends_with(".jhf") ? SourceFormat::Jhf : SourceFormat::Lff});
    }
    options.codeSpace = space;
    options.title = std::move(title);
    options.output = scratch.path() / "OUT.FON";
    return options;
  }

  // Generates the font and loads it into a set of the code space's kind.
  quillet::KxFont GenerateAndLoad(const FontgenOptions& options) {
    const GenerateResult result = GenerateFont(options);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.fileBytes, std::filesystem::file_size(options.output));
    quillet::KxFont font;
    font.setKind(static_cast<uint8_t>(options.codeSpace));
    EXPECT_EQ(font.loadFile(options.output), quillet::FontFileResult::Done);
    EXPECT_EQ(font.charCount(), result.glyphCount);
    return font;
  }

  platform::testing::ScratchFolder scratch;
};

TEST_F(FontGenerator, WesternFontFromHersheyAndLffFindsEveryGlyph) {
  FontgenOptions options = Options({"tiny.jhf", "tiny.lff"}, FontCodeSpace::Western, "Roman");
  options.reference = U'A';
  options.jhfFirstCharacter = U'A';
  const quillet::KxFont font = GenerateAndLoad(options);
  EXPECT_EQ(font.title(), u"Roman");
  // "A" and "B" of the Hershey file; "É" and "E" of the other, whose CJK
  // glyphs have no code here.
  EXPECT_EQ(font.charCount(), 4u);
  for (char16_t character : std::u16string(u"ABÉE")) {
    EXPECT_TRUE(font.findGlyph(character).has_value()) << static_cast<int>(character);
  }
  EXPECT_FALSE(font.findGlyph(u'C').has_value());
  // The Hershey "A" came first and keeps its three strokes; its bearings
  // place it centred in the em.
  const quillet::MeasuredGlyph a = font.findGlyphMetrics(u'A');
  EXPECT_EQ(a.strokes.size(), 3u);
  EXPECT_NEAR(a.metrics.left, a.metrics.right, 1);
}

TEST_F(FontGenerator, JapaneseFontTakesTheFullWidthGlyphForAsciiAndKeepsArcs) {
  FontgenOptions options = Options({"tiny.lff"}, FontCodeSpace::Japanese, "日本語");
  options.reference = U'中';
  const quillet::KxFont font = GenerateAndLoad(options);
  EXPECT_EQ(font.title(), u"日本語");
  EXPECT_EQ(font.charCount(), 4u);
  for (char16_t character : std::u16string(u"中あＡAE")) {
    EXPECT_TRUE(font.findGlyph(character).has_value()) << static_cast<int>(character);
  }
  EXPECT_FALSE(font.findGlyph(u'É').has_value());
  // "A" and "Ａ" share a code; the full-width glyph is the one stored.
  EXPECT_EQ(font.findGlyph(u'A'), font.findGlyph(u'Ａ'));
  const quillet::MeasuredGlyph wide = font.findGlyphMetrics(u'A');
  EXPECT_GT(wide.metrics.width, 700);
  // The arc of "あ" became a run of points.
  EXPECT_GT(font.findGlyph(u'あ')->at(1).size(), 3u);
  // 中 is the reference: it spans from the baseline to the top.
  quillet::StrokeList middle = *font.findGlyph(u'中');
  int32_t minY = 1023, maxY = 0;
  for (const quillet::Line& line : middle) {
    for (const quillet::VecPoint& p : line) {
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  }
  EXPECT_EQ(minY, 205);
  EXPECT_EQ(maxY, 1023);
}

TEST_F(FontGenerator, ChineseFontHoldsTheGb2312Characters) {
  FontgenOptions options = Options({"tiny.lff"}, FontCodeSpace::SimplifiedChinese);
  options.reference = U'中';
  const quillet::KxFont font = GenerateAndLoad(options);
  // 中, あ and Ａ have GB2312 codes; É does not, and E takes Ｅ's code.
  EXPECT_EQ(font.charCount(), 4u);
  for (char16_t character : std::u16string(u"中あＡE")) {
    EXPECT_TRUE(font.findGlyph(character).has_value()) << static_cast<int>(character);
  }
}

TEST_F(FontGenerator, ReportsWhatStopsIt) {
  FontgenOptions missing = Options({"none.lff"}, FontCodeSpace::Western);
  EXPECT_THAT(GenerateFont(missing).error, HasSubstr("none.lff: cannot read"));

  FontgenOptions noReference = Options({"tiny.jhf"}, FontCodeSpace::Western);
  noReference.reference = U'Z';
  EXPECT_THAT(GenerateFont(noReference).error, HasSubstr("no glyph of U+005A"));

  EXPECT_THAT(GenerateFont(Options({"tiny.lff"}, FontCodeSpace::Western, std::string(32, 'T'))).error,
              HasSubstr("at most 31 bytes"));
  EXPECT_THAT(GenerateFont(Options({"tiny.lff"}, FontCodeSpace::Western, "Café")).error,
              HasSubstr("code-page-932"));
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "OUT.FON"));
}

}  // namespace
}  // namespace fontgen
