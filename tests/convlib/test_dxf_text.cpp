// TEXT and MTEXT drawn with the caller's stroke fonts: characters looked up
// by their double-byte codes, placed in cells by the justification or the
// attachment point, turned and mirrored; and the warnings of missing styles,
// fonts and characters.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/convlib/dxf_fixture.h"
#include "tests/convlib/stroke_font_fixture.h"

namespace farrow::testing {
namespace {

using Points = std::vector<TMcVect>;

// The values are Shift-JIS codes, so the fonts built from them match drawings converted under the
// Japanese rule; the Chinese rule turns the same letter A into 0xA3C1.
constexpr uint16_t kA = 0x8260, kB = 0x8261;  // full-width Ａ, Ｂ

// One entry of the STYLE table. The defaults describe a plain horizontal style that neither widens
// nor mirrors, so a test sets just the field it is about. In flags (group 70) the tests use 4 for
// vertical text; in generationFlags (group 71) they use 2 for backward.
struct Style {
  std::string name = "STANDARD";
  double widthFactor = 1;
  int flags = 0;
  int generationFlags = 0;
};

// Builds the whole table, from its TABLE head to ENDTAB, with one STYLE record for each entry. An
// empty list still gives a well-formed table that defines nothing.
std::string StyleTable(const std::vector<Style>& styles) {
  std::string text = Groups({{0, "TABLE"}, {2, "STYLE"}, {70, std::to_string(styles.size())}});
  for (const Style& s : styles) {
    text += Groups({{0, "STYLE"},
                    {2, s.name},
                    {70, std::to_string(s.flags)},
                    {40, "0"},
                    {41, Num(s.widthFactor)},
                    {50, "0"},
                    {71, std::to_string(s.generationFlags)},
                    {42, "2.5"},
                    {3, "txt"},
                    {4, ""}});
  }
  return text + Groups({{0, "ENDTAB"}});
}

// A TEXT of height 10 at (x, y) in style STANDARD, with further groups.
std::string Text(const std::string& value, double x = 0, double y = 0,
                 const std::vector<std::pair<int, std::string>>& more = {}) {
  std::string text =
      Groups({{0, "TEXT"}, {8, "0"}, {10, Num(x)}, {20, Num(y)}, {30, "0"}, {40, "10"}, {1, value}});
  // The further groups follow the value in the caller's order. No group 7 is written by default,
  // so such a text relies on the reader falling back to STANDARD.
  for (const auto& [code, group] : more) text += Groups({{code, group}});
  return text;
}

// An MTEXT of height 10 at (x, y), 100 wide, running along X.
std::string MText(const std::string& value, double x = 0, double y = 0,
                  const std::vector<std::pair<int, std::string>>& more = {}) {
  std::string text = Groups({{0, "MTEXT"}, {8, "0"}, {10, Num(x)}, {20, Num(y)}, {30, "0"}, {40, "10"}});
  // A reference width (41) or a direction (11) given by the caller replaces the default instead of
  // standing beside it, so no group occurs twice. The default direction brings its own 21, so a
  // caller who passes 11 has to pass 21 as well.
  bool width = false, axis = false;
  for (const auto& [code, group] : more) {
    width = width || code == 41;
    axis = axis || code == 11;
  }
  if (!width) text += Groups({{41, "100"}});
  if (!axis) text += Groups({{11, "1"}, {21, "0"}});
  for (const auto& [code, group] : more) text += Groups({{code, group}});
  // The text value comes last, after the attachment, style and width groups. Tests that need a
  // group to be absent build the entity by hand, because this helper would fill it in.
  return text + Groups({{1, value}});
}

// The strokes of Rising and Falling glyphs in a cell at (x, y) of size
// w × h, in counts.
Points RisingAt(double x, double y, double w = 10, double h = 10) {
  // One drawing unit is 100 counts, so RisingAt(20, 12.5) runs from the lower-left corner (2000,
  // 1250) to the cell's centre (2500, 1750). The counts are 16-bit, which keeps usable positions
  // below about 327 units.
  return {P(static_cast<int16_t>(x * 100), static_cast<int16_t>(y * 100), kFirst),
          P(static_cast<int16_t>((x + w / 2) * 100), static_cast<int16_t>((y + h / 2) * 100), kLast)};
}
// The mirror image of RisingAt: from the lower-right corner to the centre. Since the two strokes
// differ, an expected output shows which character was drawn as well as where.
Points FallingAt(double x, double y, double w = 10, double h = 10) {
  return {P(static_cast<int16_t>((x + w) * 100), static_cast<int16_t>(y * 100), kFirst),
          P(static_cast<int16_t>((x + w / 2) * 100), static_cast<int16_t>((y + h / 2) * 100), kLast)};
}
// Keeps the order of the parts, and the comparisons are exact, so the tests also fix the order in
// which characters are drawn.
Points Joined(std::initializer_list<Points> parts) {
  Points all;
  for (const Points& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class DxfTextTest : public DxfTest {
 protected:
  void SetUp() override {
    DxfTest::SetUp();
    // The font holds just two characters. Any other visible letter, such as the C in a later test,
    // therefore counts as missing.
    font_ = WriteStrokeFont(folder_.path(), "marker.fon", {Rising(kA), Falling(kB)});
  }

  // Converts with the given stroke fonts (empty: none configured) under
  // the Japanese rule, or the Chinese one.
  int32_t ConvertWithFonts(const DxfDrawing& drawing, const std::vector<std::filesystem::path>& fonts,
                           bool japanese = true) {
    TMcParam param = DefaultParam(WriteDrawing(drawing.Text()));
    // The order of these three fields is the order in which the fonts are searched. Paths beyond
    // the third are ignored, and fields without a path keep what DefaultParam gave them.
    char* fields[3] = {param.strFontPath, param.jis1FontPath, param.jis2FontPath};
    for (std::size_t i = 0; i < fonts.size() && i < 3; ++i) std::strncpy(fields[i], fonts[i].c_str(), 259);
    param.fontLocale = japanese ? 1 : 0;
    return Convert(param);
  }
  // The standard style and the font with Ａ rising and Ｂ falling.
  int32_t ConvertWithFont(const std::string& entities, const std::vector<Style>& styles = {Style{}}) {
    return ConvertWithFonts({.tables = StyleTable(styles), .entities = entities}, {font_});
  }

  std::filesystem::path font_;
};

TEST_F(DxfTextTest, LettersAreTheirFullWidthCodesDrawnCellByCell) {
  ASSERT_EQ(ConvertWithFont(Text("AB")), FARROW3_STATUS_OK);
  // At height 10 each cell is 10 wide, so the second letter starts at x = 10.
  EXPECT_EQ(Output(), Joined({RisingAt(0, 0), FallingAt(10, 0)}));
}

TEST_F(DxfTextTest, AGlyphPointWithBothLowBitsSetLosesThem) {
  // The cell's lower-left corner lies at (102, 204) in glyph units, and 410 units make half a
  // cell: 512 - 102 = 410 becomes 500 counts. The points with attribute 3 come out with neither
  // low bit, while the 1 on the last point survives as the closed flag.
  const auto font =
      WriteStrokeFont(folder_.path(), "bits.fon", {Glyph(kA, {{102, 204, 3}, {512, 204, 3}, {512, 614, 1}})});
  ASSERT_EQ(ConvertWithFonts({.tables = StyleTable({Style{}}), .entities = Text("A")}, {font}),
            FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(500, 0, kInner), P(500, 500, kLast | FARROW3_ATTR_CLOSED)}));
}

TEST_F(DxfTextTest, TheStyleIsFoundWhateverTheCaseOfItsName) {
  ASSERT_EQ(ConvertWithFont(Text("A", 0, 0, {{7, "standard"}})), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), RisingAt(0, 0));
}

TEST_F(DxfTextTest, TextOfAStyleNotInTheTableIsLeftOut) {
  const std::string line = Line(0, 0, 10, 0);
  const Points linePoints{P(0, 0, kFirst), P(1000, 0, kLast)};
  // The line comes before the text and has to survive: a missing style costs its own text and
  // leaves a warning, but does not stop the conversion. TEXT and MTEXT are held to the same rule.
  ASSERT_EQ(ConvertWithFont(line + Text("A", 0, 0, {{7, "MISSING"}})), FARROW3_STATUS_DXF_STYLE_MISSING);
  EXPECT_EQ(Output(), linePoints);
  ASSERT_EQ(ConvertWithFont(line + MText("A", 0, 0, {{7, "MISSING"}})), FARROW3_STATUS_DXF_STYLE_MISSING);
  EXPECT_EQ(Output(), linePoints);
  // No STYLE table at all.
  ASSERT_EQ(ConvertWithFonts({.entities = line + Text("A")}, {font_}), FARROW3_STATUS_DXF_STYLE_MISSING);
  EXPECT_EQ(Output(), linePoints);
}

TEST_F(DxfTextTest, WithoutAFontTheRestOfTheDrawingIsConverted) {
  // The line stands between a TEXT and an MTEXT, so the reader has to go on after skipping the
  // first and must also leave out the second.
  const DxfDrawing drawing{.tables = StyleTable({Style{}}),
                           .entities = Text("AB") + Line(0, 0, 10, 0) + MText("A")};
  ASSERT_EQ(ConvertWithFonts(drawing, {}), FARROW3_STATUS_DXF_NO_FONT);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(1000, 0, kLast)}));
}

