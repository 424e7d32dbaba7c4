// Solid lines written into a pixel buffer: the pixels chosen, both ends
// drawn, and the same pixels whatever part of the line a buffer shows.
#include "editor/editing/viewer/raster_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace quillet {
namespace {

constexpr uint32_t kInk = 0xFF000000u;

// A buffer with a guard column on the right that must stay untouched.
struct Canvas {
  Canvas(int width, int height)
      : width(width), height(height), words(static_cast<std::size_t>((width + 1) * height)) {}
  PixelBuffer Buffer() { return {words.data(), width, height, width + 1}; }
  std::vector<PixelPoint> Inked() const {
    std::vector<PixelPoint> inked;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x <= width; ++x) {
        if (words[static_cast<std::size_t>(y * (width + 1) + x)] == kInk) inked.push_back({x, y});
      }
    }
    return inked;
  }
  int width;
  int height;
  std::vector<uint32_t> words;
};

TEST(RasterLine, TakesTheRoundedExactPositionAndBothEnds) {
  Canvas canvas(10, 10);
  DrawSolidLine(canvas.Buffer(), {0, 0}, {4, 1}, kInk);
  EXPECT_THAT(canvas.Inked(),
              ::testing::UnorderedElementsAre(PixelPoint{0, 0}, PixelPoint{1, 0}, PixelPoint{2, 1},
                                              PixelPoint{3, 1}, PixelPoint{4, 1}));
}

TEST(RasterLine, SteepBackwardAndSinglePixelLines) {
  Canvas canvas(10, 10);
  DrawSolidLine(canvas.Buffer(), {5, 7}, {5, 3}, kInk);
  DrawSolidLine(canvas.Buffer(), {8, 8}, {8, 8}, kInk);
  DrawSolidLine(canvas.Buffer(), {2, 9}, {0, 5}, kInk);
  EXPECT_THAT(canvas.Inked(), ::testing::UnorderedElementsAre(
                                  PixelPoint{5, 3}, PixelPoint{5, 4}, PixelPoint{5, 5}, PixelPoint{5, 6},
                                  PixelPoint{5, 7}, PixelPoint{8, 8}, PixelPoint{0, 5}, PixelPoint{1, 6},
                                  PixelPoint{1, 7}, PixelPoint{2, 8}, PixelPoint{2, 9}));
}

// A window of 40 x 30 at (100, 120) of a 400 x 300 buffer must get exactly
// the big buffer's pixels, for lines from anywhere, also far outside.
TEST(RasterLine, CutLinesKeepTheirPixels) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(-5000, 5000);
  std::uniform_int_distribution<int> near(60, 180);
  for (int round = 0; round < 300; ++round) {
    const bool far = round % 2 == 0;
    const PixelPoint from{far ? coordinate(random) : near(random), far ? coordinate(random) : near(random)};
    const PixelPoint to{near(random), near(random)};
    Canvas big(400, 300);
    Canvas window(40, 30);
    DrawSolidLine(big.Buffer(), from, to, kInk);
    DrawSolidLine(window.Buffer(), {from.x - 100, from.y - 120}, {to.x - 100, to.y - 120}, kInk);
    std::vector<PixelPoint> expected;
    for (const PixelPoint& p : big.Inked()) {
      if (p.x >= 100 && p.x < 140 && p.y >= 120 && p.y < 150) expected.push_back({p.x - 100, p.y - 120});
    }
    ASSERT_EQ(window.Inked(), expected) << from.x << "," << from.y << " to " << to.x << "," << to.y;
  }
}

}  // namespace
}  // namespace quillet
