// Any bytes as a marker vector file, converted through the library's export
// as a caller would: every input must end in a status, and a successful
// conversion must hand back well-formed strokes inside the result array.
// Header bytes 40-47, which the converter does not read, pick the
// conversion parameters, so the post-processing runs in every order.
#include <cstddef>
#include <cstdint>

#include "fuzz/farrow_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static farrow_fuzz::ScratchFile file("input.vec");
  uint8_t choice[8];
  for (size_t i = 0; i < 8; ++i) choice[i] = farrow_fuzz::ByteAt(data, size, 40 + i);
  const TMcParam param = farrow_fuzz::ParamFor(file.Write(data, size), choice);
  farrow_fuzz::ConvertAndCheck(param, (choice[7] & 1) != 0, {0, 2, 4, 5, 6, 7, 20});
  return 0;
}
