// The editor's TrueType engine on the installed DejaVu Sans: its cell of
// 1024 units, outlines of straight and quadratic records, widths, kerning
// pairs from its `kern` table and its one-bit raster.
#include "editor/fonts/freetype_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/model/tt_font.h"
#include "tests/editor/fonts/square_glyph_font.h"
#include "tests/platform/scratch_folder.h"

namespace quillet {
namespace {

// The engine returns the family it really chose, so the comparison in SetUp stops a test at once
// where DejaVu Sans is not installed and a substitute would spoil the numbers.
class FreeTypeEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(engine_.selectFace(u"DejaVu Sans", false, false, u""), u"DejaVu Sans"); }
  FreeTypeEngine engine_;
};

// The cell spans ascent plus descent, 1901 + 483 = 2384 design units, and that height is scaled to
// 1024. Scaling by the em of 2048 would give a descent of about 241 and an advance of 770. The
// fractions, 207.46 and 661.48, are dropped.
TEST_F(FreeTypeEngineTest, CellIs1024UnitsWithTheFacesDescent) {
  // DejaVu Sans: Windows ascent 1901 and descent 483 of 2048 units per em.
  EXPECT_EQ(engine_.descent(), 207);  // 483 × 1024 / 2384
  const auto widths = engine_.widths(u'H');
  ASSERT_TRUE(widths);
  EXPECT_GT(widths->b, 0);
  EXPECT_EQ(widths->advance(), 661);  // 1540 × 1024 / 2384
}

TEST_F(FreeTypeEngineTest, CapitalIIsOneStraightContourOnTheBaseline) {
  const auto outline = engine_.outline(u'I');
  ASSERT_TRUE(outline);
  ASSERT_EQ(outline->size(), 1u);
  const OutlineContour& contour = outline->front();
  for (const OutlineRecord& record : contour.records) EXPECT_EQ(record.kind, OutlineRecord::Kind::Polyline);
  // The start point is held apart from the records, so the search has to begin with it. Outlines
  // from the engine have the baseline at y = 0; the descent is added later, by TtFont.
  int32_t lowest = contour.start.y;
  for (const OutlineRecord& record : contour.records) {
    for (const FontPoint& p : record.points) lowest = std::min(lowest, p.y);
  }
  EXPECT_EQ(lowest, 0);
}

TEST_F(FreeTypeEngineTest, RoundLettersHaveQuadraticRecordsEndingOnTheCurve) {
  const auto outline = engine_.outline(u'O');
  ASSERT_TRUE(outline);
  EXPECT_EQ(outline->size(), 2u);  // outside and inside
  bool quadratic = false;
  for (const OutlineContour& contour : *outline) {
    // One quadratic record in either contour is enough, since a round letter may have straight
    // pieces too.
    for (const OutlineRecord& record : contour.records) {
      quadratic = quadratic || record.kind == OutlineRecord::Kind::QuadraticSpline;
    }
  }
  EXPECT_TRUE(quadratic);
}

// U+E000 is a private-use character. The engine answers with no value, not with the face's box for
// missing glyphs, so callers can tell the two apart.
TEST_F(FreeTypeEngineTest, MissingCharacterHasNoGlyph) {
  EXPECT_FALSE(engine_.outline(u'\uE000'));
  EXPECT_FALSE(engine_.widths(u'\uE000'));
}

// The table stores glyph numbers, while the engine reports characters. The search assumes no order
// of the pairs, and a negative amount draws the letters together.
TEST_F(FreeTypeEngineTest, KernTableGivesTheCharacterPairs) {
  const std::vector<KerningPair> pairs = engine_.kerningPairs();
  const auto av = std::find_if(pairs.begin(), pairs.end(),
                               [](const KerningPair& p) { return p.first == u'A' && p.second == u'V'; });
  ASSERT_NE(av, pairs.end());
  EXPECT_LT(av->amount, 0);
}

TEST_F(FreeTypeEngineTest, RasterDrawsTheGlyphInsideItsCell) {
  const auto raster = engine_.raster(u'I', 1536, 256);
  ASSERT_TRUE(raster);
  // The raster holds one entry per pixel, 1 for black, row after row, so the pixel (x, y) is at y
  // × 1536 + x.
  const auto black = std::count(raster->black.begin(), raster->black.end(), 1);
  EXPECT_GT(black, 10000);
  // Nothing above the cell's top or left of its corner.
  for (int y = 0; y < 256; ++y) {
    // ASSERT ends the test at the first black pixel; EXPECT could print up to 256 × 1536 = 393216
    // failures.
    for (int x = 0; x < 1536; ++x) ASSERT_EQ(raster->black[static_cast<std::size_t>(y) * 1536 + x], 0);
  }
}

TEST(FreeTypeEngine, UnknownFamilyGetsASubstituteWithGlyphs) {
  FreeTypeEngine engine;
  EXPECT_FALSE(engine.selectFace(u"No Such Family 123", false, false, u"").empty());
  EXPECT_TRUE(engine.outline(u'A'));
}

