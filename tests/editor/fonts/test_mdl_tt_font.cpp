// TrueType text on the installed DejaVu Sans through the editor's services:
// closed outlines, hatch lines with or without them, no bold, pair kerning
// in proportional styles only, width stretching, arc characters centred on
// their point of the circle, and the limits of size, length and face.
#include "editor/model/mdl_tt_font.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/fonts/true_type_services.h"
#include "tests/editor/model/model_fixture.h"

namespace quillet {
namespace {

// The texts made here keep working from the address of settings_, which as a member of the fixture
// outlives the locals of a test.
class MdlTtFontTest : public ::testing::Test {
 protected:
  MdlTtFontTest() {
    settings_ = testing::DefaultModelSettings();
    settings_.trueType = MakeTrueTypeServices();
  }
  // A cell of 10000 with characters 12000 apart. Of the styles used below, 0 is fixed spacing, 1
  // proportional and 3 the arc.
  ParamFont Param(std::u16string text, uint8_t style = 0) {
    ParamFont param;
    param.text = std::move(text);
    param.fontName = u"DejaVu Sans";
    param.height = 10000;
    param.width = 10000;
    param.spacing = 12000;
    param.style = style;
    return param;
  }
  // The hatch is set before the font parameters, so the strokes read after setFontParam already
  // include it. The result code is checked here, and the text is returned even when the expected
  // code is an error.
  std::unique_ptr<MdlTtFont> Text(const ParamFont& param, const ParamHatch& hatch = {},
                                  ModelResult result = ModelResult::Ok) {
    auto text = std::make_unique<MdlTtFont>(&settings_);
    text->restoreHatch(hatch);
    EXPECT_EQ(text->setFontParam(param), result);
    return text;
  }
  static ParamHatch Hatch(bool only) {
    ParamHatch hatch;
    // Bit 1 turns hatching on and bit 8 leaves the outlines out: 9 for hatch lines only, 1 for
    // both.
    hatch.flags = static_cast<uint8_t>(1 | (only ? 8 : 0));
    hatch.interval = 500;
    return hatch;
  }
  // Tells hatch lines from outlines: a hatch line has just its two ends, while a closed letter
  // outline repeats its start and has more points.
  static bool IsSegment(const Line& stroke) { return stroke.size() == 2; }
  ModelSettings settings_;
};

TEST_F(MdlTtFontTest, OutlinesAreClosedStrokesWithTheLastPointMarked) {
  const auto text = Text(Param(u"OI"));
  EXPECT_EQ(text->chosenFamily(), u"DejaVu Sans");
  ASSERT_EQ(text->sourceStrokes().size(), 3u);  // two contours of O, one of I
  for (const Line& stroke : text->sourceStrokes()) {
    EXPECT_EQ(stroke.front().x, stroke.back().x);
    EXPECT_EQ(stroke.front().y, stroke.back().y);
    EXPECT_EQ(stroke.back().attribute, 1);
  }
  EXPECT_EQ(text->markingStrokes(), text->sourceStrokes());
}

// The three texts differ only in their hatch. Equal segment counts show that drawing the outlines
// does not change the hatch lines, and the difference of 2 is the outside and inside of the O.
TEST_F(MdlTtFontTest, HatchingOnlyGivesSegmentsAndNoOutlines) {
  const auto both = Text(Param(u"O"), Hatch(false));
  const auto only = Text(Param(u"O"), Hatch(true));
  const auto plain = Text(Param(u"O"));
  const auto segments = [](const MdlTtFont& text) {
    return std::count_if(text.sourceStrokes().begin(), text.sourceStrokes().end(), IsSegment);
  };
  EXPECT_GT(segments(*only), 10);
  EXPECT_EQ(static_cast<std::size_t>(segments(*only)), only->sourceStrokes().size());
  EXPECT_EQ(segments(*both), segments(*only));
  EXPECT_EQ(both->sourceStrokes().size(), only->sourceStrokes().size() + 2);
  EXPECT_EQ(plain->sourceStrokes().size(), 2u);
  // Hatch lines lie inside the letter's cell.
  for (const Line& stroke : only->sourceStrokes()) {
    for (const VecPoint& p : stroke) {
      EXPECT_GE(p.y, 0);
      EXPECT_LE(p.y, 10000);
    }
  }
}

TEST_F(MdlTtFontTest, RepeatedCharacterRepeatsItsHatchOneAdvanceOn) {
  ParamFont param = Param(u"OO", 1);
  // With no spacing and no kerning the second O stands exactly one advance after the first, so a
  // single shift must fit all its lines.
  param.spacing = 0;
  param.ttKerning = 0;
  const auto twice = Text(param, Hatch(true));
  const auto once = Text(Param(u"O", 1), Hatch(true));
  const StrokeList& first = once->sourceStrokes();
  const StrokeList& both = twice->sourceStrokes();
  ASSERT_EQ(both.size(), 2 * first.size());
  // Strokes are listed character by character, so the second O begins at index first.size().
  const int32_t shift = both[first.size()].front().x - first.front().front().x;
  EXPECT_GT(shift, 5000);
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(both[i], first[i]) << i;
    const Line& later = both[first.size() + i];
    // Both ends are compared with the same shift and no tolerance: hatching the second letter
    // afresh at its own position could round a line differently and fail here.
    EXPECT_EQ(later.front().x - first[i].front().x, shift) << i;
    EXPECT_EQ(later.back().x - first[i].back().x, shift) << i;
    EXPECT_EQ(later.front().y, first[i].front().y) << i;
  }
}

// Only turning bold on is refused. Switching it off must still return Ok, since settings with bold
// off are valid for this text.
TEST_F(MdlTtFontTest, CannotBeBold) {
  auto text = Text(Param(u"A"));
  ParamBold bold;
  bold.setState(1);
  EXPECT_EQ(text->setBoldParam(bold), ModelResult::BoldUnsupported);
  bold.setState(0);
  EXPECT_EQ(text->setBoldParam(bold), ModelResult::Ok);
  EXPECT_FALSE(text->canBold());
}

TEST_F(MdlTtFontTest, PairKerningOnlyInProportionalStylesWithKerningOn) {
  ParamFont param = Param(u"AV", 1);
  param.spacing = 0;
  // Kerning is on unless ttKerning is cleared, so this first length includes the pair's negative
  // amount.
  const int32_t kerned = Text(param)->totalLength();
  param.ttKerning = 0;
  const int32_t plain = Text(param)->totalLength();
  EXPECT_LT(kerned, plain);
  // A fresh parameter set brings back the default kerning and the spacing of 12000, so the fixed
  // style is also measured with kerning on and then off.
  param = Param(u"AV", 0);
  const int32_t fixedOn = Text(param)->totalLength();
  param.ttKerning = 0;
  EXPECT_EQ(Text(param)->totalLength(), fixedOn);
}

TEST_F(MdlTtFontTest, TwiceTheWidthDoublesEveryXDistance) {
  ParamFont param = Param(u"H");
  const auto narrow = Text(param);
  param.width = 20000;
  const auto wide = Text(param);
  ASSERT_EQ(narrow->sourceStrokes().size(), wide->sourceStrokes().size());
  const Line& a = narrow->sourceStrokes()[0];
  const Line& b = wide->sourceStrokes()[0];
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Rounding explains the tolerance: a true 100.4 is stored as 100 and doubles to 200, while the
    // wide text rounds 200.8 to 201. Heights are unchanged, so y must match exactly.
    EXPECT_NEAR(b[i].x, 2 * a[i].x, 2) << i;
    EXPECT_EQ(b[i].y, a[i].y) << i;
  }
}

