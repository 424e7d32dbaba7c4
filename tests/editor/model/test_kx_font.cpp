/*
 * Exercises a font set from the bytes of a .FON file up to the strokes and metrics handed out for
 * a character. The bytes go in through loadBytes, or through loadFile where paths, extensions or
 * several files matter. Reading appends a glyph per record and cuts its points into strokes;
 * findGlyph then turns a character into a code by the set's kind and looks for it, while glyphAt
 * goes by index. The kind therefore has to fit the codes that were stored.
 */
#include "editor/model/kx_font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "tests/editor/model/font_fixture.h"
#include "tests/editor/model/shape_fixture.h"
#include "tests/platform/scratch_folder.h"

namespace quillet {
namespace {

using platform::testing::ScratchFolder;
using platform::testing::WriteFileBytes;
using testing::AsTuples;
using testing::CodeIn;
using testing::FonBytes;
using testing::FonGlyph;
using testing::FonHeader;
using testing::FonPoint;
using testing::FonRecord;
using testing::kFonFirst;
using testing::kFonInner;
using testing::kFonInnerToo;
using testing::kFonLast;
using testing::MakeFontSet;
using testing::PointTuple;
using testing::StrokePoints;

constexpr uint8_t kWestern = 1;

class KxFontFileTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = folder.path() / name;
    WriteFileBytes(path, bytes);
    return path;
  }

  ScratchFolder folder;
};

TEST(KxFontTest, NewSetIsEmptyJapaneseWithoutMinimumWidth) {
  const KxFont font;
  EXPECT_EQ(font.charCount(), 0u);
  EXPECT_EQ(font.title(), u"");
  EXPECT_EQ(font.kind(), 0);
  EXPECT_EQ(font.minimumWidth(), 0u);
  EXPECT_FALSE(font.glyphAt(0));
  const KxChar unread;
  // These starting values differ from those of a glyph that was read but has no points, which
  // measures 0 on the left.
  EXPECT_EQ(unread.code, 0);
  EXPECT_EQ(unread.leftBearing, 1024);
  EXPECT_EQ(unread.rightBearing, 1024);
}

// 513 = 128 · 4 + 1 and 770 = 192 · 4 + 2, so that point is stored as bytes 128 and 192 with flag
// 0x61: 01 for x, 10 for y, 00 for the position, 01 for the attribute. Without the flag bits it
// would come back as (512, 768).
TEST(KxFontTest, PointsUnpackTenBitCoordinatesAttributesAndStrokePositions) {
  // Two strokes; the low two bits of x and y live in the flag byte, and
  // position 8 is an interior point like 0.
  const FonGlyph glyph{0x8260,
                       {{1023, 0, kFonFirst, 2},
                        {513, 770, kFonInner, 1},
                        {514, 771, kFonInnerToo, 0},
                        {3, 1022, kFonLast, 3},
                        {100, 200, kFonFirst, 0},
                        {101, 201, kFonLast, 1}}};
  KxFont font;
  ASSERT_EQ(font.loadBytes(FonBytes("t", {glyph})), FontFileResult::Done);
  ASSERT_EQ(font.charCount(), 1u);
  const StrokeList strokes = *font.glyphAt(0);
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_EQ(AsTuples(strokes[0]),
            (std::vector<PointTuple>{{1023, 0, 2}, {513, 770, 1}, {514, 771, 0}, {3, 1022, 3}}));
  EXPECT_EQ(AsTuples(strokes[1]), (std::vector<PointTuple>{{100, 200, 0}, {101, 201, 1}}));
}

