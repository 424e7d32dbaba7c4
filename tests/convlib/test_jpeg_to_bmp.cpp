// JpegToBmpFile as a caller uses it: pictures written here with libjpeg come
// back as Windows bitmaps of the same size and (nearly) the same pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/convlib/farrow3_api.h"
#include "tests/convlib/jpeg_writer.h"
#include "tests/platform/scratch_folder.h"

namespace farrow::testing {
namespace {

using platform::testing::ReadFileBytes;
using platform::testing::ScratchFolder;
using platform::testing::WriteFileBytes;

// A picture of flat 8x8 blocks, so the JPEG round trip keeps the values.
std::vector<uint8_t> BlockPicture(int width, int height, int channels) {
  std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * channels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < channels; ++c) {
        // Blocks count from 0, so the last one in a 21 by 16 colour picture (x block 2, y block 1)
        // starts at 120 + 90 = 210. Its channels are 210, 250 and 290, and the cast wraps 290 to
        // 34. The wrap is harmless because the block stays flat.
        pixels[(static_cast<std::size_t>(y) * width + x) * channels + c] =
            static_cast<uint8_t>((x / 8) * 60 + (y / 8) * 90 + c * 40);
      }
    }
  }
  return pixels;
}

// Reads `size` bytes as a little-endian number, going from the highest byte down: 36 04 00 00
// (hex) gives 0x436 = 1078. The cast to uint8_t keeps bytes above 0x7F from being sign-extended.
// The caller must make sure that at + size lies within `bytes`.
uint32_t Le(const std::string& bytes, std::size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

class JpegToBmpTest : public Farrow3Test {
 protected:
  ScratchFolder folder_;
};

TEST_F(JpegToBmpTest, ColourAndGreyPicturesBecomeBitmapsOfTheirOwnFormat) {
  struct Case {
    int channels;
    uint32_t bitsPerPixel, paletteBytes;
  };
  for (const Case& c : {Case{3, 24, 0}, Case{1, 8, 1024}}) {
    SCOPED_TRACE(c.channels);
    constexpr int kWidth = 21, kHeight = 16;  // rows of 63 bytes (or 21) need padding
    const std::vector<uint8_t> pixels = BlockPicture(kWidth, kHeight, c.channels);
    const std::filesystem::path jpeg = folder_.path() / "in.jpg", bmp = folder_.path() / "out.bmp";
    ASSERT_TRUE(WriteJpeg(jpeg, pixels, kWidth, kHeight, c.channels));
    ASSERT_EQ(lib().jpegToBmpFile(jpeg.c_str(), bmp.c_str()), 1);

    const std::string file = ReadFileBytes(bmp);
    // 54 bytes are the two bitmap headers, 14 + 40. The fixed offsets read below all lie within
    // them, so a shorter file has to stop the test here.
    ASSERT_GE(file.size(), 54u);
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(Le(file, 2, 4), file.size());
    EXPECT_EQ(Le(file, 18, 4), uint32_t{kWidth});
    EXPECT_EQ(Le(file, 22, 4), uint32_t{kHeight});
    EXPECT_EQ(Le(file, 28, 2), c.bitsPerPixel);
    const uint32_t pixelOffset = Le(file, 10, 4);
    // The grey bitmap carries a palette of 256 entries of 4 bytes between headers and pixels, so
    // its pixels start at 1078.
    EXPECT_EQ(pixelOffset, 54 + c.paletteBytes);
    // Rows are padded to a multiple of 4 bytes: 63 becomes 64, and 21 becomes 24.
    const std::size_t rowBytes = (kWidth * c.channels + 3) / 4 * 4;
    // Fatal on purpose, since the pixel loop indexes the file without further checks.
    ASSERT_EQ(file.size(), pixelOffset + rowBytes * kHeight);
    // Bottom-up rows, blue-green-red: compare every pixel within JPEG's error.
    int worst = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        for (int ch = 0; ch < c.channels; ++ch) {
          // Row and channel are both mirrored: red of the top left pixel is at 54 + 15 * 64 + 2 =
          // 1016. For grey the channel term is 0.
          const int stored = static_cast<uint8_t>(
              file[pixelOffset + (kHeight - 1 - y) * rowBytes + x * c.channels + (c.channels - 1 - ch)]);
          worst = std::max(
              worst, std::abs(stored - pixels[(static_cast<std::size_t>(y) * kWidth + x) * c.channels + ch]));
        }
      }
    }
    EXPECT_LE(worst, 4);
  }
}

TEST_F(JpegToBmpTest, FailuresGiveZeroAndLeaveTheTargetAlone) {
  const std::filesystem::path bmp = folder_.path() / "keep.bmp";
  WriteFileBytes(bmp, "previous");
  const std::filesystem::path notJpeg = folder_.path() / "noise.jpg";
  // The count of 26 takes in the literal's closing NUL. The text opens with JPEG marker bytes, so
  // the first bytes alone do not give it away.
  WriteFileBytes(notJpeg, std::string("\xFF\xD8\xFF\xE0 not really a picture", 26));
  EXPECT_EQ(lib().jpegToBmpFile((folder_.path() / "absent.jpg").c_str(), bmp.c_str()), 0);
  EXPECT_EQ(lib().jpegToBmpFile(notJpeg.c_str(), bmp.c_str()), 0);
  EXPECT_EQ(lib().jpegToBmpFile(folder_.path().c_str(), bmp.c_str()), 0);
  EXPECT_EQ(ReadFileBytes(bmp), "previous");

  const std::filesystem::path jpeg = folder_.path() / "ok.jpg";
  ASSERT_TRUE(WriteJpeg(jpeg, BlockPicture(8, 8, 1), 8, 8, 1));
  // The picture is good here; only the target's missing folders make the call fail.
  EXPECT_EQ(lib().jpegToBmpFile(jpeg.c_str(), (folder_.path() / "no" / "such" / "folder.bmp").c_str()), 0);
  EXPECT_EQ(lib().jpegToBmpFile(nullptr, bmp.c_str()), 0);
  EXPECT_EQ(lib().jpegToBmpFile(jpeg.c_str(), nullptr), 0);
}

TEST_F(JpegToBmpTest, AShiftJisPictureNameIsFound) {
  // The file is stored under the UTF-8 name, while the call below passes the same two characters
  // in Shift-JIS. The last byte there, 0x53, is also ASCII 'S', so the name must be converted by
  // whole characters.
  ASSERT_TRUE(WriteJpeg(folder_.path() / "\xE3\x83\xAD\xE3\x82\xB4.jpg", BlockPicture(8, 8, 3), 8, 8, 3));
  const std::filesystem::path bmp = folder_.path() / "out.bmp";
  EXPECT_EQ(lib().jpegToBmpFile((folder_.path() / "\x83\x8D\x83\x53.jpg").c_str(), bmp.c_str()), 1);
  EXPECT_TRUE(std::filesystem::exists(bmp));
}

}  // namespace
}  // namespace farrow::testing