TEST_F(DxfTextTest, ACharacterNoFontHasIsLeftOutWithAWarning) {
  // The missing C still takes up its cell, so B stays at x = 20 instead of moving up to 10.
  ASSERT_EQ(ConvertWithFont(Text("ACB")), FARROW3_STATUS_DXF_CHARACTER_MISSING);
  EXPECT_EQ(Output(), Joined({RisingAt(0, 0), FallingAt(20, 0)}));
}

TEST_F(DxfTextTest, AFontFileThatCannotBeReadWholeIsLeftOut) {
  // The broken files are all derived from one good font, so each case fails for the single reason
  // its name gives. The cut one lacks just its last byte.
  const std::string good = fontgen::EncodeFon("TEST", {Rising(kA)});
  const std::string cut = good.substr(0, good.size() - 1);
  std::string tooShortRecord = good;
  tooShortRecord[64] = 3;  // a record size below its own head
  struct Case {
    const char* name;
    std::filesystem::path path;
    std::string bytes;  // written unless empty
  };
  // An empty bytes field means that nothing is written: one path stays absent and the other is a
  // folder. The font.txt case holds a perfectly good font and is refused for its extension alone,
  // while the mixed-case extensions show that case does not matter.
  const std::vector<Case> cases{
      {"missing", folder_.path() / "missing.fon", ""},
      {"not .FON", folder_.path() / "font.txt", good},
      {"cut short", folder_.path() / "cut.FON", cut},
      {"record below its head", folder_.path() / "short.Fon", tooShortRecord},
      {"header only in part", folder_.path() / "header.fon", good.substr(0, 40)},
      {"a folder", folder_.path() / "folder.fon", ""},
  };
  std::filesystem::create_directory(folder_.path() / "folder.fon");
  // The second font has Ｂ rising, the first one (when read) Ａ.
  const auto second = WriteStrokeFont(folder_.path(), "second.FON", {Rising(kB)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.bytes.empty()) platform::testing::WriteFileBytes(c.path, c.bytes);
    // A is now in no font that could be read, so a character is missing too, yet the status is
    // that of the unreadable font. The second font is still used: B is drawn in its own cell at x
    // = 10 and the cell before it stays empty.
    ASSERT_EQ(ConvertWithFonts({.tables = StyleTable({Style{}}), .entities = Text("AB")}, {c.path, second}),
              FARROW3_STATUS_DXF_FONT_UNREADABLE);
    EXPECT_EQ(Output(), RisingAt(10, 0));
  }
}

