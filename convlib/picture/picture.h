#pragma once
// A decoded picture in memory: 8-bit grey or 24-bit colour pixels, rows from
// the top, no padding between rows.
#include <cstdint>
#include <vector>

namespace farrow {

// How reading a picture file ended: TooLarge when it holds more than
// TPicture::kMaxPixels pixels (found before anything is allocated for them).
enum class TPictureLoad { Ok, Unreadable, TooLarge };

struct TPicture {
  // Pictures above this many pixels are refused before anything is
  // allocated for them (an A4 page at 600 dpi has 35 million).
  static constexpr uint64_t kMaxPixels = uint64_t{1} << 26;

  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t channels = 0;  // 1 grey, 3 red-green-blue
  std::vector<uint8_t> pixels;

  std::size_t RowBytes() const { return std::size_t{width} * channels; }
  uint8_t* Row(uint32_t y) { return pixels.data() + y * RowBytes(); }
  const uint8_t* Row(uint32_t y) const { return pixels.data() + y * RowBytes(); }
};

}  // namespace farrow
