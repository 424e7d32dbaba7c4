/*
 * Walks the byte pairs of run-coded data and writes palette indices through a target that keeps
 * the current position. The decoder checks that input bytes are there before reading them; the
 * target checks that each pixel lies inside the picture before writing it.
 */
#include "convlib/picture/bmp_runs.h"

#include <cstddef>

namespace farrow {
namespace {

enum : uint8_t { kEndOfRow = 0, kEndOfPicture = 1, kMove = 2 };

class TRunTarget {
 public:
  TRunTarget(uint32_t width, uint32_t height, uint8_t* indices)
      : width_(width), height_(height), indices_(indices) {}

  bool Done() const { return row_ >= height_; }
  // The column advances even when the pixel is dropped, so an overlong run never wraps into the
  // next row. With width 10 and height 3, row 0, column 4 is index (3 - 1 - 0) * 10 + 4 = 24.
  void Put(uint8_t index) {
    if (column_ < width_ && row_ < height_)
      indices_[(std::size_t{height_} - 1 - row_) * width_ + column_] = index;
    ++column_;
  }
  void NextRow() {
    column_ = 0;
    ++row_;
  }
  void Move(uint8_t right, uint8_t up) {
    column_ += right;
    row_ += up;
  }

 private:
  uint64_t width_, height_;
  uint8_t* indices_;
  uint64_t column_ = 0;
  uint64_t row_ = 0;  // from the bottom
};

uint8_t Byte(std::string_view data, std::size_t at) { return static_cast<uint8_t>(data[at]); }

// The index-th pixel of bytes holding one (8-bit) or two (4-bit) pixels each.
uint8_t PixelOf(std::string_view data, std::size_t start, unsigned index, bool fourBit) {
  if (!fourBit) return Byte(data, start + index);
  const uint8_t pair = Byte(data, start + index / 2);
  return index % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

}  // namespace

bool DecodeBmpRuns(std::string_view data, bool fourBit, uint32_t width, uint32_t height, uint8_t* indices) {
  TRunTarget target(width, height, indices);
  std::size_t at = 0;
  while (!target.Done()) {
    // `at` never exceeds the data size, so this unsigned subtraction cannot wrap.
    if (data.size() - at < 2) return false;
    const uint8_t count = Byte(data, at), value = Byte(data, at + 1);
    at += 2;
    if (count != 0) {
      // In 4-bit data, count 5 with value 0x3A gives 3, 10, 3, 10, 3.
      for (unsigned k = 0; k < count; ++k)
        target.Put(fourBit ? (k % 2 == 0 ? value >> 4 : value & 0x0F) : value);
      continue;
    }
    if (value == kEndOfRow) {
      target.NextRow();
    } else if (value == kEndOfPicture) {
      return true;
    } else if (value == kMove) {
      if (data.size() - at < 2) return false;
      target.Move(Byte(data, at), Byte(data, at + 1));
      at += 2;
    } else {
      // Five 4-bit literals take 3 bytes, plus one of padding.
      const std::size_t bytes = fourBit ? (value + 1u) / 2 : value;
      if (data.size() - at < bytes) return false;
      for (unsigned k = 0; k < value; ++k) target.Put(PixelOf(data, at, k, fourBit));
      at += bytes + bytes % 2;
      // The padding byte may be missing at the very end of the data; stopping at the size keeps
      // the subtractions above valid.
      if (at > data.size()) at = data.size();
    }
  }
  return true;
}

}  // namespace farrow