TEST_F(DxfTextTest, TheFirstFontWithACodeWins) {
  // Both fonts have A, with different strokes, so the output tells which one was used. B is in the
  // second font alone, which shows that the search is made for each character and not once for the
  // whole text. An empty path is passed over without a warning.
  const auto first = WriteStrokeFont(folder_.path(), "first.fon", {Falling(kA)});
  const auto second = WriteStrokeFont(folder_.path(), "second.fon", {Rising(kA), Rising(kB)});
  // The first path left empty: the fonts keep their order.
  ASSERT_EQ(ConvertWithFonts({.tables = StyleTable({Style{}}), .entities = Text("AB")}, {"", first, second}),
            FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), Joined({FallingAt(0, 0), RisingAt(10, 0)}));
}

TEST_F(DxfTextTest, JustificationPlacesTheCells) {
  struct Case {
    const char* name;
    int horizontal, vertical;
    double x2, y2;    // second alignment point
    Points expected;  // Ａ, then Ｂ
  };
  // Two cells of 10 make the text 20 wide, and the first point is (0, 0). Plain left text ignores
  // the second point. Bottom lifts the cells by a quarter of the height (10 + 2.5), middle lowers
  // them by 5 and top by 10. Centre starts at 20 - 10 and right at 20 - 20. Aligned shares the
  // distance of 40 between two cells and scales the height with it, to 20. The middle case lies
  // halfway between bottom and top, (12.5 + 0) / 2 = 6.25. Fit shares the x distance of 20 and
  // keeps the height.
  const std::vector<Case> cases{
      {"left on the base line", 0, 0, 20, 10, Joined({RisingAt(0, 0), FallingAt(10, 0)})},
      {"left bottom", 0, 1, 20, 10, Joined({RisingAt(20, 12.5), FallingAt(30, 12.5)})},
      {"left middle", 0, 2, 20, 10, Joined({RisingAt(20, 5), FallingAt(30, 5)})},
      {"left top", 0, 3, 20, 10, Joined({RisingAt(20, 0), FallingAt(30, 0)})},
      {"centre", 1, 0, 20, 10, Joined({RisingAt(10, 10), FallingAt(20, 10)})},
      {"centre top", 1, 3, 20, 10, Joined({RisingAt(10, 0), FallingAt(20, 0)})},
      {"right", 2, 0, 20, 10, Joined({RisingAt(0, 10), FallingAt(10, 10)})},
      {"aligned", 3, 0, 40, 0, Joined({RisingAt(0, 0, 20, 20), FallingAt(20, 0, 20, 20)})},
      {"middle", 4, 0, 20, 10, Joined({RisingAt(10, 6.25), FallingAt(20, 6.25)})},
      {"fit", 5, 0, 20, 10, Joined({RisingAt(0, 0), FallingAt(10, 0)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = Text("AB", 0, 0,
                                  {{72, std::to_string(c.horizontal)},
                                   {73, std::to_string(c.vertical)},
                                   {11, Num(c.x2)},
                                   {21, Num(c.y2)}});
    ASSERT_EQ(ConvertWithFont(text), FARROW3_STATUS_OK);
    EXPECT_EQ(Output(), c.expected);
  }
}

TEST_F(DxfTextTest, AJustificationOutsideTheTableIsASyntaxError) {
  // Horizontal values run from 0 to 5 and vertical ones from 0 to 3; the first three pairs lie
  // just outside. The last two have values in range but combine aligned or fit with a vertical
  // justification, which is refused as well.
  for (const auto& [horizontal, vertical] :
       std::vector<std::pair<int, int>>{{6, 0}, {-1, 0}, {0, 4}, {3, 1}, {5, 3}}) {
    SCOPED_TRACE(std::to_string(horizontal) + "/" + std::to_string(vertical));
    const std::string text = Text(
        "AB", 0, 0, {{72, std::to_string(horizontal)}, {73, std::to_string(vertical)}, {11, "5"}, {21, "0"}});
    EXPECT_EQ(ConvertWithFont(text), FARROW3_STATUS_DXF_SYNTAX);
  }
}

TEST_F(DxfTextTest, AnAlignedTextWithoutRoomIsSkipped) {
  const std::string line = Line(0, 0, 10, 0);
  // Both alignment points are (3, 3), so there is no distance to share between the cells. The text
  // is dropped without a warning and the status stays OK.
  ASSERT_EQ(ConvertWithFont(line + Text("AB", 3, 3, {{72, "3"}, {11, "3"}, {21, "3"}})), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(1000, 0, kLast)}));
}

TEST_F(DxfTextTest, AVerticalStyleStacksTheCellsDownwards) {
  // In a vertical style the cells are centred on the insertion point's x (-5 to 5) and follow each
  // other at 1.25 times the height: the second one lies 12.5 below the first, at -22.5. For the
  // centred text, two characters make 25, so the top is at 12.5 and the first cell's base at 2.5.
  const std::vector<Style> vertical{Style{.flags = 4}};
  // Its vertical justification is not looked at.
  ASSERT_EQ(ConvertWithFont(Text("AB", 0, 0, {{73, "3"}}), vertical), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), Joined({RisingAt(-5, -10), FallingAt(-5, -22.5)}));
  // Centred on the second point: half of 1.25 cells a character above it.
  ASSERT_EQ(ConvertWithFont(Text("AB", 0, 0, {{72, "1"}, {11, "0"}, {21, "0"}}), vertical),
            FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), Joined({RisingAt(-5, 2.5), FallingAt(-5, -10)}));
}

