// Plot files through the library's export: pen moves, plot modes, the
// coordinate set-up, separators and the instructions that are read over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/convlib/hpgl_fixture.h"

namespace farrow::testing {
namespace {

using namespace std::string_literals;
using Points = std::vector<TMcVect>;

struct PlotCase {
  const char* name;
  std::string program;
  Points expected;
};

class HpglInstructionTest : public HpglTest {
 protected:
  void ExpectStrokes(const std::vector<PlotCase>& cases) {
    for (const PlotCase& c : cases) {
      SCOPED_TRACE(c.name);
      ASSERT_EQ(ConvertPlot(c.program), FARROW3_STATUS_OK);
      EXPECT_EQ(Output(), c.expected);
    }
  }
};

TEST_F(HpglInstructionTest, PenDownMovesBecomeAStrokeInMillimetres) {
  ASSERT_EQ(ConvertPlot("PU 0,0; PD 400,0,400,400; PU;"), FARROW3_STATUS_OK);
  // 400 plotter units are 10 mm, 1000 counts.
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(1000, 0, kInner), P(1000, 1000, kLast)}));
  EXPECT_EQ(Value(result_.sizeX), 10000);
  EXPECT_EQ(Value(result_.sizeY), 10000);
  // The extended points are the same before ordering.
  ASSERT_EQ(extCount_, 3);
  EXPECT_EQ(Value(extPoints_[2].x), 1000);
  EXPECT_EQ(Value(extPoints_[2].attribute), kLast);
}

TEST_F(HpglInstructionTest, SeparatorsAndSpellings) {
  const Points diagonal = {P(0, 0, kFirst), P(250, 250, kLast)};
  ExpectStrokes({
      {"blanks, no semicolons", "PU 0 0 PD 100 100", diagonal},
      {"commas", "PU0,0;PD100,100;PU;", diagonal},
      {"tabs and line breaks", "PU\t0\r\n0;\nPD100\n,\t100;", diagonal},
      {"full-width space",
       "PU0\x81\x40"
       "0;PD100\x81\x40\x81\x40"
       "100;",
       diagonal},
      {"empty items", "PU,0,,0,;PD,,100,,,100;", diagonal},
      {"lower case", "pu0,0;pD100,100;Pu;", diagonal},
      {"NUL bytes are skipped",
       "P\0U0,\0\0"
       "0;P\0D1\0"
       "00,100;"s,
       diagonal},
      {"signs and decimal points", "PU+0.,-.0;PD100.0,+100.;", diagonal},
      {"other characters before a mnemonic", "\x1b.(;  12 PU0,0;;PD100,100;", diagonal},
  });
}

TEST_F(HpglInstructionTest, RelativeAndAbsoluteMoves) {
  ExpectStrokes({
      // Pen up in relative mode: moved by the sum of the pairs.
      {"relative pen-up move", "PR;PU100,0,100,0;PD100,0;PU;", {P(500, 0, kFirst), P(750, 0, kLast)}},
      // Pen up in absolute mode: moved to the last pair only.
      {"absolute pen-up move", "PU400,400,800,0;PD;PR0,400;PU;", {P(2000, 0, kFirst), P(2000, 1000, kLast)}},
      // PA and PR with the pen down draw each pair; the stroke closes on its start.
      {"plotting with the pen down",
       "PU0,0;PD;PR40,0,0,40;PA0,0;PU;",
       {P(0, 0, kFirst), P(100, 0, kInner), P(100, 100, kInner), P(0, 0, kLast | FARROW3_ATTR_CLOSED)}},
      // PA and PR with the pen up move without drawing.
      {"plotting with the pen up",
       "PA40,0,80,0;PD;PR40,0;PU;PR40,0,40,0;PD;PA400,0;PU;",
       {P(200, 0, kFirst), P(300, 0, kLast), P(500, 0, kFirst), P(1000, 0, kLast)}},
      // PU and PD use the mode PA or PR set last.
      {"pen moves follow the plot mode",
       "PR;PU40,40;PD40,0;PA;PD0,0;PU;",
       {P(100, 100, kFirst), P(200, 100, kInner), P(0, 0, kLast)}},
  });
}

