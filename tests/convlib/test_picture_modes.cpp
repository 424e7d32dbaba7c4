// The four picture modes through the library's export, on tiny grey
// pictures whose strokes are known exactly: scan lines, outline tracing
// with merged runs, ordering and simplification, ordered dither and error
// diffusion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/convlib/picture_fixture.h"

namespace farrow::testing {
namespace {

class PictureModeTest : public PictureTest {
 protected:
  Strokes Convert(const TestPicture& picture, const TMcParam& adjust) {
    TMcParam param = adjust;
    const std::filesystem::path path = WriteGrey(picture);
    std::strncpy(param.path, path.c_str(), sizeof param.path - 1);
    const int32_t status = PictureTest::Convert(param);
    EXPECT_EQ(status, FARROW3_STATUS_OK);
    return status == FARROW3_STATUS_OK ? ResultPoints(result_) : Strokes{};
  }
  int32_t Status(const TestPicture& picture, const TMcParam& adjust) {
    TMcParam param = adjust;
    const std::filesystem::path path = WriteGrey(picture);
    std::strncpy(param.path, path.c_str(), sizeof param.path - 1);
    return PictureTest::Convert(param);
  }
  static TMcParam Mode(int32_t mode) { return PictureParam({}, mode); }
};

const TestPicture kLeftHalf = Drawn({
    "####....",
    "####....",
    "####....",
    "####....",
});

TEST_F(PictureModeTest, EveryRowOfALeftHalfIsOneStrokeAcrossIt) {
  EXPECT_EQ(Convert(kLeftHalf, Mode(kScanMode)),
            Joined({Line(0, 40, 40, 40), Line(0, 30, 40, 30), Line(0, 20, 40, 20), Line(0, 10, 40, 10)}));
}

TEST_F(PictureModeTest, NearestOrderAlternatesTheLines) {
  TMcParam param = Mode(kScanMode);
  param.orderType = FARROW3_ORDER_NEAREST;
  EXPECT_EQ(Convert(kLeftHalf, param),
            Joined({Line(0, 40, 40, 40), Line(40, 30, 0, 30), Line(0, 20, 40, 20), Line(40, 10, 0, 10)}));
  // A line written from its other end takes its strokes from the right.
  EXPECT_EQ(Convert(Drawn({"##.#", "....", "##.#"}), param),
            Joined({Line(0, 30, 20, 30), Line(30, 30, 40, 30), Line(40, 10, 30, 10), Line(20, 10, 0, 10)}));
}

TEST_F(PictureModeTest, ColumnsAreScannedFromTheTop) {
  TMcParam param = Mode(kScanMode);
  param.scanDirection = 1;
  EXPECT_EQ(Convert(Drawn({"#..", "##.", "#.#"}), param),
            Joined({Line(0, 30, 0, 0), Line(10, 20, 10, 10), Line(20, 10, 20, 0)}));
}

TEST_F(PictureModeTest, InvertMarksTheLightPixels) {
  TMcParam param = Mode(kScanMode);
  param.invert = 1;
  EXPECT_EQ(Convert(Drawn({"##..", "#..#"}), param), Joined({Line(20, 20, 40, 20), Line(10, 10, 30, 10)}));
}

TEST_F(PictureModeTest, NothingMarkedIsNothingToConvert) {
  TMcParam inverted = Mode(kScanMode);
  inverted.invert = 1;
  EXPECT_EQ(Status(Filled(4, 4, kWhite), Mode(kScanMode)), FARROW3_STATUS_NOTHING);
  EXPECT_EQ(Status(Filled(4, 4, kBlack), inverted), FARROW3_STATUS_NOTHING);
  // Before dithering everything but near-white counts.
  EXPECT_EQ(Status(Filled(4, 4, Grey(252)), Mode(kOrderedMode)), FARROW3_STATUS_NOTHING);
  EXPECT_EQ(Status(Filled(4, 4, kWhite), Mode(kDiffusionMode)), FARROW3_STATUS_NOTHING);
  // The threshold is strict: a grey equal to it is light.
  EXPECT_EQ(Status(Filled(4, 4, Grey(128)), Mode(kScanMode)), FARROW3_STATUS_NOTHING);
}

TEST_F(PictureModeTest, AWiderPitchAveragesTheRowsItCovers) {
  // Two rows, black over white, become one working row of grey 128 at a
  // pitch of two pixels: light at threshold 128, dark at 129.
  TMcParam param = Mode(kScanMode);
  param.linePitch = 200;
  EXPECT_EQ(Status(Drawn({"##", ".."}), param), FARROW3_STATUS_NOTHING);
  param.threshold = 129;
  EXPECT_EQ(Convert(Drawn({"##", ".."}), param), Line(0, 20, 20, 20));
}

TEST_F(PictureModeTest, ThePitchFollowsTheSizeOfTheContent) {
  // The marked part is two pixels (0.2 mm) wide and asked to be 0.4 mm:
  // the 0.1 mm pitch is 0.05 mm of the picture, so the two rows become
  // four lines, and the result is scaled to the 0.4 mm asked for.
  TMcParam param = Mode(kScanMode);
  param.ratioType = FARROW3_RATIO_BY_WIDTH;
  param.sizeX = 400;
  EXPECT_EQ(Convert(Drawn({"##......", "##......"}), param),
            Joined({Line(0, 40, 40, 40), Line(0, 30, 40, 30), Line(0, 20, 40, 20), Line(0, 10, 40, 10)}));
  EXPECT_EQ(Value(result_.sizeX), 400);
  EXPECT_EQ(Value(result_.sizeY), 300);
}

TEST_F(PictureModeTest, OrderedDitherOfMidGreyMarksSevenCellsInSixteen) {
  // Marked where the matrix value is above 8: 12, 14 / 10 / 15, 13 / 9, 11.
  EXPECT_EQ(Convert(Filled(4, 4, Grey(128)), Mode(kOrderedMode)),
            Joined({Line(10, 40, 20, 40), Line(30, 40, 40, 40),  //
                    Line(0, 30, 10, 30),                         //
                    Line(10, 20, 20, 20), Line(30, 20, 40, 20),  //
                    Line(0, 10, 10, 10), Line(20, 10, 30, 10)}));
}

TEST_F(PictureModeTest, ErrorDiffusionSpreadsTruncatedShares) {
  // Worked by hand: the shares are truncated towards zero (rounding them
  // would mark the last pixel too) and errors are not clamped.
  const TestPicture picture = Drawn({"abcc", "badb", "efee"}, {{'a', Grey(100)},
                                                               {'b', Grey(220)},
                                                               {'c', Grey(190)},
                                                               {'d', Grey(150)},
                                                               {'e', Grey(128)},
                                                               {'f', Grey(60)}});
  EXPECT_EQ(Convert(picture, Mode(kDiffusionMode)),
            Joined({Line(0, 30, 10, 30), Line(10, 20, 20, 20), Line(10, 10, 30, 10)}));
}

TEST_F(PictureModeTest, ABlackSquareIsOneClosedOutlineOfFourSides) {
  const TestPicture square = Drawn({
      ".....",
      ".###.",
      ".###.",
      ".###.",
      ".....",
  });
  const Strokes expected = Closed({{10, 40}, {10, 20}, {30, 20}, {30, 40}});
  EXPECT_EQ(Convert(square, Mode(kOutlineMode)), expected);
  // Tracing looks at the threshold only.
  TMcParam inverted = Mode(kOutlineMode);
  inverted.invert = 1;
  EXPECT_EQ(Convert(square, inverted), expected);
}

TEST_F(PictureModeTest, ALonePixelIsNoOutline) {
  EXPECT_EQ(Status(Drawn({"...", ".#.", "..."}), Mode(kOutlineMode)), FARROW3_STATUS_NOTHING);
}

TEST_F(PictureModeTest, OutlinesComeInTheOrderOfTheirStartColumn) {
  // The right square is traced first (it starts higher up), the left one
  // is written first.
  const TestPicture squares = Drawn({
      ".....##.",
      ".....##.",
      "........",
      ".##.....",
      ".##.....",
      "........",
  });
  EXPECT_EQ(Convert(squares, Mode(kOutlineMode)),
            Joined({Closed({{10, 30}, {10, 20}, {20, 20}, {20, 30}}),  //
                    Closed({{50, 60}, {50, 50}, {60, 50}, {60, 60}})}));
}

TEST_F(PictureModeTest, ARingHasAnOuterAndAnInnerOutline) {
  const TestPicture ring = Drawn({
      "#########",
      "#########",
      "#########",
      "###...###",
      "###...###",
      "###...###",
      "#########",
      "#########",
      "#########",
  });
  // The outer border from the top-left corner; the hole's border from the
  // first pixel right of the hole, round the pixels next to the hole,
  // cutting its corners diagonally.
  EXPECT_EQ(
      Convert(ring, Mode(kOutlineMode)),
      Joined({Closed({{0, 90}, {0, 10}, {80, 10}, {80, 90}}),
              Closed({{60, 60}, {60, 40}, {50, 30}, {30, 30}, {20, 40}, {20, 60}, {30, 70}, {50, 70}})}));
}

TEST_F(PictureModeTest, SimplificationStraightensAStaircase) {
  // A triangle whose slanted side climbs one row every two columns.
  const TestPicture triangle = Drawn({
      "#..........",
      "###........",
      "#####......",
      "#######....",
      "#########..",
      "###########",
  });
  TMcParam param = Mode(kOutlineMode);
  EXPECT_EQ(Convert(triangle, param).size(), 13u);  // every step of the staircase is a corner
  param.traceOption = 1;
  EXPECT_EQ(Convert(triangle, param), Closed({{0, 60}, {0, 10}, {100, 10}}));
}

TEST_F(PictureModeTest, ParametersThatCannotConvert) {
  struct Case {
    const char* name;
    int32_t mode, dpi, pitch;
    int32_t status;
  };
  const Case kCases[] = {
      {"no resolution", kScanMode, 0, 100, FARROW3_STATUS_NOTHING},
      {"negative resolution", kOutlineMode, -300, 100, FARROW3_STATUS_NOTHING},
      {"unknown mode", 7, 254, 100, FARROW3_STATUS_NOTHING},
      {"zero pitch", kScanMode, 254, 0, FARROW3_STATUS_OUT_OF_RANGE},
      {"negative pitch", kOrderedMode, 254, -100, FARROW3_STATUS_NOTHING},
      {"a working picture beyond the limit", kOrderedMode, 254, 1, FARROW3_STATUS_OUT_OF_RANGE},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TMcParam param = Mode(c.mode);
    param.imageDpi = c.dpi;
    param.linePitch = c.pitch;
    EXPECT_EQ(Status(Filled(100, 100, kBlack), param), c.status);
  }
}

TEST_F(PictureModeTest, MorePointsThanAConversionHoldsFail) {
  // A one-pixel checkerboard: 180,000 single-pixel strokes.
  TestPicture board = Filled(600, 600, kWhite);
  for (int y = 0; y < 600; ++y) {
    for (int x = y % 2; x < 600; x += 2) board.pixels[static_cast<std::size_t>(y) * 600 + x] = kBlack;
  }
  EXPECT_EQ(Status(board, Mode(kScanMode)), FARROW3_STATUS_TOO_MANY_POINTS);
}

}  // namespace
}  // namespace farrow::testing