TEST_F(DxfTextTest, TurnsMirrorsAndWidthFactor) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> groups;
    int styleGeneration;
    Points expected;  // Ｂ: lower-right corner to the centre of its cell
  };
  // A quarter turn takes (x, y) to (-y, x), so the corner (1000, 0) goes to (0, 1000). Backward
  // negates x and upside down negates y, both about the insertion point. The flags of the entity
  // and the style cancel each other when both are set, so backward twice reads plainly again. A
  // width factor of 2 doubles x and leaves y alone.
  const std::vector<Case> cases{
      {"plain", {}, 0, {P(1000, 0, kFirst), P(500, 500, kLast)}},
      {"turned a quarter", {{50, "90"}}, 0, {P(0, 1000, kFirst), P(-500, 500, kLast)}},
      {"backward", {{71, "2"}}, 0, {P(-1000, 0, kFirst), P(-500, 500, kLast)}},
      {"upside down", {{71, "4"}}, 0, {P(1000, 0, kFirst), P(500, -500, kLast)}},
      {"backward by the style", {}, 2, {P(-1000, 0, kFirst), P(-500, 500, kLast)}},
      {"backward twice", {{71, "2"}}, 2, {P(1000, 0, kFirst), P(500, 500, kLast)}},
      {"twice as wide", {{41, "2"}}, 0, {P(2000, 0, kFirst), P(1000, 500, kLast)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(ConvertWithFont(Text("B", 0, 0, c.groups), {Style{.generationFlags = c.styleGeneration}}),
              FARROW3_STATUS_OK);
    EXPECT_EQ(Output(), c.expected);
  }
}

TEST_F(DxfTextTest, HalfWidthKatakanaAreTheirFullWidthFormsWithTheirSoundMarks) {
  // ｶﾞ is ガ, ﾊﾟ is パ, ｱ is ア, and a sound mark after a kana that takes
  // none stands alone (゛).
  const auto font = WriteStrokeFont(folder_.path(), "kana.fon",
                                    {Rising(0x834B), Falling(0x8370), Rising(0x8341), Falling(0x814A)});
  // Six bytes become four characters: a mark that joins the kana before it takes no cell of its
  // own, while the last one, which cannot join, does.
  const DxfDrawing drawing{.tables = StyleTable({Style{}}), .entities = Text("\xB6\xDE\xCA\xDF\xB1\xDE")};
  ASSERT_EQ(ConvertWithFonts(drawing, {font}), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), Joined({RisingAt(0, 0), FallingAt(10, 0), RisingAt(20, 0), FallingAt(30, 0)}));
}