TEST_F(HpglInstructionTest, PenDownStartsAStrokeOnlyWhenThePenIsUp) {
  ExpectStrokes({
      // A single number is dropped: PD starts the stroke where the pen is.
      {"one number", "PU40,0;PD7;PR40,0;PU;", {P(100, 0, kFirst), P(200, 0, kLast)}},
      {"pen already down", "PU0,0;PD40,0;PD80,0;PU;", {P(0, 0, kFirst), P(100, 0, kInner), P(200, 0, kLast)}},
      // The odd number at the end is dropped even when it is not a number.
      {"odd last item", "PU0,0;PD40,0,#;PU;", {P(0, 0, kFirst), P(100, 0, kLast)}},
      // Each PU ends the stroke; the next PD starts where the pen stopped.
      {"two strokes",
       "PU0,0;PD40,0;PU;PD40,40;PU;",
       {P(0, 0, kFirst), P(100, 0, kLast), P(100, 0, kFirst), P(100, 100, kLast)}},
      // The end of the program ends the open stroke.
      {"no closing PU", "PU0,0;PD40,0,40,40", {P(0, 0, kFirst), P(100, 0, kInner), P(100, 100, kLast)}},
  });
}

TEST_F(HpglInstructionTest, ScalingMapsUserUnitsOntoP1P2) {
  ExpectStrokes({
      // User (50, 50) is plotter (2000, 2000): 50 mm.
      {"IP and SC",
       "IP0,0,4000,4000;SC0,100,0,100;PU0,0;PD50,50;PU;",
       {P(0, 0, kFirst), P(5000, 5000, kLast)}},
      // SC without IP makes P1/P2 the user window as well: user units stay plotter units.
      {"SC alone", "SC0,100,0,100;PU0,0;PD40,0;PU;", {P(0, 0, kFirst), P(100, 0, kLast)}},
      // With P1/P2 left as the field (-50 mm .. 50 mm), SC maps the user window onto it.
      {"SC onto the field",
       "SC;SC0,100,0,100;PU0,0;PD100,100;PU;",
       {P(-5000, -5000, kFirst), P(5000, 5000, kLast)}},
      // IP alone changes nothing: positions are plotter units.
      {"IP alone", "IP0,0,8000,8000;PU0,0;PD40,0;PU;", {P(0, 0, kFirst), P(100, 0, kLast)}},
      // SC without numbers switches user scaling off.
      {"SC switched off",
       "IP0,0,4000,4000;SC0,100,0,100;SC;PU0,0;PD40,0;PU;",
       {P(0, 0, kFirst), P(100, 0, kLast)}},
      // IP without numbers ends all scaling.
      {"IP switched off", "SC0,100,0,100;IP;PU0,0;PD40,0;PU;", {P(0, 0, kFirst), P(100, 0, kLast)}},
      // IP with other than four numbers is ignored, so SC finds no IP in force.
      {"IP with six numbers",
       "IP0,0,8000,8000,1,1;SC0,100,0,100;PU0,0;PD40,0;PU;",
       {P(0, 0, kFirst), P(100, 0, kLast)}},
      // Mirrored windows mirror the drawing.
      {"mirrored user window",
       "IP0,0,400,400;SC100,0,0,100;PU0,0;PD100,100;PU;",
       {P(1000, 0, kFirst), P(0, 1000, kLast)}},
  });
}

