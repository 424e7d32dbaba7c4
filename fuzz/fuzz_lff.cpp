// Any bytes as a CAD stroke font: reading fails cleanly or gives glyphs
// (references resolved, arcs expanded) that place and encode.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fontgen_pipeline.h"
#include "tools/fontgen/lff_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  PlaceAndEncode(fontgen::ReadLff(text));
  return 0;
}
