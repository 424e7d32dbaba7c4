// The drawing instructions of current plotters through the library's
// export: encoded polylines, polygons drawn as outlines, circles, arcs and
// rectangles, and the plots of other programs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/convlib/hpgl_fixture.h"

namespace farrow::testing {
namespace {

using namespace std::string_literals;
using Points = std::vector<TMcVect>;

// One number of an encoded polyline: the sign in the lowest bit, then
// digits of base 64 (or 32), least significant first, the last one from
// the terminating range.
std::string Encoded(long long value, bool sevenBit = false) {
  unsigned long long rest = value < 0 ? (static_cast<unsigned long long>(-value) << 1) | 1
                                      : static_cast<unsigned long long>(value) << 1;
  const unsigned base = sevenBit ? 32 : 64;
  const int last = sevenBit ? 95 : 191;
  std::string digits;
  while (rest >= base) {
    digits += static_cast<char>(63 + rest % base);
    rest /= base;
  }
  digits += static_cast<char>(last + rest);
  return digits;
}

std::string Pair(long long x, long long y, bool sevenBit = false) {
  return Encoded(x, sevenBit) + Encoded(y, sevenBit);
}

class HpglDrawingTest : public HpglTest {
 protected:
  void ExpectStrokes(const std::string& program, const Points& expected) {
    SCOPED_TRACE(program);
    ASSERT_EQ(ConvertPlot(program), FARROW3_STATUS_OK);
    EXPECT_EQ(Output(), expected);
  }
};

TEST_F(HpglDrawingTest, EncodedPolylinesMoveRelativelyWithThePenDownUnlessFlagged) {
  // Relative pen-down pairs; "<" lifts the pen for one pair, "=" makes one
  // pair absolute; the pen select is read and dropped.
  ExpectStrokes("PE:" + Encoded(3) + Pair(400, 0) + Pair(0, 400) + "<" + Pair(400, 0) + Pair(0, -400) + "=" +
                    Pair(0, 0) + ";",
                {P(0, 0, kFirst), P(1000, 0, kInner), P(1000, 1000, kLast), P(2000, 1000, kFirst),
                 P(2000, 0, kInner), P(0, 0, kLast)});
  // 7-bit digits, and two fractional bits: 1600 / 4 = 400.
  ExpectStrokes("PE7" + Pair(400, 0, true) + ">" + Encoded(2, true) + Pair(1600, 1600, true) + ";",
                {P(0, 0, kFirst), P(1000, 0, kInner), P(2000, 1000, kLast)});
  // The pen stays as the last pair left it: a PA after draws on.
  ExpectStrokes("PE<=" + Pair(400, 400) + Pair(400, 0) + ";PA0,0;PU;",
                {P(1000, 1000, kFirst), P(2000, 1000, kInner), P(0, 0, kLast)});
}

TEST_F(HpglDrawingTest, MalformedEncodedPolylinesAreHpglErrors) {
  for (const std::string& data : {
           Encoded(400) + "<" + Encoded(0),                          // a flag between x and y
           std::string(10, '?') + "\xBF" + Encoded(0),               // a number of 66 bits
           ">" + Encoded(53) + Pair(0, 0),                           // 53 fractional bits
           ":<" + Pair(0, 0),                                        // a flag where the pen number belongs
       }) {
    SCOPED_TRACE(data);
    EXPECT_EQ(ConvertPlot("PU0,0;PD4,0;PE" + data + ";"), FARROW3_STATUS_HPGL_ERROR);
  }
  // The data may end in a number or a flag: what is whole is drawn.
  ExpectStrokes("PE" + Pair(400, 0) + Encoded(400), {P(0, 0, kFirst), P(1000, 0, kLast)});
  ExpectStrokes("PE" + Pair(400, 0) + "<", {P(0, 0, kFirst), P(1000, 0, kLast)});
}

TEST_F(HpglDrawingTest, APolygonIsDrawnAsItsClosedOutlineWhenFilledOrEdged) {
  // Two sub-polygons (PM 1 between them); nothing is drawn before FP.
  const std::string polygon = "PU0,0;PM0;PD400,0,400,400;PM1;PU800,0;PD1200,0,800,400;PM2;";
  const Points outlines = {P(0, 0, kFirst),    P(1000, 0, kInner), P(1000, 1000, kInner), P(0, 0, kClosedLast),
                           P(2000, 0, kFirst), P(3000, 0, kInner), P(2000, 1000, kInner), P(2000, 0, kClosedLast)};
  ExpectStrokes(polygon + "FT1;FP;", outlines);
  ExpectStrokes(polygon + "EP;", outlines);
  EXPECT_EQ(ConvertPlot(polygon), FARROW3_STATUS_NOTHING);
  // Encoded polylines fill the buffer as the real plots do.
  ExpectStrokes("PE<=" + Pair(0, 0) + ";PM0;PE" + Pair(400, 0) + Pair(0, 400) + Pair(-400, -400) + ";PM2;FP;",
                {P(0, 0, kFirst), P(1000, 0, kInner), P(1000, 1000, kInner), P(0, 0, kClosedLast)});
}

TEST_F(HpglDrawingTest, CirclesArcsAndRectangles) {
  // A circle of radius 400 in chords of 90 degrees around (400, 0); the pen
  // is back at the centre, so PD draws from there.
  ExpectStrokes("PU400,0;CI400,90;PD400,400;PU;",
                {P(2000, 0, kFirst), P(1000, 1000, kInner), P(0, 0, kInner), P(1000, -1000, kInner),
                 P(2000, 0, kClosedLast), P(1000, 0, kFirst), P(1000, 1000, kLast)});
  // A quarter arc around the origin from (400, 0), counter-clockwise, in
  // chords of 45 degrees (7.071 mm, which the driver rounds up); AR takes
  // the centre relative to the pen.
  const Points quarter = {P(1000, 0, kFirst), P(708, 708, kInner), P(0, 1000, kLast)};
  ExpectStrokes("PU400,0;PD;AA0,0,90,45;PU;", quarter);
  ExpectStrokes("PU400,0;PD;AR-400,0,90,45;PU;", quarter);
  // With the pen up an arc only moves the pen.
  ExpectStrokes("PU400,0;AA0,0,90;PD0,0;PU;", {P(0, 1000, kFirst), P(0, 0, kLast)});
  // Rectangles from the pen to a corner, edged or filled, as outlines.
  const Points box = {P(0, 0, kFirst), P(1000, 0, kInner), P(1000, 400, kInner), P(0, 400, kInner),
                      P(0, 0, kClosedLast)};
  ExpectStrokes("PU0,0;EA400,160;", box);
  ExpectStrokes("PU0,0;RR400,160;", box);
}

// Real plots of other programs (kept beside the repository, read-only):
// they draw with filled polygons of encoded polylines, and a few circles.
TEST_F(HpglDrawingTest, PublishedPlotsAreDrawn) {
  const std::filesystem::path samples =
      std::filesystem::path(MARKSUITE_SOURCE_DIR).parent_path() / "shared" / "samples" / "hpgl";
  if (!std::filesystem::is_directory(samples)) GTEST_SKIP() << "no sample plots at " << samples;
  int converted = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(samples)) {
    if (entry.path().extension() != ".plt") continue;
    SCOPED_TRACE(entry.path().filename().string());
    TMcParam param = DefaultParam(entry.path());
    param.ratioType = FARROW3_RATIO_BY_WIDTH;
    param.originType = FARROW3_ORIGIN_CENTRE;
    param.sizeX = 80000;
    ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
    const Points points = Output();
    ASSERT_GT(points.size(), 1000u);
    // Every stroke opens and closes, and the drawing spans the width asked for.
    int open = 0, minX = 1 << 30, maxX = -(1 << 30);
    for (const TMcVect& p : points) {
      const int position = (p.attribute >> 2) & 3;
      if (position == 1) ++open;
      if (position == 3) --open;
      EXPECT_TRUE(open == 0 || open == 1);
      minX = std::min<int>(minX, p.x);
      maxX = std::max<int>(maxX, p.x);
    }
    EXPECT_EQ(open, 0);
    EXPECT_NEAR(maxX - minX, 8000, 80);
    ++converted;
  }
  EXPECT_EQ(converted, 3);
}

}  // namespace
}  // namespace farrow::testing