TEST_F(MdlTtFontTest, ArcCharacterIsCentredOnItsPointOfTheCircle) {
  ParamFont param = Param(u"I", 3);
  param.radius = 20000;
  // Angles are in thousandths of a degree. At the top of a circle around the origin x is 0, so a
  // centred letter has its extremes evenly on both sides, within 150 of a 10000 cell.
  param.startAngle = 90000;  // the top of the circle
  const auto text = Text(param);
  int32_t minX = INT32_MAX, maxX = INT32_MIN;
  for (const Line& stroke : text->sourceStrokes()) {
    for (const VecPoint& p : stroke) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
  }
  EXPECT_NEAR((minX + maxX) / 2.0, 0.0, 150.0);
}

// The V after the missing character is not drawn either, so the strokes equal those of A alone,
// with no gap or box added.
TEST_F(MdlTtFontTest, CharacterTheFaceLacksEndsTheTextThere) {
  const auto cut = Text(Param(u"A\uE000V"));
  EXPECT_EQ(cut->sourceStrokes(), Text(Param(u"A"))->sourceStrokes());
}

// Sizes and lengths at the limits: the result code tells whether the text
// fits the editing field (2 m square, centred), and whatever fits is drawn
// inside it. At 1 µm every point of a glyph falls on one spot, which the
// clean-up leaves nothing of.
TEST_F(MdlTtFontTest, LimitsOfSizeAndLengthGiveAResultCode) {
  // One number serves as height, width and spacing, and x also as y, so -field / 2 starts the text
  // in the field's lower left corner.
  struct Case {
    const char* name;
    std::u16string text;
    int32_t height;
    int32_t x;
    bool hatched;
    ModelResult result;
    bool drawn;
  };
  const int32_t field = settings_.editSize;
  // By spacing alone, 260 characters at 5000 take 1300000 µm, within the field's 2 m, and at 10000
  // they take 2600000 µm, past its edge.
  const std::u16string longest(260, u'W');
  const Case cases[] = {
      {"260 characters that fit", longest, 5000, -field / 2, false, ModelResult::Ok, true},
      {"260 characters past the edge", longest, 10000, -field / 2, false, ModelResult::OutOfArea, true},
      {"1 µm high", u"AgO", 1, 0, false, ModelResult::Ok, false},
      {"1 µm high, hatched", u"AgO", 1, 0, true, ModelResult::Ok, false},
      {"the field's height", u"I", field, -field / 2, false, ModelResult::Ok, true},
      {"the field's height, hatched", u"I", field, -field / 2, true, ModelResult::Ok, true},
      {"twice the field's height", u"I", 2 * field, -field / 2, false, ModelResult::OutOfArea, true},
  };
  const int32_t half = settings_.HalfEditSize();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParamFont param = Param(c.text);
    param.height = param.width = param.spacing = c.height;
    param.x = param.y = c.x;
    const auto text = Text(param, c.hatched ? Hatch(false) : ParamHatch{}, c.result);
    // A text that does not fit still has its strokes; OutOfArea reports the position and does not
    // clear the drawing.
    EXPECT_EQ(text->sourceStrokes().empty(), !c.drawn);
    // Points outside the field are expected for a text that does not fit, so the bounds are
    // checked only after Ok.
    if (c.result != ModelResult::Ok) continue;
    for (const Line& stroke : text->markingStrokes()) {
      for (const VecPoint& p : stroke) {
        ASSERT_TRUE(p.x >= -half && p.x <= half && p.y >= -half && p.y <= half) << p.x << "," << p.y;
      }
    }
  }
}

// Missing services are not an error: setFontParam returns Ok and the text is merely empty, so
// callers cannot learn of it from the result code.
TEST_F(MdlTtFontTest, WithoutServicesTheTextHasNoGlyphs) {
  ModelSettings bare = testing::DefaultModelSettings();
  MdlTtFont text(&bare);
  EXPECT_EQ(text.setFontParam(Param(u"A")), ModelResult::Ok);
  EXPECT_TRUE(text.sourceStrokes().empty());
}

}  // namespace
}  // namespace quillet
