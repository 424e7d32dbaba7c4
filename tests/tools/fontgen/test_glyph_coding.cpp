/*
 * Checks how characters get the 16-bit codes of a font. KindOfCode tells whether a character has a
 * code of its own, borrows that of its full-width form or has none; KeepsCode filters codes by
 * code space; CodeGlyphs turns sources, given in order of priority, into glyphs with one entry per
 * code. The CodeGlyphs tests tell competing glyphs apart by stroke count, so a pair of code and
 * count shows which one won.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/fontgen/glyph_coding.h"

namespace fontgen {
namespace {

using quillet::FontCodeSpace;
using ::testing::ElementsAre;
using ::testing::Field;

// A glyph told apart from others by its number of strokes.
SourceGlyph GlyphWithStrokes(char32_t character, int strokes) {
  SourceGlyph glyph{character, {}, std::nullopt};
  for (int i = 0; i < strokes; ++i) glyph.strokes.push_back({{0, double(i)}, {10, double(i)}});
  return glyph;
}

PlacedSource Source(std::vector<SourceGlyph> glyphs) { return {std::move(glyphs), SourceMetrics{0, 10}}; }

std::vector<std::pair<uint16_t, std::size_t>> CodesAndStrokeCounts(const std::vector<FonGlyph>& glyphs) {
  std::vector<std::pair<uint16_t, std::size_t>> result;
  for (const FonGlyph& glyph : glyphs) result.emplace_back(glyph.code, glyph.strokes.size());
  return result;
}

using Pair = std::pair<uint16_t, std::size_t>;

TEST(GlyphCoding, ChineseKeepsOnlyGb2312Codes) {
  struct Case {
    uint16_t code;
    FontCodeSpace space;
    bool kept;
  };
  // GB2312 needs both bytes at 0xA1 or above: 0xE954 fails by its trail byte 0x54, 0x8140 by its
  // lead byte 0x81. Code 0 is refused.
  for (const Case& c :
       {Case{0, FontCodeSpace::Japanese, false}, Case{0x8260, FontCodeSpace::Japanese, true},
        Case{0xF0E9, FontCodeSpace::Western, true}, Case{0xD6D0, FontCodeSpace::SimplifiedChinese, true},
        Case{0xA1A1, FontCodeSpace::SimplifiedChinese, true},
        Case{0xE954, FontCodeSpace::SimplifiedChinese, false},  // GBK, not GB2312
        Case{0x8140, FontCodeSpace::SimplifiedChinese, false}}) {
    EXPECT_EQ(KeepsCode(c.code, c.space), c.kept) << std::hex << c.code;
  }
}

TEST(GlyphCoding, TellsOwnCodesFromBorrowedFullWidthOnes) {
  struct Case {
    char16_t character;
    FontCodeSpace space;
    CodeKind kind;
  };
  // é is Own in Western because code page 1252 has it as byte 0xE9, though Japanese has no code
  // for it; '?' is Borrowed even there, as it shares the code of its full-width form.
  for (const Case& c : {Case{u'A', FontCodeSpace::Japanese, CodeKind::Borrowed},
                        Case{u'Ａ', FontCodeSpace::Japanese, CodeKind::Own},
                        Case{u'ｱ', FontCodeSpace::Japanese, CodeKind::Borrowed},
                        Case{u'中', FontCodeSpace::Japanese, CodeKind::Own},
                        Case{u'é', FontCodeSpace::Japanese, CodeKind::None},
                        Case{u'?', FontCodeSpace::Western, CodeKind::Borrowed},
                        Case{u'é', FontCodeSpace::Western, CodeKind::Own},
                        Case{u'中', FontCodeSpace::Western, CodeKind::None},
                        Case{u'A', FontCodeSpace::SimplifiedChinese, CodeKind::Borrowed},
                        Case{u'中', FontCodeSpace::SimplifiedChinese, CodeKind::Own}}) {
    EXPECT_EQ(KindOfCode(c.character, c.space), c.kind) << static_cast<int>(c.character);
  }
}

TEST(GlyphCoding, EarlierSourceWinsAndOwnCodeWinsWithinASource) {
  // "A" comes first in its file but only borrows the code of "Ａ".
  const std::vector<PlacedSource> sources{
      Source({GlyphWithStrokes(U'A', 1), GlyphWithStrokes(U'Ａ', 2), GlyphWithStrokes(U'中', 3),
              GlyphWithStrokes(U'中', 4), GlyphWithStrokes(U'é', 1), GlyphWithStrokes(0x01, 1),
              GlyphWithStrokes(0x1F600, 1)}),
      Source({GlyphWithStrokes(U'中', 5), GlyphWithStrokes(U'日', 6)}),
  };
  // 0x8260 goes to Ａ with 2 strokes, which owns it, although A came earlier. 中 keeps its first
  // glyph, 3 strokes, over the 4 of its own file and the 5 of the next. é, U+0001 and U+1F600 get
  // no code and drop out.
  EXPECT_THAT(CodesAndStrokeCounts(CodeGlyphs(sources, FontCodeSpace::Japanese)),
              ElementsAre(Pair{0x8260, 2}, Pair{0x9286, 3}, Pair{0x93FA, 6}));
}

TEST(GlyphCoding, CodesEachSpaceByItsOwnCodePage) {
  // 中 stands first but comes out last for Chinese, so the result is in order of code, not of
  // source. The space has no strokes and must still be kept.
  const std::vector<PlacedSource> sources{
      Source({GlyphWithStrokes(U'中', 3), GlyphWithStrokes(U' ', 0), GlyphWithStrokes(U'A', 1),
              GlyphWithStrokes(U'é', 2), GlyphWithStrokes(U'門', 4)})};
  // 中 has no code page 1252 byte; it must not take the space's code.
  EXPECT_THAT(CodesAndStrokeCounts(CodeGlyphs(sources, FontCodeSpace::Western)),
              ElementsAre(Pair{0x8140, 0}, Pair{0x8260, 1}, Pair{0xF0E9, 2}));
  // 門 has a code in GBK but none in GB2312.
  EXPECT_THAT(CodesAndStrokeCounts(CodeGlyphs(sources, FontCodeSpace::SimplifiedChinese)),
              ElementsAre(Pair{0xA1A1, 0}, Pair{0xA3C1, 1}, Pair{0xA8A6, 2}, Pair{0xD6D0, 3}));
}

}  // namespace
}  // namespace fontgen
