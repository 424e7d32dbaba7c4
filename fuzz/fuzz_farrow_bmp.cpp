// Any bytes as a Windows bitmap file, converted through the library's export
// as a caller would: every input must end in a status (never a crash, a
// hang or an unbounded allocation), and a successful conversion must hand
// back well-formed strokes. The last twelve bytes (past the pixels of most
// files) pick the conversion and picture parameters, so every mode runs on
// whatever the reader produced. Output sizes follow the claimed picture
// size (see SetSizeNearPicture).
#include <cstddef>
#include <cstdint>

#include "fuzz/farrow_fuzz_support.h"
#include "fuzz/farrow_picture_fuzz.h"

namespace {

uint32_t Le(const uint8_t* data, size_t size, size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | farrow_fuzz::ByteAt(data, size, at + i);
  return value;
}

// Width and height as the info header claims them.
farrow_fuzz::ClaimedSize Claimed(const uint8_t* data, size_t size) {
  if (Le(data, size, 14, 4) == 12) return {Le(data, size, 18, 2), Le(data, size, 20, 2)};
  const auto width = static_cast<int32_t>(Le(data, size, 18, 4));
  const auto height = static_cast<int32_t>(Le(data, size, 22, 4));
  const int64_t rows = height < 0 ? -int64_t{height} : height;
  return {width <= 0 ? 0 : static_cast<uint64_t>(width), static_cast<uint64_t>(rows)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static farrow_fuzz::ScratchFile file("input.bmp");
  return farrow_fuzz::ConvertPicture(file, data, size, Claimed(data, size));
}
