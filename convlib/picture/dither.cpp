#include "convlib/picture/dither.h"

#include <utility>
#include <vector>

namespace farrow {
namespace {

constexpr int kMatrix[4][4] = {{4, 12, 6, 14}, {10, 0, 8, 2}, {7, 15, 5, 13}, {9, 3, 11, 1}};
constexpr int kMiddle = 128;
constexpr uint8_t kBlack = 0, kWhite = 255;

}  // namespace

void OrderedDither(TPicture& picture) {
  for (uint32_t y = 0; y < picture.height; ++y) {
    uint8_t* row = picture.Row(y);
    for (uint32_t x = 0; x < picture.width; ++x)
      row[x] = row[x] >= 16 * kMatrix[y % 4][x % 4] ? kWhite : kBlack;
  }
}

void ErrorDiffusionDither(TPicture& picture) {
  // Errors received by the current and the next row; one slot of margin on
  // each side takes the shares that would leave the picture.
  const std::size_t width = picture.width;
  std::vector<int> current(width + 2, 0), next(width + 2, 0);
  for (uint32_t y = 0; y < picture.height; ++y) {
    uint8_t* row = picture.Row(y);
    const bool lastRow = y + 1 == picture.height;
    for (std::size_t x = 0; x < width; ++x) {
      const int value = row[x] + current[x + 1];
      row[x] = value >= kMiddle ? kWhite : kBlack;
      const int error = value - row[x];
      current[x + 2] += error * 7 / 16;
      if (lastRow) continue;
      next[x] += error * 3 / 16;
      next[x + 1] += error * 5 / 16;
      next[x + 2] += error * 1 / 16;
    }
    std::swap(current, next);
    std::fill(next.begin(), next.end(), 0);
  }
}

}  // namespace farrow
