// The editor's TrueType engine on the installed DejaVu Sans: its cell of
// 1024 units, outlines of straight and quadratic records, widths, kerning
// pairs from its `kern` table and its one-bit raster.
#include "editor/fonts/freetype_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/model/tt_font.h"

namespace quillet {
namespace {

class FreeTypeEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(engine_.selectFace(u"DejaVu Sans", false, false), u"DejaVu Sans"); }
  FreeTypeEngine engine_;
};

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
    for (const OutlineRecord& record : contour.records) {
      quadratic = quadratic || record.kind == OutlineRecord::Kind::QuadraticSpline;
    }
  }
  EXPECT_TRUE(quadratic);
}

TEST_F(FreeTypeEngineTest, MissingCharacterHasNoGlyph) {
  EXPECT_FALSE(engine_.outline(u'\uE000'));
  EXPECT_FALSE(engine_.widths(u'\uE000'));
}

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
  const auto black = std::count(raster->black.begin(), raster->black.end(), 1);
  EXPECT_GT(black, 10000);
  // Nothing above the cell's top or left of its corner.
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 1536; ++x) ASSERT_EQ(raster->black[static_cast<std::size_t>(y) * 1536 + x], 0);
  }
}

TEST(FreeTypeEngine, UnknownFamilyGetsASubstituteWithGlyphs) {
  FreeTypeEngine engine;
  EXPECT_FALSE(engine.selectFace(u"No Such Family 123", false, false).empty());
  EXPECT_TRUE(engine.outline(u'A'));
}

TEST(FreeTypeEngine, JapaneseFamilyHasKanji) {
  FreeTypeEngine engine;
  engine.selectFace(u"IPAGothic", false, false);
  EXPECT_TRUE(engine.outline(u'\u6F22'));
}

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

}  // namespace
}  // namespace quillet
