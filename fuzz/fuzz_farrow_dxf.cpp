// Any bytes as a DXF drawing, converted through the library's export as a
// caller would: every input must end in a status (never a crash, a hang or
// an unbounded allocation), and a successful conversion must hand back
// well-formed strokes. The last eight bytes, which are part of the drawing
// as well, pick the conversion parameters (placement, order, joining,
// extended output); one of them also picks a layer selection.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/farrow_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static farrow_fuzz::ScratchFile file("input.dxf");
  uint8_t choice[8];
  for (size_t i = 0; i < 8; ++i) choice[i] = size >= 8 ? data[size - 8 + i] : 0;
  TMcParam param = farrow_fuzz::ParamFor(file.Write(data, size), choice);
  // Layers "0" and "A" only, for every fourth input.
  static TMcLayerTable layers;
  std::memset(&layers, 0, sizeof layers);
  std::strcpy(layers.names[0], "0");
  std::strcpy(layers.names[1], "A");
  if ((choice[7] & 0x0C) == 0x0C) param.layerNames = &layers;
  farrow_fuzz::ConvertAndCheck(param, (choice[7] & 1) != 0, {0, 4, 5, 6, 7, 20, 30, 34, 35, 36});
  return 0;
}
