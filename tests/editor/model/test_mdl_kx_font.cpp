#include "editor/model/mdl_kx_font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "editor/model/mdl_group.h"
#include "tests/editor/model/font_fixture.h"
#include "tests/editor/model/shape_fixture.h"

namespace quillet {
namespace {

using testing::AsTuple;
using testing::AsTuples;
using testing::BoldWithState;
using testing::CodeIn;
using testing::DefaultModelSettings;
using testing::FonGlyph;
using testing::MakeFontSet;
using testing::PointTuple;
using testing::ScopedBoldGenerator;
using testing::StrokePoints;

constexpr uint8_t kWestern = 1;
constexpr int32_t kSize =
    8192;  // 10 µm per font unit: font point (x, y) lands 10x - 1024, 10y - 2048 from the pen

// A wide glyph 'A' (a caret over the whole cell), a narrow 'B', a blank and
// 'é', coded for the Western set.
std::vector<FonGlyph> WesternGlyphs() {
  return {{CodeIn(kWestern, u'A'), StrokePoints({{{102, 205}, {512, 1023}, {922, 205}}})},
          {CodeIn(kWestern, u'B'), StrokePoints({{{400, 300}, {600, 300}}})},
          {CodeIn(kWestern, u' '), {}},
          {CodeIn(kWestern, u'\u00E9'), StrokePoints({{{200, 300}, {300, 400}}})}};
}

class MdlKxFontTest : public ::testing::Test {
 protected:
  // A Western text at (1000, 2000) in glyphs of 8192 µm with a 10000 µm pitch.
  ParamFont Param(std::u16string text, TextStyle style = TextStyle::Straight) const {
    ParamFont param;
    param.text = std::move(text);
    param.style = static_cast<uint8_t>(style);
    param.charset = kWestern;
    param.x = 1000;
    param.y = 2000;
    param.height = kSize;
    param.width = kSize;
    param.spacing = 10000;
    return param;
  }

  ParamFont ArcParam(std::u16string text, TextStyle style, int32_t startAngle) const {
    ParamFont param = Param(std::move(text), style);
    param.x = 0;
    param.y = 0;
    param.radius = 20000;
    param.startAngle = startAngle;
    param.intervalAngle = 30000;
    return param;
  }

  std::unique_ptr<MdlKxFont> Make(const ParamFont& param, ModelResult expected = ModelResult::Ok) {
    auto text = std::make_unique<MdlKxFont>(&settings);
    text->setMarkerFont(&western);
    EXPECT_EQ(text->setFontParam(param), expected);
    return text;
  }

  // x of the first point of every stroke.
  static std::vector<int32_t> StrokeStartsX(const Model& model) {
    std::vector<int32_t> xs;
    for (const Line& stroke : model.sourceStrokes()) xs.push_back(stroke.front().x);
    return xs;
  }

