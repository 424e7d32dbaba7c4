// Any bytes as a font's `kern` table: the pairs read, never a crash; no
// more pairs than whole six-byte records the bytes hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "editor/fonts/kern_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view table(reinterpret_cast<const char*>(data), size);
  const auto pairs = quillet::ParseKernTable(table);
  if (pairs.size() > size / 6) std::abort();
  return 0;
}
