// The TrueType font of a text: outlines in font units become closed strokes
// in the text's cell, quadratic records flattened at about one point per 10
// font units of chord, and the widths and kerning scaled by the text's width;
// glyphs too large to flatten are refused.
#include "editor/model/tt_font.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// An engine of one glyph 'A' with a fixed outline, widths and kerning: the
// listed pairs, or an answer per pair for "To" when it lists none.
class FixedEngine : public TtFontEngine {
 public:
  GlyphOutline glyph;
  std::vector<KerningPair> pairs{{u'A', u'V', -100}, {u'A', u'V', -80}};
  int pairsAsked = 0;
  std::u16string selectFace(const std::u16string& family, bool, bool, std::u16string_view) override {
    return family;
  }
  int32_t descent() const override { return 200; }
  std::optional<GlyphOutline> outline(char16_t character) override {
    if (character != u'A') return std::nullopt;
    return glyph;
  }
  std::optional<GlyphWidths> widths(char16_t) override { return GlyphWidths{10, 500, 14}; }
  std::vector<KerningPair> kerningPairs() override { return pairs; }
  int32_t pairKerning(char16_t first, char16_t second) override {
    ++pairsAsked;
    return first == u'T' && second == u'o' ? -50 : 0;
  }
  std::optional<GlyphRaster> raster(char16_t, int, int) override { return std::nullopt; }
};

class TtFontTest : public ::testing::Test {
 protected:
  TtFontTest() {
    auto engine = std::make_unique<FixedEngine>();
    engine_ = engine.get();
    font_ = std::make_unique<TtFont>(std::move(engine));
    font_->setSize(1024, 2048);  // 1 µm per font unit up, 2 across
    font_->selectFace(u"Any");
  }
  FixedEngine* engine_;
  std::unique_ptr<TtFont> font_;
};

TEST_F(TtFontTest, StraightContourIsClosedOnItsStartWithAttributeOne) {
  engine_->glyph = {{{0, 0}, {{OutlineRecord::Kind::Polyline, {{100, 0}, {100, 300}}}}}};
  StrokeList strokes;
  ASSERT_TRUE(font_->readGlyph(u'A', &strokes));
  ASSERT_EQ(strokes.size(), 1u);
  // x doubles (width twice the height); y moves up by the descent.
  EXPECT_EQ(strokes[0], (Line{{0, 200, 0}, {200, 200, 0}, {200, 500, 0}, {0, 200, 1}}));
}

TEST_F(TtFontTest, QuadraticRecordsAreFlattenedThroughTheirMidpoints) {
  // Two control points: the curve passes through their midpoint (50, 100).
  engine_->glyph = {{{0, 0}, {{OutlineRecord::Kind::QuadraticSpline, {{0, 100}, {100, 100}, {100, 0}}}}}};
  font_->setSize(1024, 1024);
  StrokeList strokes;
  ASSERT_TRUE(font_->readGlyph(u'A', &strokes));
  const Line& stroke = strokes.at(0);
  // The start, about one point per 10 units of chord (chord 111: 11 points,
  // then the midpoint; chord 111 again: 11 points, then the end), and the
  // closing start.
  ASSERT_EQ(stroke.size(), 1u + 11 + 1 + 11 + 1 + 1);
  EXPECT_EQ(stroke[12], (VecPoint{50, 300, 0}));
  EXPECT_EQ(stroke[24], (VecPoint{100, 200, 0}));
  EXPECT_EQ(stroke.back(), (VecPoint{0, 200, 1}));
  for (std::size_t i = 0; i + 1 < stroke.size(); ++i) EXPECT_EQ(stroke[i].attribute, 0) << i;
}

TEST_F(TtFontTest, MissingGlyphReadsNothing) {
  StrokeList strokes;
  EXPECT_FALSE(font_->readGlyph(u'B', &strokes));
  EXPECT_TRUE(strokes.empty());
}

TEST_F(TtFontTest, AdvanceAndKerningAreScaledByTheWidthAndTheLaterPairWins) {
  engine_->glyph = {};
  ASSERT_TRUE(font_->readGlyph(u'A', nullptr));
  EXPECT_EQ(font_->advance(), 2 * (10 + 500 + 14));
  EXPECT_EQ(font_->pairKerning(u'A', u'V'), -160);
  EXPECT_EQ(font_->pairKerning(u'V', u'A'), 0);
}

TEST_F(TtFontTest, ListedPairsAloneKernAFaceThatListsThem) {
  EXPECT_EQ(font_->pairKerning(u'T', u'o'), 0);
  EXPECT_EQ(engine_->pairsAsked, 0);
}

TEST_F(TtFontTest, FaceListingNoPairsKernsByTheEnginesAnswerAskedOncePerPair) {
  engine_->pairs.clear();
  font_->selectFace(u"Any");
  EXPECT_EQ(font_->pairKerning(u'T', u'o'), -100);  // twice the width
  EXPECT_EQ(font_->pairKerning(u'T', u'o'), -100);
  EXPECT_EQ(font_->pairKerning(u'A', u'V'), 0);
  EXPECT_EQ(engine_->pairsAsked, 2);
  // Another face forgets the answers.
  font_->selectFace(u"Other");
  EXPECT_EQ(font_->pairKerning(u'T', u'o'), -100);
  EXPECT_EQ(engine_->pairsAsked, 3);
}

// A square contour whose sides are quadratics of one control point, each
// flattened into `chord` / 10 points.
OutlineContour CurvedSquare(int32_t x, int32_t side) {
  using Kind = OutlineRecord::Kind;
  return {{x, 0},
          {{Kind::QuadraticSpline, {{x + side / 2, -1}, {x + side, 0}}},
           {Kind::QuadraticSpline, {{x + side + 1, side / 2}, {x + side, side}}},
           {Kind::QuadraticSpline, {{x + side / 2, side + 1}, {x, side}}}}};
}

TEST_F(TtFontTest, GlyphOfThousandsOfContoursReadsAndOneBeyondThePointBoundIsRefused) {
  font_->setSize(1024, 1024);
  for (int i = 0; i < 3000; ++i) engine_->glyph.push_back(CurvedSquare(i * 2, 2));
  StrokeList strokes;
  ASSERT_TRUE(font_->readGlyph(u'A', &strokes));
  EXPECT_EQ(strokes.size(), 3000u);
  // 30 sides of 100 000 units: about 300 000 points.
  engine_->glyph.clear();
  for (int i = 0; i < 10; ++i) engine_->glyph.push_back(CurvedSquare(i * 100000, 100000));
  strokes.clear();
  EXPECT_FALSE(font_->readGlyph(u'A', &strokes));
  EXPECT_TRUE(strokes.empty());
  // Without strokes asked for, the glyph still has its widths.
  EXPECT_TRUE(font_->readGlyph(u'A', nullptr));
}

TEST(TtFontWithoutEngine, HasNoGlyphs) {
  TtFont font(nullptr);
  font.setSize(1000, 1000);
  EXPECT_EQ(font.selectFace(u"DejaVu Sans"), u"DejaVu Sans");
  StrokeList strokes;
  EXPECT_FALSE(font.readGlyph(u'A', &strokes));
}

}  // namespace
}  // namespace quillet
