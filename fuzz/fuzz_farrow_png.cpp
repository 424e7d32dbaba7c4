// Any bytes as a PNG file, converted through the library's export as a
// caller would: every input must end in a status (never a crash, a hang or
// an unbounded allocation), and a successful conversion must hand back
// well-formed strokes. The last twelve bytes (after the end of most
// pictures) pick the conversion and picture parameters.
#include <cstddef>
#include <cstdint>

#include "fuzz/farrow_fuzz_support.h"
#include "fuzz/farrow_picture_fuzz.h"

namespace {

uint64_t BigEndian32(const uint8_t* data, size_t size, size_t at) {
  uint64_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | farrow_fuzz::ByteAt(data, size, at + i);
  return value;
}

// Width and height as the header chunk claims them.
farrow_fuzz::ClaimedSize Claimed(const uint8_t* data, size_t size) {
  return {BigEndian32(data, size, 16), BigEndian32(data, size, 20)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static farrow_fuzz::ScratchFile file("input.png");
  return farrow_fuzz::ConvertPicture(file, data, size, Claimed(data, size));
}
