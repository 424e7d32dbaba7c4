// The plot interpreter on its own: the millimetres it emits before the
// driver rounds them to counts, and the instruction it read over first.
#include <gtest/gtest.h>

#include <string_view>

#include "convlib/hpgl/hpgl_interpreter.h"
#include "convlib/strokes/vect_mg.h"

namespace farrow {
namespace {

void RunToEnd(THpgl& hpgl) {
  while (hpgl.Step()) {}
  hpgl.Finish();
}

TEST(HpglInterpreter, EmitsMillimetresOfPlotterUnits) {
  TVectMg points;
  THpgl hpgl("PU1,-3;PD2.5,7;", 100000, points);
  RunToEnd(hpgl);
  ASSERT_EQ(points.Count(), 2u);
  EXPECT_DOUBLE_EQ(points[0].x, 0.025);
  EXPECT_DOUBLE_EQ(points[0].y, -0.075);
  EXPECT_EQ(points[0].attribute, 4);
  EXPECT_DOUBLE_EQ(points[1].x, 0.0625);
  EXPECT_DOUBLE_EQ(points[1].y, 0.175);
  EXPECT_EQ(points[1].attribute, 12);
}

TEST(HpglInterpreter, TheFieldWindowFollowsTheWorkSize) {
  // 110 mm: P1/P2 stays the field, -2200..2200 plotter units; the user
  // window's far corner lands on the field's corner.
  TVectMg points;
  THpgl hpgl("SC;SC0,1,0,1;PU1,1;PD;PU", 110000, points);
  RunToEnd(hpgl);
  ASSERT_EQ(points.Count(), 1u);
  EXPECT_DOUBLE_EQ(points[0].x, 55.0);
  EXPECT_DOUBLE_EQ(points[0].y, 55.0);
}

TEST(HpglInterpreter, KeepsTheFirstInstructionItReadOver) {
  TVectMg points;
  THpgl hpgl("IN;PU0,0;sp1;LT;PD4,4;", 100000, points);
  RunToEnd(hpgl);
  EXPECT_EQ(hpgl.FirstIgnoredMnemonic(), "IN");

  THpgl interpretedOnly("IP;SC;PA;PR;PU;PD;", 100000, points);
  RunToEnd(interpretedOnly);
  EXPECT_EQ(interpretedOnly.FirstIgnoredMnemonic(), "");
}

TEST(HpglInterpreter, AnEncodedPolylineReadsAsWrittenByHand) {
  // "<" pen up by 23474 = 50 + 46·64 + 5·4096 and 32534, that is +11737
  // and +16267 plotter units, as a real plot starts; then a pen-down move by
  // -400 (801 = 2·400 + 1 = 33 + 12·64: "`", then 191 + 12) and 0.
  TVectMg points;
  THpgl hpgl("PE<qm\xC4U{\xC6" "`\xCB\xBF;", 1000000, points);
  RunToEnd(hpgl);
  ASSERT_EQ(points.Count(), 2u);
  EXPECT_DOUBLE_EQ(points[0].x, 293.425);
  EXPECT_DOUBLE_EQ(points[0].y, 406.675);
  EXPECT_EQ(points[0].attribute, 4);
  EXPECT_DOUBLE_EQ(points[1].x, 283.425);
  EXPECT_DOUBLE_EQ(points[1].y, 406.675);
  EXPECT_EQ(points[1].attribute, 12);
}

}  // namespace
}  // namespace farrow
