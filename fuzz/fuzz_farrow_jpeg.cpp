// Any bytes as a JPEG file, converted through the library's export as a
// caller would: every input must end in a status (never a crash, a hang or
// an unbounded allocation), and a successful conversion must hand back
// well-formed strokes. The last twelve bytes (after the end of most
// pictures) pick the conversion and picture parameters.
#include <cstddef>
#include <cstdint>

#include "fuzz/farrow_fuzz_support.h"
#include "fuzz/farrow_picture_fuzz.h"

namespace {

// The largest width × height of any frame header (markers C0-CF but C4, C8
// and CC) in the bytes.
farrow_fuzz::ClaimedSize Claimed(const uint8_t* data, size_t size) {
  farrow_fuzz::ClaimedSize largest;
  for (size_t i = 0; i + 8 < size; ++i) {
    if (data[i] != 0xFF || (data[i + 1] & 0xF0) != 0xC0) continue;
    const uint8_t marker = data[i + 1];
    if (marker == 0xC4 || marker == 0xC8 || marker == 0xCC) continue;
    const uint64_t height = uint64_t{data[i + 5]} << 8 | data[i + 6];
    const uint64_t width = uint64_t{data[i + 7]} << 8 | data[i + 8];
    if (width * height > largest.width * largest.height) largest = {width, height};
  }
  return largest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static farrow_fuzz::ScratchFile file("input.jpg");
  return farrow_fuzz::ConvertPicture(file, data, size, Claimed(data, size));
}