// Points gather until a last point closes them into a stroke, and a first point empties what has
// gathered. With (20, 20) first, (30, 30) first and (40, 40) last, the second first point drops
// (20, 20), which leaves the stroke (30, 30), (40, 40).
TEST(KxFontTest, StrokesFollowTheFirstAndLastPositions) {
  struct Case {
    const char* what;
    std::vector<FonPoint> points;
    std::vector<std::vector<PointTuple>> strokes;
  };
  const std::vector<Case> cases{
      {"points before a first point are discarded",
       {{10, 10, kFonInner}, {20, 20, kFonFirst}, {30, 30, kFonLast}},
       {{{20, 20, 0}, {30, 30, 0}}}},
      {"points after the last closed stroke are dropped",
       {{20, 20, kFonFirst}, {30, 30, kFonLast}, {40, 40, kFonFirst}, {50, 50, kFonInner}},
       {{{20, 20, 0}, {30, 30, 0}}}},
      {"a second first point restarts the open stroke",
       {{20, 20, kFonFirst}, {30, 30, kFonFirst}, {40, 40, kFonLast}},
       {{{30, 30, 0}, {40, 40, 0}}}},
      {"interior points without a first point still form a stroke at a last point",
       {{20, 20, kFonInner}, {30, 30, kFonLast}},
       {{{20, 20, 0}, {30, 30, 0}}}},
      {"no closed stroke at all", {{20, 20, kFonFirst}, {30, 30, kFonInner}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const KxFont font = MakeFontSet(0, {{0x8260, c.points}});
    // The glyph exists even when no stroke was closed; its list is then empty, as in the last
    // case.
    const StrokeList strokes = *font.glyphAt(0);
    std::vector<std::vector<PointTuple>> actual;
    for (const Line& stroke : strokes) actual.push_back(AsTuples(stroke));
    EXPECT_EQ(actual, c.strokes);
  }
}

TEST(KxFontTest, BearingsCountEveryPointReadEvenDroppedOnes) {
  KxFont font;
  font.setKind(kWestern);
  // The dropped trailing point at x = 900 still sets the right bearing.
  const FonGlyph dropped{CodeIn(kWestern, u'A'),
                         {{300, 10, kFonFirst}, {500, 20, kFonLast}, {900, 30, kFonFirst}}};
  const FonGlyph blank{CodeIn(kWestern, u' '), {}};
  ASSERT_EQ(font.loadBytes(FonBytes("t", {dropped, blank})), FontFileResult::Done);
  const MeasuredGlyph a = font.findGlyphMetrics(u'A');
  EXPECT_TRUE(a.found);
  // The smallest x is 300 and the largest 900: width 600, right bearing 1024 − 900 = 124. With
  // closed strokes alone the largest x would be 500 and the width 200.
  EXPECT_EQ(a.metrics, (GlyphMetrics{300, 600, 124}));
  // A glyph without points: left bearing 0, right 1024, width 0.
  const MeasuredGlyph space = font.findGlyphMetrics(u' ');
  // A blank with a record counts as found, so it is the found flag and not the stroke list that
  // tells whether the set has the character.
  EXPECT_TRUE(space.found);
  EXPECT_TRUE(space.strokes.empty());
  EXPECT_EQ(space.metrics, (GlyphMetrics{0, 0, 1024}));
}

TEST(KxFontTest, NarrowAndMissingGlyphsWidenToTheMinimumAboutTheirMiddle) {
  KxFont font = MakeFontSet(kWestern, {{CodeIn(kWestern, u'B'), StrokePoints({{{400, 0}, {600, 0}}})}});
  // Left bearing, width and right bearing add up to 1024: 400 + 200 + 424. Widening by an even
  // amount keeps that sum.
  EXPECT_EQ(font.findGlyphMetrics(u'B').metrics, (GlyphMetrics{400, 200, 424}));
  font.setMinimumWidth(512);
  // d = 312: each side gives up 156.
  EXPECT_EQ(font.findGlyphMetrics(u'B').metrics, (GlyphMetrics{244, 512, 268}));
  font.setMinimumWidth(205);  // odd difference on a missing glyph: integer halves
  const MeasuredGlyph missing = font.findGlyphMetrics(u'Z');
  EXPECT_FALSE(missing.found);
  EXPECT_TRUE(missing.strokes.empty());
  // 205 / 2 is 102 and each side is 512 − 102 = 410, so the three values sum to 1025, one above
  // the em.
  EXPECT_EQ(missing.metrics, (GlyphMetrics{410, 205, 410}));
  font.setMinimumWidth(100);  // wider glyphs stay as they are
  EXPECT_EQ(font.findGlyphMetrics(u'B').metrics, (GlyphMetrics{400, 200, 424}));
}

// Both sets hold the same two records, so the different answers come from the kind alone. In the
// Japanese set the record under 0xF0E9 can still be read by index.
TEST(KxFontTest, LookupMapsTheCharacterIntoTheSetsCodeSpace) {
  const std::vector<FonPoint> points = StrokePoints({{{100, 100}, {200, 200}}});
  // é is 0xE9 in code page 1252: the Western set stores it under 0xF0E9.
  const KxFont western = MakeFontSet(kWestern, {{0xF0E9, points}, {0x8260, points}});
  EXPECT_TRUE(western.findGlyph(u'\u00E9'));
  EXPECT_TRUE(western.findGlyph(u'A'));  // ASCII through its full-width code
  EXPECT_FALSE(western.findGlyph(u'B'));
  // The same glyphs in a Japanese set: 'A' still maps to 0x8260, é has no code.
  const KxFont japanese = MakeFontSet(0, {{0xF0E9, points}, {0x8260, points}});
  EXPECT_TRUE(japanese.findGlyph(u'A'));
  EXPECT_FALSE(japanese.findGlyph(u'\u00E9'));
  EXPECT_FALSE(japanese.findGlyphMetrics(u'\u00E9').found);
}

// CharacterToCode answers 0 for a character outside the space, so 0 has to mean no match before
// any search. Comparing it with the stored codes would return this record for U+4E02.
TEST(KxFontTest, CharacterWithoutCodeFindsNoGlyphEvenWhenOneHasCodeZero) {
  // A Chinese set has no code for U+4E02 (a GBK character outside GB2312).
  const KxFont font = MakeFontSet(2, {{0, StrokePoints({{{1, 1}, {2, 2}}})}});
  EXPECT_FALSE(font.findGlyph(u'\u4E02'));
}

// Records stay in load order and a lookup takes the first matching code: A from first.fon at index
// 0 hides A from second.FON, which glyphAt(1) still reaches. The title works the other way round,
// as the later file replaces it.
TEST_F(KxFontFileTest, FirstFileLoadedWinsForADuplicateCode) {
  const uint16_t codeA = CodeIn(kWestern, u'A');
  const auto first = Write("first.fon", FonBytes("first", {{codeA, StrokePoints({{{10, 10}, {20, 20}}})}}));
  const auto second =
      Write("second.FON", FonBytes("second", {{codeA, StrokePoints({{{30, 30}, {40, 40}}})},
                                              {CodeIn(kWestern, u'B'), StrokePoints({{{5, 5}, {6, 6}}})}}));
  KxFont font;
  font.setKind(kWestern);
  ASSERT_EQ(font.loadFile(first), FontFileResult::Done);
  ASSERT_EQ(font.loadFile(second), FontFileResult::Done);
  EXPECT_EQ(font.charCount(), 3u);  // appended, duplicates included
  EXPECT_EQ(font.title(), u"second");
  EXPECT_EQ(AsTuples(font.findGlyph(u'A')->front()), (std::vector<PointTuple>{{10, 10, 0}, {20, 20, 0}}));
  EXPECT_TRUE(font.findGlyph(u'B'));
  EXPECT_EQ(AsTuples(font.glyphAt(1)->front()), (std::vector<PointTuple>{{30, 30, 0}, {40, 40, 0}}));

  // Nothing about the former position of A may survive clear: once second.FON is loaded again, its
  // A has to be the one found.
  font.clear();
  EXPECT_EQ(font.charCount(), 0u);
  EXPECT_EQ(font.title(), u"");
  EXPECT_FALSE(font.findGlyph(u'A'));
  ASSERT_EQ(font.loadFile(second), FontFileResult::Done);
  EXPECT_EQ(AsTuples(font.findGlyph(u'A')->front()), (std::vector<PointTuple>{{30, 30, 0}, {40, 40, 0}}));
}

// A failed load keeps the glyphs read before the damage, so a caller that gets ReadFailed may hold
// a partly filled set. A wrong extension also gives ReadFailed, while a path that cannot be opened
// gives CannotOpen.
TEST_F(KxFontFileTest, LoadResultsForPathsAndDamagedFiles) {
  const FonGlyph a{0x8260, StrokePoints({{{10, 10}, {20, 20}}})};
  const FonGlyph b{0x8261, StrokePoints({{{30, 30}, {40, 40}, {50, 50}}})};
  const std::string good = FonBytes("t", {a, b});
  std::filesystem::create_directory(folder.path() / "folder.fon");
  struct Case {
    const char* what;
    std::filesystem::path path;
    FontFileResult result;
    std::size_t glyphs;
  };
  // The files are written while the table is built, before the first load. The good file has 64 +
  // 10 + 13 = 87 bytes: 63 leave the header one byte short, and 86 take one byte from the last
  // point of b. A record needs 4 bytes for its size and code, so a size of 3 is refused.
  const std::vector<Case> cases{
      {"upper-case extension", Write("a.FON", good), FontFileResult::Done, 2},
      {"mixed-case extension", Write("b.Fon", good), FontFileResult::Done, 2},
      {"another extension", Write("c.txt", good), FontFileResult::ReadFailed, 0},
      {"no extension", Write("fon", good), FontFileResult::ReadFailed, 0},
      {"missing file", folder.path() / "missing.fon", FontFileResult::CannotOpen, 0},
      {"a folder", folder.path() / "folder.fon", FontFileResult::CannotOpen, 0},
      {"header cut short", Write("d.fon", good.substr(0, 63)), FontFileResult::ReadFailed, 0},
      {"second record cut in its points", Write("e.fon", good.substr(0, good.size() - 1)),
       FontFileResult::ReadFailed, 1},
      {"second record cut in its size", Write("f.fon", FonHeader("t", 2) + FonRecord(a) + "\x0A"),
       FontFileResult::ReadFailed, 1},
      {"more records declared than present", Write("g.fon", FonHeader("t", 65535) + FonRecord(a)),
       FontFileResult::ReadFailed, 1},
      {"record smaller than its own size and code",
       Write("h.fon", FonHeader("t", 2) + FonRecord(a) + std::string("\x03\x00\x61\x82", 4)),
       FontFileResult::ReadFailed, 1},
      {"record larger than the file", Write("i.fon", FonHeader("t", 1) + std::string("\xFF\xFF\x60\x82", 4)),
       FontFileResult::ReadFailed, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a new set, because loading appends to what is there.
    KxFont font;
    EXPECT_EQ(font.loadFile(c.path), c.result);
    EXPECT_EQ(font.charCount(), c.glyphs);
  }
}

TEST(KxFontTest, RecordSizeSkipsAPartialPointToTheNextRecord) {
  // Size 9: one point and two spare bytes before the next record.
  std::string record = FonRecord({0x8260, {{10, 10, kFonFirst}}});
  // Byte 0 is the low half of the size, which FonRecord wrote as 4 + 3 = 7. The high half is
  // already 0, so the size becomes 9 = 4 + 3 + 2.
  record[0] = 9;
  record += "\x01\x02";
  const std::string bytes =
      FonHeader("t", 2) + record + FonRecord({0x8261, StrokePoints({{{30, 30}, {40, 40}}})});
  KxFont font;
  ASSERT_EQ(font.loadBytes(bytes), FontFileResult::Done);
  // The second record is reached by stepping the stated 9 bytes from the start of the first;
  // stepping by the 7 bytes in use would land on the spare ones.
  ASSERT_EQ(font.charCount(), 2u);
  EXPECT_TRUE(font.glyphAt(0)->empty());  // its one point never closed a stroke
  EXPECT_EQ(AsTuples(font.glyphAt(1)->front()), (std::vector<PointTuple>{{30, 30, 0}, {40, 40, 0}}));
}

TEST(KxFontTest, TitleIsDecodedFromCodePage932) {
  struct Case {
    std::string bytes;
    std::u16string title;
  };
  const std::vector<Case> cases{
      {platform::WideToCodePage(u"角ゴシック体 Ver.2", platform::CodePage::Cp932), u"角ゴシック体 Ver.2"},
      {std::string(32, 'x'), std::u16string(32, u'x')},  // no terminator inside the field
      {"bad \x81\x20 lead", u""},                        // cannot be converted: no title
      {"", u""},
  };
  for (const Case& c : cases) {
    KxFont font;
    std::string bytes = FonBytes("", {});
    // 32 bytes fill the title field exactly, as the record count starts at byte 32. A longer title
    // would overwrite the count.
    bytes.replace(0, c.bytes.size(), c.bytes);
    // A title that cannot be decoded does not fail the load.
    ASSERT_EQ(font.loadBytes(bytes), FontFileResult::Done);
    EXPECT_EQ(font.title(), c.title);
  }
}

// loadFile would refuse the .bin extension, and the 40 declared records are absent, but readTitle
// needs no more than the 64 header bytes. At 40 bytes the title field is complete, yet the header
// is not, so no title is returned.
TEST_F(KxFontFileTest, ReadTitleReadsOnlyTheHeaderWhateverTheExtension) {
  const std::string header = FonHeader("Gothic", 40);  // declares records it does not have
  EXPECT_EQ(KxFont::readTitle(Write("title.bin", header)).result, FontFileResult::Done);
  EXPECT_EQ(KxFont::readTitle(Write("title.bin", header)).title, u"Gothic");
  EXPECT_EQ(KxFont::readTitle(folder.path() / "missing.fon").result, FontFileResult::CannotOpen);
  const FontTitle cut = KxFont::readTitle(Write("cut.fon", header.substr(0, 40)));
  EXPECT_EQ(cut.result, FontFileResult::ReadFailed);
  EXPECT_EQ(cut.title, u"");
}

// The ten bytes do contain the new title, so it may be taken over only once a whole header has
// been read.
TEST(KxFontTest, HeaderCutShortKeepsTheFormerTitle) {
  KxFont font;
  ASSERT_EQ(font.loadBytes(FonBytes("kept", {})), FontFileResult::Done);
  EXPECT_EQ(font.loadBytes(FonHeader("lost", 0).substr(0, 10)), FontFileResult::ReadFailed);
  EXPECT_EQ(font.title(), u"kept");
}

// An index equal to charCount, here 1, is already outside, and a negative one is refused rather
// than wrapped.
TEST(KxFontTest, GlyphAtRefusesIndicesOutsideTheSet) {
  const KxFont font = MakeFontSet(0, {{0x8260, StrokePoints({{{1, 1}, {2, 2}}})}});
  EXPECT_TRUE(font.glyphAt(0));
  EXPECT_FALSE(font.glyphAt(-1));
  EXPECT_FALSE(font.glyphAt(1));
}

}  // namespace
}  // namespace quillet
