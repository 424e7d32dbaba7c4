// The TrueType font of a text: outlines in font units become closed strokes
// in the text's cell, quadratic records flattened at about one point per 10
// font units of chord, and the widths and kerning scaled by the text's width.
#include "editor/model/tt_font.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// An engine of one glyph 'A' with a fixed outline, widths and kerning.
class FixedEngine : public TtFontEngine {
 public:
  GlyphOutline glyph;
  std::u16string selectFace(const std::u16string& family, bool, bool) override { return family; }
  int32_t descent() const override { return 200; }
  std::optional<GlyphOutline> outline(char16_t character) override {
    if (character != u'A') return std::nullopt;
    return glyph;
  }
  std::optional<GlyphWidths> widths(char16_t) override { return GlyphWidths{10, 500, 14}; }
  std::vector<KerningPair> kerningPairs() override { return {{u'A', u'V', -100}, {u'A', u'V', -80}}; }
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

TEST(TtFontWithoutEngine, HasNoGlyphs) {
  TtFont font(nullptr);
  font.setSize(1000, 1000);
  EXPECT_EQ(font.selectFace(u"DejaVu Sans"), u"DejaVu Sans");
  StrokeList strokes;
  EXPECT_FALSE(font.readGlyph(u'A', &strokes));
}

}  // namespace
}  // namespace quillet
