// The property panel's rules: list lines, point attributes, the text panes
// a style enables, and the bold and hatch records built from the controls.
#include "editor/shell/panel_rules.h"

#include <gtest/gtest.h>

#include <cstring>

#include "editor/model/mdl_group.h"
#include "editor/model/mdl_kx_font.h"
#include "editor/model/mdl_lines.h"
#include "editor/model/mdl_rect.h"
#include "editor/model/mdl_tt_font.h"
#include "editor/texts/resource_data.h"
#include "tests/editor/model/model_fixture.h"

namespace quillet {
namespace {

// The panel's functions turn model objects and control states into texts, choices and packed
// records, and most are called here without any shared state. Bold and hatch records are built
// from two inputs, the controls and the record shown before, because some bits have no control and
// must survive an edit. This helper copies a record's raw memory with an explicit length, so zero
// bytes count in the comparison. Comparing whole records this way fixes field order, width and
// byte order together.
std::string Bytes(const void* data, std::size_t size) {
  return std::string(static_cast<const char*>(data), size);
}

// The kind is padded to 12 columns, so the brackets line up in the list: "Rectangle" gets three
// blanks and "TrueTypeFont" none. No language is set here, so the expected words rely on the
// catalogue being in English.
TEST(PanelRules, ListLinesNameTheKindPaddedAndTheNameOrUnnamed) {
  const ModelSettings settings = testing::DefaultModelSettings();
  MdlRect rect(&settings);
  MdlGroup group(&settings);
  group.setName(u"Logo");
  MdlKxFont text(&settings);
  text.setName(u"Serial");
  EXPECT_EQ(ObjectListLine(rect), u"Rectangle   [Unnamed Object]");
  EXPECT_EQ(ObjectListLine(group), u"Group       [Logo]");
  EXPECT_EQ(ObjectListLine(text), u"MarkerFont  [Serial]");
  EXPECT_EQ(PanelKindOf(group), PanelKind::Group);
  EXPECT_EQ(PanelKindOf(text), PanelKind::MarkerText);
  MdlTtFont trueType(&settings);
  trueType.setName(u"Brand");
  EXPECT_EQ(ObjectListLine(trueType), u"TrueTypeFont[Brand]");
  EXPECT_EQ(PanelKindOf(trueType), PanelKind::TrueTypeText);
}

// requested is the face the object names, and used is the one that stands in for it. missing
// refers to the requested face alone, even when the substitute is in the list.
struct FaceCase {
  const char* what;
  std::u16string requested;
  std::u16string used;
  int index;
  bool missing;
};

TEST(PanelRules, TheFaceComboShowsTheOwnFaceElseTheSubstituteElseTheFirst) {
  const std::vector<std::u16string> families{u"DejaVu Sans", u"IPAGothic", u"WenQuanYi Micro Hei"};
  // The requested name is looked up first, without regard to case, then the used one, and index 0
  // is the last resort. An empty request is not a missing face: it selects the used face at index
  // 1 without the flag.
  const FaceCase cases[] = {
      {"listed", u"IPAGothic", u"IPAGothic", 1, false},
      {"listed, other case", u"ipagothic", u"IPAGothic", 1, false},
      {"missing, substitute listed", u"Gone Face", u"WenQuanYi Micro Hei", 2, true},
      {"missing, substitute unlisted", u"Gone Face", u"Other", 0, true},
      {"no name: the engine's default", u"", u"IPAGothic", 1, false},
  };
  for (const FaceCase& c : cases) {
    const ListedFace face = ChooseListedFace(families, c.requested, c.used);
    EXPECT_EQ(face.index, c.index) << c.what;
    EXPECT_EQ(face.missing, c.missing) << c.what;
  }
  // With no families at all there is no first entry to fall back on, so the index is -1 and must
  // not be used to select an item.
  EXPECT_EQ(ChooseListedFace({}, u"IPAGothic", u"IPAGothic").index, -1);
}

TEST(PanelRules, EndPointsOfferPropertiesInteriorPointsSegmentKinds) {
  EXPECT_EQ(PointAttributeChoices(true, false),
            (std::vector<TextId>{TextId::PointTypeProperty0, TextId::PointTypeProperty1}));
  EXPECT_EQ(PointAttributeChoices(true, true).size(), 4u);
  EXPECT_EQ(PointAttributeChoices(false, false),
            (std::vector<TextId>{TextId::PointTypeStraight, TextId::PointTypeSpline}));
  // The same number reads differently by place: 1 is a property at an end point and a spline
  // inside. Inside there are just two segment kinds, so 3 falls back to its property text.
  EXPECT_EQ(PointAttributeText(1, true), TextId::PointTypeProperty1);
  EXPECT_EQ(PointAttributeText(1, false), TextId::PointTypeSpline);
  EXPECT_EQ(PointAttributeText(3, false), TextId::PointTypeProperty3);
}

TEST(PanelRules, CoordinatesShowAsMillimetresWithThreeDecimals) {
  EXPECT_EQ(MillimetreText(0), u"0.000");
  // The whole part is 0 here, so the sign has to be put in separately or it would be lost.
  EXPECT_EQ(MillimetreText(-1), u"-0.001");
  EXPECT_EQ(MillimetreText(1234567), u"1234.567");
  EXPECT_EQ(MillimetreText(INT32_MIN), u"-2147483.648");
}

struct PaneCase {
  uint8_t style;
  uint8_t kerning;
  bool straight;
  TextId spacingLabel;
  bool kerningEnabled;
  bool spaceWidthEnabled;
};

class MarkerTextPaneCase : public ::testing::TestWithParam<PaneCase> {};

TEST_P(MarkerTextPaneCase, StyleAndKerningChooseThePanes) {
  const PaneCase& c = GetParam();
  const TextPaneRules rules = MarkerTextPanes(c.style, c.kerning);
  EXPECT_EQ(rules.straight, c.straight);
  EXPECT_EQ(rules.spacingLabel, c.spacingLabel);
  EXPECT_EQ(rules.kerningEnabled, c.kerningEnabled);
  EXPECT_EQ(rules.spaceWidthEnabled, c.spaceWidthEnabled);
}

// Styles 0 to 2 are straight and 3 to 6 are not. Styles 1, 5 and 6 enable kerning, and the space
// width is open only when the kerning value is also 0. Style 2 alone changes the spacing label to
// the overall width.
INSTANTIATE_TEST_SUITE_P(
    Styles, MarkerTextPaneCase,
    ::testing::Values(PaneCase{0, 0, true, TextId::TextIntervalLabel, false, false},
                      PaneCase{1, 0, true, TextId::TextIntervalLabel, true, true},  // proportional, level 1
                      PaneCase{1, 1, true, TextId::TextIntervalLabel, true, false},
                      PaneCase{2, 0, true, TextId::TextAllWidthLabel, false, false},
                      PaneCase{3, 0, false, TextId::TextIntervalLabel, false, false},
                      PaneCase{4, 2, false, TextId::TextIntervalLabel, false, false},
                      PaneCase{5, 0, false, TextId::TextIntervalLabel, true, true},
                      PaneCase{6, 2, false, TextId::TextIntervalLabel, true, false}));

TEST(PanelRules, BoldRecordIsTheElevenBytesOfTheControls) {
  BoldControls controls;
  controls.state = 1;
  controls.method = 0;
  controls.lineCount = 3;
  controls.interval = 150;
  controls.optimise = 2;
  controls.spiralWidth = 800;
  controls.spiralPeriod = 300;
  controls.spiralAdjust = 1;
  const ParamBold bold = BoldRecord(controls, ParamBold{});
  // The first byte joins two controls: optimise 2 gives 0x20 and state 1 gives 0x01. Wider numbers
  // are stored low byte first, so 800, which is 0x0320, appears as 0x20, 0x03, and 300 as 0x2C,
  // 0x01.
  const char expected[11] = {0x21, 3, 0, static_cast<char>(150), 0, 0, 1, 0x20, 0x03, 0x2C, 0x01};
  EXPECT_EQ(Bytes(&bold, sizeof bold), Bytes(expected, sizeof expected));
}

TEST(PanelRules, BoldRecordKeepsTheJunctionBitAndValuesThePaneDoesNotOffer) {
  ParamBold shown;
  shown.flags = 0x04 | 0x10 | 0x01;  // junction handling, source-only reordering, on
  shown.method = 1;
  BoldControls controls = BoldControlsOf(shown);
  // With -1 the reordering bits are taken from the shown record, so 0x10 survives. State 0 clears
  // just the lowest bit, which leaves 0x04 | 0x10.
  controls.optimise = -1;  // mode 1 has no item
  controls.state = 0;
  const ParamBold bold = BoldRecord(controls, shown);
  EXPECT_EQ(bold.flags, 0x04 | 0x10);
  EXPECT_EQ(bold.method, 1);
}

TEST(PanelRules, GrayedStateTravelsAsMixed) {
  BoldControls controls;
  // Mixed must survive the trip into the record and back, or an edit to several differing objects
  // would settle them all on one state.
  controls.state = kBoldMixed;
  EXPECT_EQ(BoldRecord(controls, ParamBold{}).state(), kBoldMixed);
  EXPECT_FALSE(BoldDetailsEnabled(kBoldMixed));
  EXPECT_TRUE(BoldDetailsEnabled(1));
}

TEST(PanelRules, HatchRecordClearsFillOnlyWhenOffAndWritesReservedAsZero) {
  ParamHatch shown;
  shown.reserved = 77;
  HatchControls controls{true, true, 5, -250, 400};
  ParamHatch hatch = HatchRecord(controls, shown);
  // The 5 sits in the upper half of the first byte as 0x50. Then -250 follows as 0xFF06, low byte
  // first, then two reserved bytes that are zero despite the 77 in the shown record, then 400 as
  // 0x0190.
  const char expected[7] = {0x59, 0x06, static_cast<char>(0xFF), 0, 0, static_cast<char>(0x90), 0x01};
  EXPECT_EQ(Bytes(&hatch, sizeof hatch), Bytes(expected, sizeof expected));
  // Turning hatching off also drops the second switch, although it is still true in the controls:
  // 0x59 becomes 0x50, and the upper half keeps its 5.
  controls.on = false;
  hatch = HatchRecord(controls, shown);
  EXPECT_EQ(hatch.flags, 0x50);
  EXPECT_FALSE(hatch.hatchingOnly());
}

}  // namespace
}  // namespace quillet
