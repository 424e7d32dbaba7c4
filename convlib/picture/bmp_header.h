#pragma once
// The headers of a Windows bitmap file: the 14-byte file header, one info
// header (the 12-byte core header, or the 40-byte header and its 52, 56, 108
// and 124-byte extensions), the colour masks and the palette. What they
// claim is checked against the picture limit and the file's length before a
// single pixel is read or anything is allocated for the pixels.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "convlib/picture/picture.h"

namespace farrow {

enum class TBmpCompression { None, Rle8, Rle4, BitFields };

struct TBmpColour {
  uint8_t red = 0, green = 0, blue = 0;
};

// One colour channel of a 16 or 32-bit pixel: the bits of `mask`, scaled to
// 0..255.
struct TBmpChannel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t maximum = 0;  // mask >> shift; 0 for an absent channel

  uint8_t Of(uint32_t pixel) const {
    return maximum == 0 ? 0
                        : static_cast<uint8_t>((((pixel & mask) >> shift) * 255u + maximum / 2) / maximum);
  }
};

struct TBmpLayout {
  uint32_t width = 0;
  uint32_t height = 0;
  bool topDown = false;  // rows stored from the top (negative height)
  uint32_t bitsPerPixel = 0;
  TBmpCompression compression = TBmpCompression::None;
  std::array<TBmpChannel, 3> channels{};  // red, green, blue of 16 and 32-bit pixels
  // Pictures of 1, 4 and 8 bits: all 2^bits entries; entries the file does
  // not have are black.
  std::array<TBmpColour, 256> palette{};
  bool greyPalette = false;  // every entry has red = green = blue
  uint64_t dataOffset = 0;   // where the pixel data starts in the file
  uint64_t dataBytes = 0;    // how many bytes of it the decoder reads
  uint64_t rowBytes = 0;     // bytes of one stored row, padding included (uncompressed)
};

// The file header, info header, masks and palette all lie in this many
// first bytes of a file.
constexpr std::size_t kBmpHeadBytes = 14 + 124 + 12 + 256 * 4;

// Reads the layout from `head`, the first kBmpHeadBytes bytes of a file of
// `fileSize` bytes (or all of it when shorter). Unreadable for anything but
// 1, 4, 8, 16, 24 and 32 bits per pixel stored plainly, as 8-bit or 4-bit
// runs or (16 and 32 bits) with colour masks, and for data the file does
// not hold; TooLarge for more than TPicture::kMaxPixels pixels.
TPictureLoad ParseBmpLayout(std::string_view head, uint64_t fileSize, TBmpLayout& layout);

}  // namespace farrow