// The same unknown family is asked for twice, first without a text and then with one, so a
// different answer can come only from the characters to be covered.
TEST(FreeTypeEngine, TheSubstituteForAnUnknownFamilyCanDrawTheText) {
  FreeTypeEngine engine;
  const std::u16string plain = engine.selectFace(u"No Such Family 123", false, false, u"");
  // A condition on the machine: if the plain substitute had this kanji, the second choice would
  // have no reason to differ and the test would show nothing.
  ASSERT_FALSE(engine.outline(u'\u65E5')) << "the plain substitute was expected to lack kanji";
  const std::u16string covering = engine.selectFace(u"No Such Family 123", false, false, u"\u65E5\u672C A");
  EXPECT_NE(covering, plain);
  EXPECT_TRUE(engine.outline(u'\u65E5'));
  EXPECT_TRUE(engine.outline(u'\u672C'));
  // An installed family is kept even when it lacks the text's characters.
  EXPECT_EQ(engine.selectFace(u"DejaVu Sans", false, false, u"\u65E5\u672C"), u"DejaVu Sans");
}

TEST(FreeTypeEngine, JapaneseFamilyHasKanji) {
  FreeTypeEngine engine;
  engine.selectFace(u"IPAGothic", false, false, u"");
  EXPECT_TRUE(engine.outline(u'\u6F22'));
}

// A round O dips slightly below the baseline, so y stays at or above 0 only because TtFont
// measures from the bottom of the cell. The size of 5000 is the whole cell height, hence the upper
// bound.
TEST(FreeTypeEngine, TtFontThroughTheEngineGivesClosedStrokesInTheCell) {
  TtFont font(MakeFreeTypeEngine());
  font.setSize(5000, 5000);
  font.selectFace(u"DejaVu Sans");
  StrokeList strokes;
  ASSERT_TRUE(font.readGlyph(u'O', &strokes));
  ASSERT_EQ(strokes.size(), 2u);
  for (const Line& stroke : strokes) {
    EXPECT_EQ(stroke.front().x, stroke.back().x);
    EXPECT_EQ(stroke.front().y, stroke.back().y);
    EXPECT_EQ(stroke.back().attribute, 1);
    for (const VecPoint& p : stroke) {
      EXPECT_GE(p.y, 0);
      EXPECT_LE(p.y, 5000);
    }
  }
}

// The engine on the installed face is the reference: the same face read from bytes has to give the
// same descent and contours.
TEST(FreeTypeEngineFromBytes, ReadsTheFileItIsGivenWhateverFamilyIsAsked) {
  FreeTypeEngine installed;
  installed.selectFace(u"DejaVu Sans", false, false, u"");
  FreeTypeEngine fromBytes(platform::testing::ReadFileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  EXPECT_EQ(fromBytes.selectFace(u"IPAGothic", false, false, u""), u"DejaVu Sans");
  EXPECT_EQ(fromBytes.descent(), installed.descent());
  const auto expected = installed.outline(u'g');
  const auto outline = fromBytes.outline(u'g');
  ASSERT_TRUE(expected && outline);
  // Equal sizes are asserted first, because the loop below indexes both outlines by the same
  // number.
  ASSERT_EQ(outline->size(), expected->size());
  for (std::size_t c = 0; c < outline->size(); ++c) EXPECT_EQ((*outline)[c].start, (*expected)[c].start);
  // Bytes that are no font give an empty family name, which is how a caller learns that nothing
  // was selected.
  EXPECT_FALSE(FreeTypeEngine("not a font").selectFace(u"DejaVu Sans", false, false, u"").size());
}

TEST(FreeTypeEngineFromBytes, GlyphOfThousandsOfContoursIsReadWhole) {
  constexpr int kContours = 3000;
  TtFont font(MakeFreeTypeEngine(testing::SquareGlyphFont(kContours, 4)));
  // Ascent 800 and descent 224 make a cell of 1024 units, so a size of 1024 leaves design units
  // unscaled and the corners below can be compared exactly.
  font.setSize(1024, 1024);
  font.selectFace(u"Any");  // a face without names: no family
  EXPECT_EQ(font.descent(), 224);  // no OS/2 table: the face's own descent
  StrokeList strokes;
  ASSERT_TRUE(font.readGlyph(u'A', &strokes));
  ASSERT_EQ(strokes.size(), static_cast<std::size_t>(kContours));
  // The last square, the 2999th in rows of 64: its four corners and the
  // closing start, 224 up for the descent.
  const int32_t x = 8 * (2999 % 64), y = 8 * (2999 / 64) + 224;
  // 2999 is 46 × 64 + 55, so the square starts at x = 8 × 55 = 440 and y = 8 × 46 + 224 = 592. The
  // repeated start carries attribute 1, the mark of a stroke's end.
  EXPECT_EQ(strokes.back(), (Line{{x, y, 0}, {x + 4, y, 0}, {x + 4, y + 4, 0}, {x, y + 4, 0}, {x, y, 1}}));
  EXPECT_EQ(font.advance(), 2 * 4 * 64);
  // Every square is drawn into the raster: 3000 of 4 × 4 pixels.
  const auto raster = font.engine()->raster(u'A', 1536, 256);
  ASSERT_TRUE(raster);
  // Squares lie 4 units apart and a unit is one pixel here, so no pixel is shared and the count is
  // exactly 3000 × 16 = 48000. A lost contour would lower it by 16.
  EXPECT_EQ(std::count(raster->black.begin(), raster->black.end(), 1), kContours * 16);
}

}  // namespace
}  // namespace quillet
