#include "convlib/picture/picture_grey.h"

#include <cstddef>

namespace farrow {
namespace {

// 0.299, 0.587 and 0.114 in units of 1/65536; they add up to 65536.
constexpr uint32_t kRedWeight = 19595;
constexpr uint32_t kGreenWeight = 38470;
constexpr uint32_t kBlueWeight = 7471;

}  // namespace

uint8_t GreyOf(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<uint8_t>((kRedWeight * red + kGreenWeight * green + kBlueWeight * blue + 32768) >> 16);
}

void ConvertToGrey(TPicture& picture) {
  if (picture.channels != 3) return;
  const std::size_t count = std::size_t{picture.width} * picture.height;
  uint8_t* pixels = picture.pixels.data();
  // Pixel i is written at i after it was read at 3i: never ahead of reading.
  for (std::size_t i = 0; i < count; ++i)
    pixels[i] = GreyOf(pixels[3 * i], pixels[3 * i + 1], pixels[3 * i + 2]);
  picture.channels = 1;
  picture.pixels.resize(count);
  picture.pixels.shrink_to_fit();
}

}  // namespace farrow
