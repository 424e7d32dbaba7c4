// Plot files that are damaged, lie about what they are or are built to hurt:
// every one ends in its status, and the point limit holds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/convlib/hpgl_fixture.h"

namespace farrow::testing {
namespace {

using namespace std::string_literals;
using Points = std::vector<TMcVect>;

struct StatusCase {
  const char* name;
  std::string program;
  int32_t status;
};

// "1" and `zeros` zeros: a whole number of that many digits.
std::string Digits(std::size_t zeros) { return "1" + std::string(zeros, '0'); }

class HpglBadInputTest : public HpglTest {};

TEST_F(HpglBadInputTest, ParametersThatAreNotNumbersFail) {
  const std::vector<StatusCase> cases = {
      {"two decimal points", "PU0,0;PD1.2.3,4;", FARROW3_STATUS_HPGL_ERROR},
      {"two signs", "PU--4,4;", FARROW3_STATUS_HPGL_ERROR},
      {"a sign alone", "PD+,4;", FARROW3_STATUS_HPGL_ERROR},
      {"a point alone", "PA.,4;", FARROW3_STATUS_HPGL_ERROR},
      {"punctuation", "PR4,#;", FARROW3_STATUS_HPGL_ERROR},
      {"full-width digit", "PU0,\x82\x4F;", FARROW3_STATUS_HPGL_ERROR},
      {"in a set-up instruction", "IP0,0,4000,4000,?,1;", FARROW3_STATUS_HPGL_ERROR},
      {"in a set-up instruction that is ignored", "SC0,100,*,1,1,1;", FARROW3_STATUS_HPGL_ERROR},
      // 10^400 has no double.
      {"too large for a double", "PU0,0;PD" + Digits(400) + ",0;", FARROW3_STATUS_HPGL_ERROR},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ConvertPlot(c.program), c.status);
  }
}

TEST_F(HpglBadInputTest, CoordinatesBeyondTheOutputDoNotFit) {
  const std::vector<StatusCase> cases = {
      // 10^20 plotter units are far beyond 32 bits of micrometres.
      {"huge coordinate", "PU0,0;PD" + Digits(20) + ",0;PU;", FARROW3_STATUS_OUT_OF_RANGE},
      // Relative moves of 10^308 add up to infinity.
      {"infinite position", "PR;PU0,0;PD" + Digits(308) + ",0," + Digits(308) + ",0;PU;",
       FARROW3_STATUS_OUT_OF_RANGE},
      // An infinite position mapped onto a P1/P2 window without width: no number at all.
      {"undefined position", "IP0,0,0,0;SC0,1,0,1;PR;PU" + Digits(308) + ",0," + Digits(308) + ",0;PD0,1;PU;",
       FARROW3_STATUS_OUT_OF_RANGE},
      // A user window 10^-300 wide mapped onto P1/P2.
      {"tiny user window", "IP0,0,4000,4000;SC0,0." + std::string(299, '0') + "1,0,1;PU0,0;PD1,1;",
       FARROW3_STATUS_OUT_OF_RANGE},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ConvertPlot(c.program), c.status);
  }
}

TEST_F(HpglBadInputTest, AFractionTooSmallForADoubleIsZero) {
  ASSERT_EQ(ConvertPlot("PU0,0;PD40,0." + std::string(400, '0') + "1;PU;"), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(100, 0, kLast)}));
}

TEST_F(HpglBadInputTest, ATruncatedFileKeepsWhatItHas) {
  const Points line = {P(0, 0, kFirst), P(1000, 0, kLast)};
  // Cut inside a number pair (the odd number is dropped), inside a
  // mnemonic, after a lead byte.
  for (const char* program : {"PU0,0;PD400,0,40", "PU0,0;PD400,0;P", "PU0,0;PD400,0;\x83"}) {
    SCOPED_TRACE(program);
    ASSERT_EQ(ConvertPlot(program), FARROW3_STATUS_OK);
    EXPECT_EQ(Output(), line);
  }
  EXPECT_EQ(ConvertPlot(""), FARROW3_STATUS_NOTHING);
  EXPECT_EQ(ConvertPlot("PU0,0;PD"), FARROW3_STATUS_NOTHING);  // one point is no drawing
}

TEST_F(HpglBadInputTest, FilesThatAreNoPlots) {
  // A marker vector file, a DXF drawing and binary noise under a plot name.
  const std::vector<StatusCase> cases = {
      {"vector file", VecBytes({P(0, 0, kFirst), P(1000, 500, kLast)}), FARROW3_STATUS_NOTHING},
      {"DXF", "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n5\n21\n5\n0\nENDSEC\n0\nEOF\n",
       FARROW3_STATUS_NOTHING},
      {"binary", "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01"s, FARROW3_STATUS_NOTHING},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ConvertPlot(c.program), c.status);
  }
}

TEST_F(HpglBadInputTest, EndlessInputIsRefusedOrReadOnce) {
  // A pipe never ends: it is not read at all.
  const std::filesystem::path pipe = folder_.path() / "pipe.plt";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(Convert(DefaultParam(pipe)), FARROW3_STATUS_UNREADABLE);

  // A file beyond the size the reader holds in memory (sparse: no disk used).
  const std::filesystem::path huge = WritePlot("PU0,0;PD400,0;", "huge.plt");
  std::filesystem::resize_file(huge, std::uintmax_t{512} * 1024 * 1024 + 1);
  EXPECT_EQ(Convert(DefaultParam(huge)), FARROW3_STATUS_UNREADABLE);

  // Megabytes of a label that never ends, and of one parameter without end.
  EXPECT_EQ(ConvertPlot("PU0,0;PD400,0;LB" + std::string(4 << 20, 'P')), FARROW3_STATUS_OK);
  EXPECT_EQ(ConvertPlot("PU0,0;PD400,0;SP" + std::string(4 << 20, '1')), FARROW3_STATUS_OK);
  EXPECT_EQ(ConvertPlot("PU0,0;PD400," + std::string(4 << 20, '0')), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(1000, 0, kLast)}));
}

// A zigzag of `points` points in one stroke, all inside the field.
std::string Zigzag(int points) {
  std::string program = "PU0,0;PD";
  for (int i = 1; i < points; ++i) program += (i % 2 ? "4," : "0,") + std::to_string(i % 1000) + ",";
  return program + ";PU;";
}

TEST_F(HpglBadInputTest, TheLargestPointListConvertsAndOneMoreFails) {
  ASSERT_EQ(ConvertPlot(Zigzag(FARROW3_MAX_POINTS)), FARROW3_STATUS_OK);
  EXPECT_EQ(Value(result_.count), FARROW3_MAX_POINTS);
  EXPECT_EQ(ConvertPlot(Zigzag(FARROW3_MAX_POINTS + 1)), FARROW3_STATUS_TOO_MANY_POINTS);
}

}  // namespace
}  // namespace farrow::testing
