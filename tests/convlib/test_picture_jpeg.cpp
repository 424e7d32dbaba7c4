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

// The bytes of a small JPEG whose frame header claims `side` × `side` pixels.
std::string WithClaimedSide(std::string bytes, uint16_t side) {
  const std::size_t frame =
      bytes.find("\xFF\xC0");  // baseline frame header: length, precision, height, width
  if (frame == std::string::npos) return {};
  for (std::size_t at : {frame + 5, frame + 7}) {
    bytes[at] = static_cast<char>(side >> 8);
    bytes[at + 1] = static_cast<char>(side & 0xFF);
  }
  return bytes;
}

TEST_F(PictureJpegTest, AHeaderClaimingAHugePictureIsTooLarge) {
  const std::string bytes = WithClaimedSide(ReadFileBytes(WriteHalfDark(1)), 65000);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(Convert(PictureParam(Write("huge.jpg", bytes), kScanMode)), FARROW3_STATUS_OUT_OF_RANGE);
}

// A few hundred bytes cannot hold the million blocks of 8192 × 8192 pixels:
// refused as unreadable, by the conversion and by the bitmap export.
TEST_F(PictureJpegTest, AFileTooShortForItsFrameIsUnreadable) {
  for (const int channels : {1, 3}) {
    SCOPED_TRACE(channels);
    const std::string bytes = WithClaimedSide(ReadFileBytes(WriteHalfDark(channels)), 8192);
    ASSERT_FALSE(bytes.empty());
    ASSERT_LT(bytes.size(), 2000u);
    const std::filesystem::path path = Write("claims.jpg", bytes);
    EXPECT_EQ(Convert(PictureParam(path, kScanMode)), FARROW3_STATUS_UNREADABLE);
    const std::filesystem::path bitmap = folder_.path() / "claims.bmp";
    EXPECT_EQ(lib().jpegToBmpFile(path.c_str(), bitmap.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(bitmap));
  }
}

}  // namespace
}  // namespace farrow::testing