TEST_F(DxfTextTest, ABlankLeavesItsCellEmpty) {
  // The font has no glyph for the blank, yet this is no missing character: the status stays OK and
  // the cell is merely skipped, which puts B at x = 20.
  ASSERT_EQ(ConvertWithFont(Text("A B")), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), Joined({RisingAt(0, 0), FallingAt(20, 0)}));
}

TEST_F(DxfTextTest, TheChineseRuleLooksUpGb2312Codes) {
  // A is 0xA3C1, $ 0xA1E7, and a GB2312 character stays as it is.
  const auto font =
      WriteStrokeFont(folder_.path(), "gb.fon", {Rising(0xA3C1), Falling(0xA1E7), Rising(0xB0A1)});
  const DxfDrawing drawing{.tables = StyleTable({Style{}}), .entities = Text("A$\xB0\xA1")};
  ASSERT_EQ(ConvertWithFonts(drawing, {font}, false), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), Joined({RisingAt(0, 0), FallingAt(10, 0), RisingAt(20, 0)}));
  // A control character has no code.
  const DxfDrawing control{.tables = StyleTable({Style{}}), .entities = Text("A\x01")};
  ASSERT_EQ(ConvertWithFonts(control, {font}, false), FARROW3_STATUS_DXF_CHARACTER_MISSING);
}

