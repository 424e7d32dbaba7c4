// JPEG pictures through the library's export: grey and colour files
// written here with libjpeg convert like the same bitmap; broken, hostile
// and oversized files end in their status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/convlib/jpeg_writer.h"
#include "tests/convlib/picture_fixture.h"

namespace farrow::testing {
namespace {

using platform::testing::ReadFileBytes;

// 16 × 16 pixels in flat 8 × 8 blocks (so that the JPEG keeps the values):
// the left half dark, the right half light.
constexpr int kSize = 16;

std::vector<uint8_t> HalfDark(int channels, const uint8_t* dark, const uint8_t* light) {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const uint8_t* colour = x < kSize / 2 ? dark : light;
      pixels.insert(pixels.end(), colour, colour + channels);
    }
  }
  return pixels;
}

Strokes HalfDarkStrokes() {
  Strokes strokes;
  for (int16_t row = 0; row < kSize; ++row) {
    const auto y = static_cast<int16_t>(10 * (kSize - row));
    const Strokes line = Line(0, y, 80, y);
    strokes.insert(strokes.end(), line.begin(), line.end());
  }
  return strokes;
}

class PictureJpegTest : public PictureTest {
 protected:
  std::filesystem::path WriteHalfDark(int channels, const std::string& name = "photo.jpg") {
    static const uint8_t kDarkBlue[] = {20, 40, 200}, kLightYellow[] = {250, 240, 100};
    static const uint8_t kBlack[] = {0}, kWhite[] = {255};
    const std::filesystem::path path = folder_.path() / name;
    EXPECT_TRUE(WriteJpeg(path,
                          channels == 1 ? HalfDark(1, kBlack, kWhite) : HalfDark(3, kDarkBlue, kLightYellow),
                          kSize, kSize, channels));
    return path;
  }
};

TEST_F(PictureJpegTest, GreyAndColourPicturesGiveTheirScanLines) {
  EXPECT_EQ(StrokesOf(WriteHalfDark(1)), HalfDarkStrokes());
  EXPECT_EQ(StrokesOf(WriteHalfDark(3, "colour.JPEG")), HalfDarkStrokes());
}

TEST_F(PictureJpegTest, OutlinesOfAJpegPicture) {
  // The dark half is one 8 × 16 rectangle.
  EXPECT_EQ(StrokesOf(WriteHalfDark(1, "half.jpe"), kOutlineMode),
            Closed({{0, 160}, {0, 10}, {70, 10}, {70, 160}}));
}

TEST_F(PictureJpegTest, BrokenFilesAreUnreadable) {
  const std::string good = ReadFileBytes(WriteHalfDark(1));
  ASSERT_GT(good.size(), 200u);
  const std::string kBroken[] = {
      "", std::string("\xFF\xD8\xFF\xE0 not really a picture", 26),
      good.substr(0, 100),    // ends inside the headers
      "BM" + good.substr(2),  // no JPEG start marker
  };
  for (const std::string& bytes : kBroken) {
    EXPECT_EQ(Convert(PictureParam(Write("broken.jpg", bytes), kScanMode)), FARROW3_STATUS_UNREADABLE);
  }
  // A bitmap named as a JPEG is read as a JPEG.
  EXPECT_EQ(Convert(PictureParam(Write("bitmap.jpg", GreyBmpBytes(Filled(4, 4, kBlack))), kScanMode)),
            FARROW3_STATUS_UNREADABLE);
}

TEST_F(PictureJpegTest, AHeaderClaimingAHugePictureIsTooLarge) {
  std::string bytes = ReadFileBytes(WriteHalfDark(1));
  const std::size_t frame =
      bytes.find("\xFF\xC0");  // baseline frame header: length, precision, height, width
  ASSERT_NE(frame, std::string::npos);
  for (std::size_t at : {frame + 5, frame + 7}) {
    bytes[at] = static_cast<char>(0xFD);  // 65000
    bytes[at + 1] = static_cast<char>(0xE8);
  }
  EXPECT_EQ(Convert(PictureParam(Write("huge.jpg", bytes), kScanMode)), FARROW3_STATUS_OUT_OF_RANGE);
}

}  // namespace
}  // namespace farrow::testing
