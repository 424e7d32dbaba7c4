// Windows bitmap files through the library's export: the same picture in
// every supported storage converts to the same scan strokes, and malformed,
// lying or hostile files end in their status without a crash.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/convlib/picture_fixture.h"

namespace farrow::testing {
namespace {

// Colours that are not greys, so the colour path is taken: a dark blue
// (grey 52) and a light yellow (grey 227).
constexpr Rgb kDark{20, 40, 200};
constexpr Rgb kLight{250, 240, 100};

const std::vector<std::string> kPattern = {
    "##..###",
    ".#.#...",
    "......#",
};

TestPicture ColourPattern() { return Drawn(kPattern, {{'#', kDark}, {'.', kLight}}); }
TestPicture BlackWhitePattern() { return Drawn(kPattern); }

// The rows of kPattern as scan strokes: 7 pixels wide rows need padding in
// every bit depth.
const Strokes kPatternStrokes = Joined({
    Line(0, 30, 20, 30), Line(40, 30, 70, 30),   // row 0
    Line(10, 20, 20, 20), Line(30, 20, 40, 20),  // row 1
    Line(60, 10, 70, 10),                        // row 2
});

struct Encoding {
  const char* name;
  std::function<std::string()> bytes;
};

BmpFormat Format(int bits, BmpHeader header = BmpHeader::Info, bool topDown = false,
                 std::vector<Rgb> palette = {}, std::array<uint32_t, 3> masks = {}) {
  BmpFormat format;
  format.bits = bits;
  format.header = header;
  format.topDown = topDown;
  format.palette = std::move(palette);
  format.masks = masks;
  return format;
}

std::string Colour(const BmpFormat& format) { return BmpBytes(ColourPattern(), format); }

// Palette [light, dark]: index 0 is what skipped pixels keep.
const std::vector<Rgb> kTwoColours = {kLight, kDark};

const std::vector<uint8_t> kRle8Pattern = {
    0, 2, 6, 0, 1, 1, 0, 0,        // bottom row: move right 6, one dark, end of row
    0, 3, 0, 1, 0, 0, 1, 1, 0, 0,  // literal light-dark-light (padded), one dark, end of row
    2, 1, 2, 0, 3, 1, 0, 1,        // top row, end of picture
};
const std::vector<uint8_t> kRle4Pattern = {
    6, 0x00, 1,    0x10, 0,    0,                    // six light, one dark, end of row
    0, 5,    0x01, 0x01, 0x00, 0,    2, 0x00, 0, 0,  // five literal nibbles (padded), two light, end of row
    2, 0x11, 2,    0x00, 3,    0x11, 0, 1,           // top row, end of picture
};

const Encoding kEncodings[] = {
    {"1 bit", [] { return Colour(Format(1, BmpHeader::Info, false, kTwoColours)); }},
    {"1 bit, grey palette",
     [] {
       return BmpBytes(BlackWhitePattern(), Format(1, BmpHeader::Info, false, {kWhite, kBlack}));
     }},
    {"1 bit, core header", [] { return Colour(Format(1, BmpHeader::Core, false, kTwoColours)); }},
    {"1 bit, top-down", [] { return Colour(Format(1, BmpHeader::Info, true, kTwoColours)); }},
    {"4 bit, short palette",
     [] {
       return Colour(Format(4, BmpHeader::Info, false, {kLight, kWhite, kDark}));
     }},
    {"4 bit, V5 header", [] { return Colour(Format(4, BmpHeader::V5, false, kTwoColours)); }},
    {"8 bit, grey palette", [] { return GreyBmpBytes(BlackWhitePattern()); }},
    {"8 bit, two colours", [] { return Colour(Format(8, BmpHeader::Info, false, kTwoColours)); }},
    {"8 bit, top-down", [] { return Colour(Format(8, BmpHeader::Info, true, kTwoColours)); }},
    {"16 bit, 5-5-5", [] { return Colour(Format(16)); }},
    {"16 bit, 5-6-5 masks",
     [] {
       return Colour(Format(16, BmpHeader::Info, false, {}, {0xF800, 0x07E0, 0x001F}));
     }},
    {"16 bit, masks in a V4 header",
     [] {
       return Colour(Format(16, BmpHeader::V4, false, {}, {0x7C00, 0x03E0, 0x001F}));
     }},
    {"16 bit, top-down", [] { return Colour(Format(16, BmpHeader::Info, true)); }},
    {"24 bit", [] { return Colour(Format(24)); }},
    {"24 bit, core header", [] { return Colour(Format(24, BmpHeader::Core)); }},
    {"24 bit, top-down", [] { return Colour(Format(24, BmpHeader::Info, true)); }},
    {"24 bit, V5 header", [] { return Colour(Format(24, BmpHeader::V5)); }},
    {"32 bit", [] { return Colour(Format(32)); }},
    {"32 bit, high masks",
     [] {
       return Colour(Format(32, BmpHeader::Info, false, {}, {0xFF000000, 0xFF0000, 0xFF00}));
     }},
    {"32 bit, 10-bit masks in a V5 header",
     [] {
       return Colour(Format(32, BmpHeader::V5, false, {}, {0x3FF00000, 0x000FFC00, 0x000003FF}));
     }},
    {"32 bit, top-down", [] { return Colour(Format(32, BmpHeader::Info, true)); }},
    {"8-bit runs", [] { return RleBmpBytes(7, 3, 8, kTwoColours, kRle8Pattern); }},
    {"4-bit runs", [] { return RleBmpBytes(7, 3, 4, kTwoColours, kRle4Pattern); }},
};

class BmpReaderTest : public PictureTest {};

TEST_F(BmpReaderTest, EveryStorageGivesTheSameStrokes) {
  for (const Encoding& encoding : kEncodings) {
    SCOPED_TRACE(encoding.name);
    EXPECT_EQ(StrokesOf(Write("pattern.bmp", encoding.bytes())), kPatternStrokes);
  }
}

TEST_F(BmpReaderTest, RunsPastTheRowEndAreCutAndMovesSkipPixels) {
  // Bottom row: nine dark pixels (two beyond the row), end of row. Then a
  // move right three and up one skips the middle row; skipped pixels keep
  // index 0 (light). Top row: two dark pixels from column 3, end of picture.
  const std::vector<uint8_t> runs = {9, 1, 0, 0, 0, 2, 3, 1, 2, 1, 0, 1};
  EXPECT_EQ(StrokesOf(Write("runs.bmp", RleBmpBytes(7, 3, 8, kTwoColours, runs))),
            Joined({Line(30, 30, 50, 30), Line(0, 10, 70, 10)}));
}

TEST_F(BmpReaderTest, PaletteIndicesBeyondThePaletteAreBlack) {
  // A 4-bit picture with a palette of one white entry: index 3 is black.
  BmpFormat format = Format(4, BmpHeader::Info, false, {kWhite, kWhite, kWhite, kWhite});
  std::string bytes = BmpBytes(Drawn({"..", ".."}), format);
  // One palette entry only, and a second-row pixel of index 3.
  SetLe(bytes, 46, 1, 4);
  const std::size_t pixels = static_cast<uint8_t>(bytes[10]);
  bytes[pixels] = 0x03;  // bottom row: white, index 3
  EXPECT_EQ(StrokesOf(Write("short.bmp", bytes)), Line(10, 10, 20, 10));
}

// Patches of a valid 24-bit file (7 × 3, 40-byte header, pixels at 54).
struct BadFile {
  const char* name;
  std::function<void(std::string&)> patch;
  int32_t status;
};

const BadFile kBadFiles[] = {
    {"empty", [](std::string& b) { b.clear(); }, FARROW3_STATUS_UNREADABLE},
    {"cut in the file header", [](std::string& b) { b.resize(10); }, FARROW3_STATUS_UNREADABLE},
    {"cut in the info header", [](std::string& b) { b.resize(30); }, FARROW3_STATUS_UNREADABLE},
    {"cut in the pixels", [](std::string& b) { b.resize(b.size() - 5); }, FARROW3_STATUS_UNREADABLE},
    {"no BM", [](std::string& b) { b[1] = 'A'; }, FARROW3_STATUS_UNREADABLE},
    {"64-byte info header", [](std::string& b) { SetLe(b, 14, 64, 4); }, FARROW3_STATUS_UNREADABLE},
    {"20-byte info header", [](std::string& b) { SetLe(b, 14, 20, 4); }, FARROW3_STATUS_UNREADABLE},
    {"width 0", [](std::string& b) { SetLe(b, 18, 0, 4); }, FARROW3_STATUS_UNREADABLE},
    {"negative width", [](std::string& b) { SetLe(b, 18, static_cast<uint32_t>(-7), 4); },
     FARROW3_STATUS_UNREADABLE},
    {"height 0", [](std::string& b) { SetLe(b, 22, 0, 4); }, FARROW3_STATUS_UNREADABLE},
    {"most negative height", [](std::string& b) { SetLe(b, 22, 0x80000000u, 4); }, FARROW3_STATUS_UNREADABLE},
    {"two planes", [](std::string& b) { SetLe(b, 26, 2, 2); }, FARROW3_STATUS_UNREADABLE},
    {"2 bits", [](std::string& b) { SetLe(b, 28, 2, 2); }, FARROW3_STATUS_UNREADABLE},
    {"64 bits", [](std::string& b) { SetLe(b, 28, 64, 2); }, FARROW3_STATUS_UNREADABLE},
    {"embedded JPEG", [](std::string& b) { SetLe(b, 30, 4, 4); }, FARROW3_STATUS_UNREADABLE},
    {"embedded PNG", [](std::string& b) { SetLe(b, 30, 5, 4); }, FARROW3_STATUS_UNREADABLE},
    {"alpha masks", [](std::string& b) { SetLe(b, 30, 6, 4); }, FARROW3_STATUS_UNREADABLE},
    {"8-bit runs at 24 bits", [](std::string& b) { SetLe(b, 30, 1, 4); }, FARROW3_STATUS_UNREADABLE},
    {"masks at 24 bits", [](std::string& b) { SetLe(b, 30, 3, 4); }, FARROW3_STATUS_UNREADABLE},
    {"pixels beyond the end", [](std::string& b) { SetLe(b, 10, 1000, 4); }, FARROW3_STATUS_UNREADABLE},
    {"pixels inside the header", [](std::string& b) { SetLe(b, 10, 30, 4); }, FARROW3_STATUS_UNREADABLE},
    {"lying size: 2000 x 2000", [](std::string& b) { SetLe(b, 18, 2000, 4), SetLe(b, 22, 2000, 4); },
     FARROW3_STATUS_UNREADABLE},
    {"the largest picture, file too short",
     [](std::string& b) { SetLe(b, 18, 8192, 4), SetLe(b, 22, 8192, 4); }, FARROW3_STATUS_UNREADABLE},
    {"one row beyond the largest picture",
     [](std::string& b) { SetLe(b, 18, 65536, 4), SetLe(b, 22, 1025, 4); }, FARROW3_STATUS_OUT_OF_RANGE},
    {"100000 x 100000", [](std::string& b) { SetLe(b, 18, 100000, 4), SetLe(b, 22, 100000, 4); },
     FARROW3_STATUS_OUT_OF_RANGE},
    {"100000 x 100000 top-down",
     [](std::string& b) { SetLe(b, 18, 100000, 4), SetLe(b, 22, static_cast<uint32_t>(-100000), 4); },
     FARROW3_STATUS_OUT_OF_RANGE},
};

TEST_F(BmpReaderTest, BadFilesEndInTheirStatus) {
  const std::string good = Colour(Format(24));
  ASSERT_EQ(Convert(PictureParam(Write("good.bmp", good), kScanMode)), FARROW3_STATUS_OK);
  for (const BadFile& bad : kBadFiles) {
    SCOPED_TRACE(bad.name);
    std::string bytes = good;
    bad.patch(bytes);
    EXPECT_EQ(Convert(PictureParam(Write("bad.bmp", bytes), kScanMode)), bad.status);
  }
}

TEST_F(BmpReaderTest, BadMasksAndPalettesAreUnreadable) {
  const std::array<uint32_t, 3> kBadMasks[] = {
      {0, 0x03E0, 0x001F},       // a missing channel
      {0x7C00, 0x03E0, 0x0015},  // bits not in one run
      {0x7C00, 0x07E0, 0x001F},  // overlapping
      {0x1F0000, 0x03E0, 0x1F},  // beyond 16 bits
  };
  for (const auto& masks : kBadMasks) {
    SCOPED_TRACE(masks[0]);
    EXPECT_EQ(
        Convert(PictureParam(Write("masks.bmp", Colour(Format(16, BmpHeader::Info, false, {}, masks))), 0)),
        FARROW3_STATUS_UNREADABLE);
  }
  std::string paletteCut = GreyBmpBytes(BlackWhitePattern());
  paletteCut.resize(54 + 100);  // inside the 1024-byte palette
  EXPECT_EQ(Convert(PictureParam(Write("palette.bmp", paletteCut), 0)), FARROW3_STATUS_UNREADABLE);
  std::string noPalette = GreyBmpBytes(BlackWhitePattern());
  SetLe(noPalette, 10, 54, 4);  // pixels right after the header: no room for a palette
  EXPECT_EQ(Convert(PictureParam(Write("nopalette.bmp", noPalette), 0)), FARROW3_STATUS_UNREADABLE);
}

TEST_F(BmpReaderTest, BadRunsAreUnreadable) {
  struct BadRuns {
    const char* name;
    int bits;
    std::vector<uint8_t> runs;
  };
  const BadRuns kBad[] = {
      {"ends before the end code", 8, {7, 1, 0, 0, 7, 1}},
      {"ends inside a move", 8, {0, 2, 3}},
      {"ends inside a literal run", 8, {0, 5, 1, 1}},
      {"4-bit runs ending inside a literal run", 4, {0, 7, 0x11}},
      {"nothing", 8, {}},
  };
  for (const BadRuns& bad : kBad) {
    SCOPED_TRACE(bad.name);
    EXPECT_EQ(Convert(PictureParam(Write("runs.bmp", RleBmpBytes(7, 3, bad.bits, kTwoColours, bad.runs)), 0)),
              FARROW3_STATUS_UNREADABLE);
  }
  // Runs need the matching bit depth and rows from the bottom.
  std::string wrongDepth = RleBmpBytes(7, 3, 8, kTwoColours, kRle8Pattern);
  SetLe(wrongDepth, 28, 4, 2);
  EXPECT_EQ(Convert(PictureParam(Write("depth.bmp", wrongDepth), 0)), FARROW3_STATUS_UNREADABLE);
  std::string topDown = RleBmpBytes(7, 3, 8, kTwoColours, kRle8Pattern);
  SetLe(topDown, 22, static_cast<uint32_t>(-3), 4);
  EXPECT_EQ(Convert(PictureParam(Write("topdown.bmp", topDown), 0)), FARROW3_STATUS_UNREADABLE);
}

TEST_F(BmpReaderTest, AFolderOrAnEmptyNameIsNotAPicture) {
  std::filesystem::create_directory(folder_.path() / "folder.bmp");
  EXPECT_EQ(Convert(PictureParam(folder_.path() / "folder.bmp", 0)), FARROW3_STATUS_NOT_FOUND);
  EXPECT_EQ(Convert(PictureParam(folder_.path() / "absent.bmp", 0)), FARROW3_STATUS_NOT_FOUND);
}

}  // namespace
}  // namespace farrow::testing