TEST_F(HpglInstructionTest, AUserWindowWithoutExtentFailsOnlyWhenAPointIsEmitted) {
  EXPECT_EQ(ConvertPlot("SC5,5,0,100;PU0,0;PD10,10;"), FARROW3_STATUS_HPGL_ERROR);
  EXPECT_EQ(ConvertPlot("SC0,100,7,7;PU0,0;PD10,10;"), FARROW3_STATUS_HPGL_ERROR);
  ASSERT_EQ(ConvertPlot("SC5,5,0,100;PU9,9;SC;PU0,0;PD40,0;PU;"), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(100, 0, kLast)}));
}

TEST_F(HpglInstructionTest, OtherInstructionsAreReadOver) {
  ExpectStrokes({
      {"set-up, pens, line types",
       "IN;SP1;PU0,0;PD40,0;LT1,2;VS#;XX1.2.3;PD80,0;PU;SP0;",
       {P(0, 0, kFirst), P(100, 0, kInner), P(200, 0, kLast)}},
      // Label text up to 0x03 is never taken for instructions.
      {"label",
       "PU0,0;PD40,0;LBPU400,400;PD800,800\x03PD80,0;PU;",
       {P(0, 0, kFirst), P(100, 0, kInner), P(200, 0, kLast)}},
      {"label in lower case",
       "PU0,0;PD40,0;lbPU;PD800,800\x03PD80,0;PU;",
       {P(0, 0, kFirst), P(100, 0, kInner), P(200, 0, kLast)}},
      {"buffered label",
       "PU0,0;PD40,0;BLPU;PD800,800\x03PD80,0;PU;",
       {P(0, 0, kFirst), P(100, 0, kInner), P(200, 0, kLast)}},
      // An unterminated label takes the rest of the file.
      {"unterminated label", "PU0,0;PD40,0;LBPD400,0;PU;", {P(0, 0, kFirst), P(100, 0, kLast)}},
  });
  EXPECT_EQ(ConvertPlot("IN;SP1;PU0,0;SP0;"), FARROW3_STATUS_NOTHING);
}

TEST_F(HpglInstructionTest, ADoubleByteCharacterHidesItsSecondByte) {
  // 0x83 0x50 is one character, so the 'P' after it starts no mnemonic and
  // the moves of "PD80,0" are never read.
  ASSERT_EQ(ConvertPlot("PU0,0;PD40,0;\x83PD80,0;PU;"), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(100, 0, kLast)}));
  // A single-byte character above 0x7F breaks a mnemonic like any other.
  ASSERT_EQ(ConvertPlot("PU0,0;PD40,0;P\xB1PD80,0;PU;"), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(100, 0, kInner), P(200, 0, kLast)}));
}

TEST_F(HpglInstructionTest, TouchingStrokesAreJoinedWhenAsked) {
  TMcParam param = DefaultParam(WritePlot("PU0,0;PD40,0;PU;PD80,0;PU;PD80,40;PU;"));
  ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
  EXPECT_EQ(Value(result_.count), 6);
  param.joinHpgl = 1;
  ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(100, 0, kInner), P(200, 0, kInner), P(200, 100, kLast)}));
  // The DXF flag plays no part for plot files.
  param.joinHpgl = 0;
  param.joinDxf = 1;
  ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
  EXPECT_EQ(Value(result_.count), 6);
}

TEST_F(HpglInstructionTest, TheDriverPlacesThePlot) {
  TMcParam param = DefaultParam(WritePlot("PU0,0;PD400,0;PU;PD400,200;PU;"));
  param.ratioType = FARROW3_RATIO_BY_WIDTH;
  param.sizeX = 20000;  // twice the plot's 10 mm
  param.originType = FARROW3_ORIGIN_CENTRE;
  param.rotation = 9000;
  ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
  // 10 mm x 5 mm doubled, centred, turned a quarter to the left.
  EXPECT_EQ(Output(),
            (Points{P(500, -1000, kFirst), P(500, 1000, kLast), P(500, 1000, kFirst), P(-500, 1000, kLast)}));
  EXPECT_EQ(Value(result_.sizeY), 10000);
}

}  // namespace
}  // namespace farrow::testing
