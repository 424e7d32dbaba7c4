// Any bytes as a plot file, converted through the library's export as a
// caller would: every input must end in a status (never a crash, a hang or
// an unbounded allocation), and a successful conversion must hand back
// well-formed strokes. The last eight bytes, which are part of the program
// as well, pick the conversion parameters, so placement, ordering and
// joining run on whatever the interpreter produced.
#include <cstddef>
#include <cstdint>

#include "fuzz/farrow_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static farrow_fuzz::ScratchFile file("input.plt");
  uint8_t choice[8];
  for (size_t i = 0; i < 8; ++i) choice[i] = size >= 8 ? data[size - 8 + i] : 0;
  const TMcParam param = farrow_fuzz::ParamFor(file.Write(data, size), choice);
  farrow_fuzz::ConvertAndCheck(param, (choice[7] & 1) != 0, {0, 4, 5, 6, 7, 20, 50});
  return 0;
}