  ModelSettings settings = DefaultModelSettings();
  KxFont western = MakeFontSet(kWestern, WesternGlyphs());
};

TEST_F(MdlKxFontTest, NewTextTakesTheMachineTextDefaultsAndHasNoStrokes) {
  settings.machine.textHeight = 3000;
  settings.machine.textWidth = 2500;
  settings.machine.textSpacing = 4000;
  settings.machine.textX = 100;
  settings.machine.textY = -200;
  settings.machine.textRadius = 7000;
  settings.machine.textTilt = 1500;
  settings.machine.textStartAngle = 45000;
  settings.machine.textIntervalAngle = 12000;
  settings.machine.trueTypeFace = u"Sans";
  settings.machine.boldLineCount = 4;
  settings.machine.boldInterval = 120;
  settings.machine.hatchInterval = 800;
  const MdlKxFont text(&settings);
  const ParamFont& p = text.fontParam();
  EXPECT_EQ(p.text, u"");
  EXPECT_EQ(p.fontName, u"Sans");
  EXPECT_EQ((std::vector<int32_t>{p.height, p.width, p.spacing, p.x, p.y, p.radius, p.tilt, p.startAngle,
                                  p.intervalAngle, p.spaceWidth}),
            (std::vector<int32_t>{3000, 2500, 4000, 100, -200, 7000, 1500, 45000, 12000, 2500}));
  EXPECT_EQ((std::vector<int>{p.style, p.styleFlags, p.kerning, p.ttKerning}),
            (std::vector<int>{0, 0, 2, 1}));
  // The blocks are packed: their fields are compared as values.
  const ParamBold bold = text.boldParam();
  EXPECT_EQ((std::vector<int>{bold.state(), bold.lineCount, bold.interval, bold.method, bold.spiralAdjust,
                              bold.spiralWidth, bold.spiralPeriod}),
            (std::vector<int>{0, 4, 120, 0, 1, 600, 450}));
  EXPECT_EQ(text.hatchParam().state(), 0);
  EXPECT_EQ(static_cast<int>(text.hatchParam().interval), 800);
  EXPECT_FALSE(text.showsPoints());
  EXPECT_TRUE(text.sourceStrokes().empty());
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(text.fontSet(slot), nullptr);
}

TEST_F(MdlKxFontTest, FixedPitchPlacesEveryCellAtTheSpacingAndScalesFontUnits) {
  struct Case {
    int32_t tilt;
    std::vector<PointTuple> first;
    PointTuple secondStart;
  };
  const std::vector<Case> cases{
      {0, {{996, 2002, 0}, {5096, 10182, 0}, {9196, 2002, 0}}, {10996, 2002, 0}},
      // Turned a quarter: (dx, dy) becomes (-dy, dx) and the pen runs up.
      {90000, {{998, 1996, 0}, {-7182, 6096, 0}, {998, 10196, 0}}, {998, 11996, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tilt);
    ParamFont param = Param(u"AA");
    param.tilt = c.tilt;
    const auto text = Make(param);
    ASSERT_EQ(text->sourceStrokes().size(), 2u);
    EXPECT_EQ(AsTuples(text->sourceStrokes()[0]), c.first);
    EXPECT_EQ(AsTuple(text->sourceStrokes()[1].front()), c.secondStart);
    EXPECT_EQ(text->markingStrokes(), text->sourceStrokes());
    // One pitch, then the last cell's width.
    EXPECT_EQ(text->totalLength(), 10000 + kSize);
  }
}

TEST_F(MdlKxFontTest, JustifiedTextSpansTheSpacingWhateverTheCount) {
  ParamFont param = Param(u"AAA", TextStyle::Justify);
  param.spacing = 30000;
  const auto three = Make(param);
  // Step round((30000 - 8192) / 2) = 10904; the last cell ends at x + 30000.
  EXPECT_EQ(StrokeStartsX(*three), (std::vector<int32_t>{996, 11900, 22804}));
  EXPECT_EQ(three->totalLength(), 30000);
  param.text = u"A";
  const auto one = Make(param);
  EXPECT_EQ(StrokeStartsX(*one), (std::vector<int32_t>{996}));
  EXPECT_EQ(one->totalLength(), 30000);
}

TEST_F(MdlKxFontTest, ProportionalAdvanceFollowsGlyphWidthsAndTheKerningLevel) {
  struct Case {
    std::u16string text;
    uint8_t kerning;
    std::vector<int32_t> startsX;
  };
  // A glyph's left edge sits on the pen. 'B' is 200 units wide: widened to
  // 204 (level 1) or 512 (level 2) about its middle, it moves right and
  // advances further. The blank advances by the space width only at level 0.
  const std::vector<Case> cases{
      {u" A", 0, {1000 + 3333}},       {u" A", 1, {1000 + 2040}},       {u" A", 2, {1000 + 5120}},
      {u"BA", 0, {1000, 1000 + 2000}}, {u"BA", 1, {1020, 1000 + 2040}}, {u"BA", 2, {2560, 1000 + 5120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kerning));
    ParamFont param = Param(c.text, TextStyle::Proportional);
    param.spacing = 0;
    param.spaceWidth = 3333;
    param.kerning = c.kerning;
    const auto text = Make(param);
    EXPECT_EQ(StrokeStartsX(*text), c.startsX);
    EXPECT_EQ(text->totalLength(), c.startsX.back() - 1000 + 8200);  // 'A' is 820 units wide
  }
}

TEST_F(MdlKxFontTest, WesternCharacterAbove127FindsItsGlyphInFixedAndProportionalStyles) {
  // é (0xE9 in code page 1252) is stored under 0xF0E9. Proportional text
  // widens its 100 units to 512: the left edge moves 206 units left.
  const std::vector<std::pair<TextStyle, PointTuple>> cases{{TextStyle::Straight, {1976, 2952, 0}},
                                                            {TextStyle::Proportional, {3060, 2952, 0}}};
  for (const auto& [style, start] : cases) {
    const auto text = Make(Param(u"\u00E9", style));
    ASSERT_EQ(text->sourceStrokes().size(), 1u);
    EXPECT_EQ(AsTuple(text->sourceStrokes()[0].front()), start);
  }
}

TEST_F(MdlKxFontTest, MissingGlyphEndsTheLayoutAndKeepsTheFormerTotalLength) {
  const auto text = Make(Param(u"A"));
  ASSERT_EQ(text->totalLength(), kSize);
  EXPECT_EQ(text->setFontParam(Param(u"AAZA")), ModelResult::Ok);
  EXPECT_EQ(StrokeStartsX(*text), (std::vector<int32_t>{996, 10996}));
  EXPECT_EQ(text->totalLength(), kSize);
}

TEST_F(MdlKxFontTest, EmptyTextIsThePointOfItsPositionAndIsHitThroughItsFrame) {
  const std::vector<std::pair<TextStyle, int32_t>> lengths{
      {TextStyle::Straight, 0}, {TextStyle::Proportional, 0}, {TextStyle::Justify, 10000}};
  for (const auto& [style, length] : lengths) {
    const auto text = Make(Param(u"", style));
    EXPECT_TRUE(text->sourceStrokes().empty());
    EXPECT_EQ(text->boundingBox(), (BoundingBox{1000, 2000, 1000, 2000}));
    EXPECT_EQ(text->totalLength(), length);
  }
  // With totalLength 0 the frame is the left side of the cell, (x, y) up to
  // (x, y + height).
  const auto text = Make(Param(u""));
  EXPECT_TRUE(text->hitTest({1000, 2000 + 4000, 0}, 100));
  EXPECT_TRUE(text->hitTest({1050, 2000 + kSize, 0}, 100));
  EXPECT_FALSE(text->hitTest({1000 + 3000, 2000 + 4000, 0}, 100));
  EXPECT_TRUE(text->hitTestRect({1010, 2000 + kSize / 2 + 10, 0}, {990, 2000 + kSize / 2 - 10, 0}));
  EXPECT_FALSE(text->hitTestRect({990, 2000, 0}, {990, 9000, 0}));  // no width
  EXPECT_FALSE(text->hitTestRect({1100, 2000, 0}, {1200, 9000, 0}));
}

TEST_F(MdlKxFontTest, TextWithoutFontSetsHasNoStrokesAndIsHitThroughItsFrame) {
  MdlKxFont text(&settings);
  EXPECT_EQ(text.setFontParam(Param(u"AB")), ModelResult::Ok);
  EXPECT_TRUE(text.sourceStrokes().empty());
  EXPECT_TRUE(text.markingStrokes().empty());
  EXPECT_TRUE(text.hitTest({1000, 2000 + kSize / 2, 0}, 100));
  EXPECT_TRUE(text.hitTestRect({900, 6000, 0}, {1100, 6200, 0}));  // around the frame's (x, y + h/2)
  // Strokes arrive with the set, and then only they are hit, not the frame.
  EXPECT_EQ(text.setMarkerFont(&western), ModelResult::Ok);
  EXPECT_EQ(text.sourceStrokes().size(), 2u);
  EXPECT_FALSE(text.hitTest({1000, 8000, 0}, 100));
  EXPECT_TRUE(text.hitTest({5096, 10182, 0}, 100));
}

TEST_F(MdlKxFontTest, ArcStylesRunFromTheStartAngleClockwiseOutsideAndCounterClockwiseInside) {
  struct Case {
    TextStyle style;
    int32_t startAngle;
    PointTuple firstTop;
    PointTuple secondTop;
  };
  // The top of 'A' is 8182 µm above its foot on the circle of radius 20000.
  // Outside: the first character stands upright at 90°, the second at 60°
  // turned 30° clockwise. Inside: hanging at -90° with its top toward the
  // centre, the second at -60°.
  const std::vector<Case> cases{
      {TextStyle::ArcOutside, 90000, {0, 28182, 0}, {14091, 24407, 0}},
      {TextStyle::ArcInside, -90000, {0, -11818, 0}, {5909, -10235, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    const auto text = Make(ArcParam(u"AA", c.style, c.startAngle));
    ASSERT_EQ(text->sourceStrokes().size(), 2u);
    EXPECT_EQ(AsTuple(text->sourceStrokes()[0][1]), c.firstTop);
    EXPECT_EQ(AsTuple(text->sourceStrokes()[1][1]), c.secondTop);
    EXPECT_EQ(text->totalLength(), 0);  // arcs leave it alone
  }
}

TEST_F(MdlKxFontTest, ProportionalArcStepsByHalfTheWidthsOfBothNeighbours) {
  // 'A' advances 8200 µm, 'B' (widened to 512 units) 5120 µm; on a radius
  // of 20000 their half angles are 11745 and 7333 thousandths of a degree.
  const auto outside = Make(ArcParam(u"AB", TextStyle::ArcOutsideProportional, 90000));
  EXPECT_EQ(outside->angleAdvance(1), -(11745 + 7333 + 30000));
  EXPECT_EQ(outside->angleAdvance(2), 0);
  EXPECT_EQ(outside->angleAdvance(0), 0);
  const auto inside = Make(ArcParam(u"AB", TextStyle::ArcInsideProportional, 90000));
  EXPECT_EQ(inside->angleAdvance(1), 11745 + 7333 + 30000);
  const auto fixed = Make(ArcParam(u"AB", TextStyle::ArcOutside, 90000));
  EXPECT_EQ(fixed->angleAdvance(1), -30000);
  // 'A' is centred on the pen: its top is straight above the start point.
  EXPECT_EQ(AsTuple(outside->sourceStrokes()[0][1]), (PointTuple{0, 28182, 0}));
}

TEST_F(MdlKxFontTest, ScaleChangesSizesAndSpacingButNotRadiusOrAngles) {
  struct Case {
    TextStyle style;
    std::u16string text;
    int32_t height, width, spacing;
  };
  // height 5001 · 1.5 truncates to 7501; width rounds to 7502.
  const std::vector<Case> cases{
      {TextStyle::ArcOutside, u"AB", 7501, 7502, 15000},
      {TextStyle::Straight, u"A", 7501, 7502, 10000},  // one character: spacing stays
      {TextStyle::Justify, u"AB", 7501, 5001, 15000},  // justified: width stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    ParamFont param = ArcParam(c.text, c.style, 90000);
    param.height = 5001;
    param.width = 5001;
    const auto text = Make(param);
    EXPECT_EQ(text->scale(150), ModelResult::Ok);
    const ParamFont& p = text->fontParam();
    EXPECT_EQ((std::vector<int32_t>{p.height, p.width, p.spacing, p.radius, p.startAngle, p.intervalAngle}),
              (std::vector<int32_t>{c.height, c.width, c.spacing, 20000, 90000, 30000}));
  }
}

TEST_F(MdlKxFontTest, MoveShiftsTheStrokesAndRefusesToLeaveTheArea) {
  const auto text = Make(Param(u"A"));
  EXPECT_EQ(text->move(500, -700), ModelResult::Ok);
  EXPECT_EQ(AsTuples(text->sourceStrokes()[0]),
            (std::vector<PointTuple>{{1496, 1302, 0}, {5596, 9482, 0}, {9696, 1302, 0}}));
  const StrokeList before = text->sourceStrokes();
  const ParamFont kept = text->fontParam();
  EXPECT_EQ(text->move(999000, 0), ModelResult::BadParam);
  EXPECT_EQ(text->fontParam(), kept);
  EXPECT_EQ(text->sourceStrokes(), before);
}

TEST_F(MdlKxFontTest, BadSizesAndPositionsAreRefusedUnchanged) {
  const auto text = Make(Param(u"A"));
  const StrokeList before = text->sourceStrokes();
  std::vector<ParamFont> refused(5, Param(u"AA"));
  refused[0].height = 0;
  refused[1].width = 0;
  refused[2].height = -5;
  refused[3].x = 1000001;
  refused[4].y = -1000001;
  for (const ParamFont& param : refused) {
    EXPECT_EQ(text->setFontParam(param), ModelResult::BadParam);
    EXPECT_EQ(text->fontParam(), Param(u"A"));
    EXPECT_EQ(text->sourceStrokes(), before);
  }
  // On the border the position is inside; the glyph beyond it is out of area
  // but kept, for the command to decide.
  ParamFont border = Param(u"A");
  border.x = 1000000;
  EXPECT_EQ(text->setFontParam(border), ModelResult::OutOfArea);
  EXPECT_EQ(text->fontParam().x, 1000000);
  EXPECT_EQ(text->sourceStrokes().size(), 1u);
}

TEST_F(MdlKxFontTest, RotateTurnsTheLineOrTheStartAngleNormalised) {
  ParamFont straight = Param(u"A");
  straight.tilt = 170000;
  const auto line = Make(straight);
  EXPECT_EQ(line->rotate(20000), ModelResult::Ok);
  EXPECT_EQ(line->fontParam().tilt, -170000);
  const auto arc = Make(ArcParam(u"A", TextStyle::ArcInside, 90000));
  EXPECT_EQ(arc->rotate(100000), ModelResult::Ok);
  EXPECT_EQ(arc->fontParam().startAngle, -170000);
  EXPECT_EQ(arc->fontParam().tilt, 0);
}

TEST_F(MdlKxFontTest, FontSetsGoToTheSlotOfTheirKindAndTextsUseTheSlotOfTheirCharset) {
  // Every set holds an 'A' of its own shape, so the strokes tell which set drew.
  KxFont japanese = MakeFontSet(0, {{CodeIn(0, u'A'), StrokePoints({{{102, 205}, {102, 300}}})}});
  KxFont chinese = MakeFontSet(2, {{CodeIn(2, u'A'), StrokePoints({{{102, 205}, {102, 400}}})}});
  MdlKxFont text(&settings);
  EXPECT_EQ(text.setMarkerFont(&japanese), ModelResult::Ok);
  EXPECT_EQ(text.setMarkerFont(&chinese), ModelResult::Ok);
  EXPECT_EQ(text.setMarkerFont(&western), ModelResult::Ok);
  EXPECT_EQ(text.fontSet(0), &japanese);
  EXPECT_EQ(text.fontSet(1), &western);
  EXPECT_EQ(text.fontSet(2), &chinese);
  const std::vector<std::pair<int, int32_t>> charsets{{0, 2952},  {1, 10182}, {2, 3952},
                                                      {3, 10182}, {4, 2952},  {200, 2952}};
  for (const auto& [charset, topY] : charsets) {
    SCOPED_TRACE(charset);
    ParamFont param = Param(u"A");
    param.charset = static_cast<uint8_t>(charset);
    EXPECT_EQ(text.setFontParam(param), ModelResult::Ok);
    ASSERT_EQ(text.sourceStrokes().size(), 1u);
    EXPECT_EQ(text.sourceStrokes()[0][1].y, topY);
  }
  // Kinds 3 and above take the Western and Japanese slots.
  KxFont western3 = MakeFontSet(3, {});
  KxFont other = MakeFontSet(9, {});
  text.setMarkerFont(&western3);
  text.setMarkerFont(&other);
  EXPECT_EQ(text.fontSet(1), &western3);
  EXPECT_EQ(text.fontSet(0), &other);
}

TEST_F(MdlKxFontTest, SettingAFontSetRelaysOutTheTextsOfAGroup) {
  MdlGroup group(&settings);
  auto owned = std::make_unique<MdlKxFont>(&settings);
  MdlKxFont* text = owned.get();
  text->setFontParam(Param(u"AA"));
  group.addChild(std::move(owned));
  EXPECT_TRUE(text->sourceStrokes().empty());
  EXPECT_EQ(group.setMarkerFont(&western), ModelResult::Ok);
  EXPECT_EQ(text->sourceStrokes().size(), 2u);
}

TEST_F(MdlKxFontTest, CloneKeepsParametersSettingsBlocksAndFontSets) {
  auto text = Make(Param(u"AB", TextStyle::Proportional));
  text->setName(u"Serial");
  ParamBold bold = text->boldParam();
  bold.lineCount = 5;
  text->setBoldParam(bold);
  const std::unique_ptr<Model> copy = text->clone();
  const auto* clone = dynamic_cast<const MdlKxFont*>(copy.get());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->name(), u"Serial");
  EXPECT_EQ(clone->fontParam(), text->fontParam());
  EXPECT_EQ(clone->boldParam(), text->boldParam());
  EXPECT_EQ(clone->hatchParam(), text->hatchParam());
  EXPECT_EQ(clone->fontSet(1), &western);
  EXPECT_EQ(clone->sourceStrokes(), text->sourceStrokes());
  EXPECT_EQ(clone->totalLength(), text->totalLength());
  EXPECT_EQ(clone->parent(), nullptr);
}

TEST_F(MdlKxFontTest, BoldMarkingComesFromTheGeneratorAndItsFailureIsReported) {
  ScopedBoldGenerator generator(settings);
  const auto text = Make(Param(u"A"));
  EXPECT_EQ(text->setBoldParam(BoldWithState(1)), ModelResult::Ok);
  EXPECT_EQ(generator->calls, 1);
  EXPECT_EQ(text->markingStrokes().size(), 2u);  // the source plus the generator's copy
  EXPECT_FALSE(generator->lastFigure);
  generator->fail = true;
  EXPECT_EQ(text->setFontParam(Param(u"AA")), ModelResult::BoldFailed);
  EXPECT_EQ(text->setBoldParam(BoldWithState(0)), ModelResult::Ok);
  EXPECT_EQ(text->markingStrokes(), text->sourceStrokes());
}

TEST_F(MdlKxFontTest, StraightHandlesFollowTheTextLineAndArcsShowNone) {
  const auto line = Make(Param(u"AA"));
  ASSERT_TRUE(line->updateHandles());
  const int32_t end = 1000 + 10000 + kSize;
  EXPECT_EQ(AsTuple(VecPoint{line->handles()[2].x, line->handles()[2].y, 0}),
            (PointTuple{1000, 2000 + kSize, 0}));
  EXPECT_EQ(AsTuple(VecPoint{line->handles()[6].x, line->handles()[6].y, 0}), (PointTuple{end, 2000, 0}));
  EXPECT_EQ(line->handleVisibility(), (HandleVisibility{true, true, true, true, true, true, true, true}));
  EXPECT_EQ(line->handleAt({end, 2000 + kSize, 0}, 10), 4);

  const auto arc = Make(ArcParam(u"AA", TextStyle::ArcOutside, 90000));
  EXPECT_EQ(arc->handleVisibility(), HandleVisibility{});
  ASSERT_TRUE(arc->updateHandles());
  EXPECT_EQ(arc->handleAt({arc->handles()[0].x, arc->handles()[0].y, 0}, 10), -1);
  const BoundingBox box = *arc->boundingBox();
  EXPECT_EQ(arc->handles()[0].x, box.minX);
  EXPECT_EQ(arc->handles()[4].y, box.maxY);
}

TEST_F(MdlKxFontTest, ArcWithoutStrokesFramesItsFirstCellOnTheCircle) {
  MdlKxFont text(&settings);  // no font sets: no strokes
  ParamFont param = ArcParam(u"A", TextStyle::ArcOutside, 0);
  text.setFontParam(param);
  ASSERT_TRUE(text.updateHandles());
  // Corner (20000, 0), turned -90°: the cell's height runs along +x, its
  // width along -y.
  const HandleArray& h = text.handles();
  EXPECT_EQ((std::vector<int32_t>{h[0].x, h[0].y, h[2].x, h[2].y, h[6].x, h[6].y}),
            (std::vector<int32_t>{20000, 0, 20000 + kSize, 0, 20000, -kSize}));
  EXPECT_TRUE(text.hitTest({20000 + kSize / 2, 0, 0}, 50));
}

TEST_F(MdlKxFontTest, FrameOutlineRunsRoundTheTextLineWithMidpointsAndPlacesTheHandles) {
  ParamFont param = Param(u"AA");
  param.tilt = 90000;
  const auto text = Make(param);
  StrokeList strokes{Line{{1, 1, 0}, {2, 2, 0}}};
  text->buildFrameOutline(strokes);
  ASSERT_EQ(strokes.size(), 2u);
  // Height 8192 to the left (-x), length 18192 up (+y).
  EXPECT_EQ(AsTuples(strokes[1]), (std::vector<PointTuple>{{1000, 2000, 0},
                                                           {-3096, 2000, 0},
                                                           {-7192, 2000, 0},
                                                           {-7192, 11096, 0},
                                                           {-7192, 20192, 0},
                                                           {-3096, 20192, 0},
                                                           {1000, 20192, 0},
                                                           {1000, 11096, 0},
                                                           {1000, 2000, 0}}));
  EXPECT_EQ(text->handles()[4].x, -7192);
  EXPECT_EQ(text->handles()[4].y, 20192);
}

}  // namespace
}  // namespace quillet
