// PNG pictures through the library's export: a logo written here with
// libpng converts point for point like the same picture as a bitmap, in
// every image mode; transparency is white; broken and oversized files end
// in their status.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "tests/convlib/picture_fixture.h"

namespace farrow::testing {
namespace {

using platform::testing::ReadFileBytes;

// A small logo with greys and colours, so that every mode has work.
TestPicture Logo() {
  return Drawn({"..............",
                ".####....rrr..",
                ".#..#...rrrrr.",
                ".####...rrrrr.",
                ".#......ggggg.",
                ".#..bb..ggggg.",
                "....bb........",
                ".dddddddddddd.",
                "..............",
                ".#.#.#.#.#.#.#"},
               {{'r', {220, 30, 40}}, {'g', Grey(110)}, {'b', {20, 40, 200}}, {'d', Grey(60)}});
}

// `channels` 1 (grey: the red channel is taken), 3, or 4 with every white
// pixel made transparent (and black underneath).
bool WritePng(const std::filesystem::path& path, const TestPicture& picture, int channels) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = channels == 1 ? PNG_FORMAT_GRAY : channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels;
  for (const Rgb& p : picture.pixels) {
    const bool clear = channels == 4 && p == kWhite;
    const std::array<uint8_t, 4> all = {clear ? uint8_t{0} : p.r, clear ? uint8_t{0} : p.g,
                                        clear ? uint8_t{0} : p.b, clear ? uint8_t{0} : uint8_t{255}};
    pixels.insert(pixels.end(), all.begin(), all.begin() + channels);
  }
  return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

void PutBigEndian(std::string& bytes, std::size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

class PicturePngTest : public PictureTest {};

TEST_F(PicturePngTest, ALogoConvertsLikeTheSameBitmapInEveryMode) {
  const TestPicture logo = Logo();
  const std::filesystem::path bitmap = Write("logo.bmp", BmpBytes(logo, BmpFormat{}));
  const std::filesystem::path colour = folder_.path() / "logo.png";
  const std::filesystem::path clear = folder_.path() / "clear.PNG";
  ASSERT_TRUE(WritePng(colour, logo, 3));
  ASSERT_TRUE(WritePng(clear, logo, 4));
  for (const int32_t mode : {kScanMode, kOutlineMode, kOrderedMode, kDiffusionMode}) {
    SCOPED_TRACE(mode);
    const Strokes expected = StrokesOf(bitmap, mode);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(StrokesOf(colour, mode), expected);
    EXPECT_EQ(StrokesOf(clear, mode), expected);
  }
}

TEST_F(PicturePngTest, AGreyPictureStaysGrey) {
  const TestPicture greys = Drawn({"#.d.", "dd##", "...."}, {{'d', Grey(90)}});
  const std::filesystem::path png = folder_.path() / "grey.png";
  ASSERT_TRUE(WritePng(png, greys, 1));
  EXPECT_EQ(StrokesOf(png, kScanMode), StrokesOf(WriteGrey(greys), kScanMode));
}

TEST_F(PicturePngTest, BrokenAndOversizedFiles) {
  const std::filesystem::path good = folder_.path() / "good.png";
  ASSERT_TRUE(WritePng(good, Logo(), 3));
  const std::string bytes = ReadFileBytes(good);
  ASSERT_GT(bytes.size(), 60u);
  std::string badCrc = bytes;
  badCrc[29] ^= 0x55;  // the header's CRC
  const std::string kBroken[] = {
      "", "\x89PNG\r\n\x1a\n", bytes.substr(0, 40), bytes.substr(0, bytes.size() - 30), "BM" + bytes.substr(2),
      badCrc,
  };
  for (const std::string& broken : kBroken) {
    EXPECT_EQ(Convert(PictureParam(Write("broken.png", broken), kScanMode)), FARROW3_STATUS_UNREADABLE);
  }
  // 100,000 × 100,000 pixels in the header (its CRC made right): refused
  // before anything is allocated for them.
  std::string huge = bytes;
  PutBigEndian(huge, 16, 100000);
  PutBigEndian(huge, 20, 100000);
  PutBigEndian(huge, 29,
               static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(huge.data() + 12), 17)));
  EXPECT_EQ(Convert(PictureParam(Write("huge.png", huge), kScanMode)), FARROW3_STATUS_OUT_OF_RANGE);
}

}  // namespace
}  // namespace farrow::testing