TEST_F(DxfTextTest, AnMTextWithoutReferenceWidthBreaksOnlyWhereItSays) {
  // The insertion point is the top left, at y = 20, so the first line's cells stand on y = 10 and
  // the second line's on y = 0.
  const Points twoLines = Joined({RisingAt(0, 10), FallingAt(10, 10), RisingAt(0, 0)});
  const std::string zeroWidth = MText("AB\\PA", 0, 20, {{41, "0"}});
  // Built by hand because MText would add a width of 100. A width of zero and no width at all have
  // to give the same lines.
  const std::string noWidth = Groups({{0, "MTEXT"}, {8, "0"}, {10, "0"}, {20, "20"}, {30, "0"}, {40, "10"},
                                      {11, "1"}, {21, "0"}, {1, "AB\\PA"}});
  for (const std::string& text : {zeroWidth, noWidth}) {
    ASSERT_EQ(ConvertWithFont(text), FARROW3_STATUS_OK);
    EXPECT_EQ(Output(), twoLines);
  }
}

TEST_F(DxfTextTest, MTextFormattingCodesAreRemoved) {
  struct Case {
    const char* name;
    std::string text;
    Points expected;
  };
  // The codes are dropped, not carried out: the height code leaves the cells at 10, and the whole
  // stacked fraction disappears with its digits. Even the non-breaking blank takes no cell, so B
  // still follows at x = 10.
  const Points firstLine = Joined({RisingAt(0, 10), FallingAt(10, 10)});
  // A backslash before a letter that is no code, as in the fourth case, leaves the letter itself.
  // A code with an argument runs up to its semicolon, or to the end of the text when there is
  // none, as in the last case.
  const std::vector<Case> cases{
      {"a line break", "A\\PB", Joined({RisingAt(0, 10), FallingAt(0, 0)})},
      {"a font change in braces", "{\\fArial|b0|i0|c0|p34;AB}", firstLine},
      {"codes with and without arguments", "\\H2.5x;\\LA\\l\\O\\o\\C1;\\~B\\S1^2;", firstLine},
      {"an escaped character", "\\A1;\\B", Joined({FallingAt(0, 10)})},
      {"a code cut off at the end", "AB\\W0.8", firstLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(ConvertWithFont(MText(c.text, 0, 20)), FARROW3_STATUS_OK);
    EXPECT_EQ(Output(), c.expected);
  }
}

TEST_F(DxfTextTest, MTextWrapsAtItsReferenceWidth) {
  // Two cells a line; a break right after a wrap adds no line.
  const Points twoLines = Joined({RisingAt(0, 10), FallingAt(10, 10), RisingAt(0, 0)});
  // At a width of 25 two cells (20) fit and a third (30) does not. In the second text the explicit
  // break falls where the line is full anyway, and must not leave an empty line between.
  for (const std::string& text : {std::string("ABA"), std::string("AB\\PA")}) {
    SCOPED_TRACE(text);
    ASSERT_EQ(ConvertWithFont(MText(text, 0, 20, {{41, "25"}})), FARROW3_STATUS_OK);
    EXPECT_EQ(Output(), twoLines);
  }
}

TEST_F(DxfTextTest, MTextAttachmentPointsPlaceTheLines) {
  struct Case {
    int attachment;
    Points expected;  // "AB" at the origin
  };
  // The text is 20 wide and 10 high. Point 1, the top left, puts it below the origin; 5, the
  // centre, moves it by half its size to (-10, -5); 9, the bottom right, moves it a full width to
  // the left.
  const std::vector<Case> cases{
      {1, Joined({RisingAt(0, -10), FallingAt(10, -10)})},
      {5, Joined({RisingAt(-10, -5), FallingAt(0, -5)})},
      {9, Joined({RisingAt(-20, 0), FallingAt(-10, 0)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attachment);
    ASSERT_EQ(ConvertWithFont(MText("AB", 0, 0, {{71, std::to_string(c.attachment)}})), FARROW3_STATUS_OK);
    EXPECT_EQ(Output(), c.expected);
  }
  // The values next to the valid range of 1 to 9 are refused as syntax errors, not replaced by the
  // default.
  for (const int attachment : {0, 10}) {
    EXPECT_EQ(ConvertWithFont(MText("AB", 0, 0, {{71, std::to_string(attachment)}})),
              FARROW3_STATUS_DXF_SYNTAX);
  }
}

TEST_F(DxfTextTest, MTextFollowsItsDirectionAsGiven) {
  // Along Y: turned a quarter about the insertion point.
  ASSERT_EQ(ConvertWithFont(MText("A", 0, 0, {{11, "0"}, {21, "1"}})), FARROW3_STATUS_OK);
  // Unturned, the stroke would run from (0, -10) to (5, -5), below the insertion point; the
  // quarter turn takes these to (10, 0) and (5, 5).
  EXPECT_EQ(Output(), (Points{P(1000, 0, kFirst), P(500, 500, kLast)}));
  // A direction twice as long draws twice as large.
  ASSERT_EQ(ConvertWithFont(MText("A", 0, 0, {{11, "2"}, {21, "0"}})), FARROW3_STATUS_OK);
  // The direction is not brought to unit length, so its length acts as a scale: the lower-left
  // corner (0, -10) becomes (0, -20).
  EXPECT_EQ(Output(), (Points{P(0, -2000, kFirst), P(1000, -1000, kLast)}));
}

TEST_F(DxfTextTest, MTextWithoutDirectionRunsAlongX) {
  // Built by hand because MText would add the direction this test needs to be absent.
  const std::string withoutAxis =
      Groups({{0, "MTEXT"}, {8, "0"}, {10, "0"}, {20, "20"}, {30, "0"}, {40, "10"}, {41, "100"}, {1, "AB"}});
  ASSERT_EQ(ConvertWithFont(withoutAxis), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), Joined({RisingAt(0, 10), FallingAt(10, 10)}));
}

TEST_F(DxfTextTest, MTextEmbeddedObjectLeavesTheEntityGroupsAlone) {
  // The groups after 101 reuse the entity's own codes with other values. If they were taken as the
  // entity's, the text would move to (1, 0), be 1340 high and run along (500, 500).
  const std::string withEmbeddedObject = MText("AB", 0, 20) + Groups({{101, "Embedded Object"},
                                                                      {70, "1"},
                                                                      {10, "1"},
                                                                      {20, "0"},
                                                                      {11, "500"},
                                                                      {21, "500"},
                                                                      {40, "1340"},
                                                                      {41, "0"}});
  ASSERT_EQ(ConvertWithFont(withEmbeddedObject), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), Joined({RisingAt(0, 10), FallingAt(10, 10)}));
}

TEST_F(DxfTextTest, MTextTakesDoubleByteCharactersWhole) {
  // 表 is 0x95 0x5C: its second byte is a backslash.
  const auto font = WriteStrokeFont(folder_.path(), "kanji.fon", {Rising(0x955C), Falling(kB)});
  // Read byte by byte, the 0x5C would begin a formatting code and spoil both characters. The scan
  // therefore has to step over a lead byte together with its second byte. The codes are then
  // looked up as they stand in the drawing.
  const DxfDrawing drawing{.tables = StyleTable({Style{}}), .entities = MText("\x95\x5C\x82\x61", 0, 20)};
  ASSERT_EQ(ConvertWithFonts(drawing, {font}), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), Joined({RisingAt(0, 10), FallingAt(10, 10)}));
}

}  // namespace
}  // namespace farrow::testing
