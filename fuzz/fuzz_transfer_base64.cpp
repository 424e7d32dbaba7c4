// Any bytes as a Base64 block: decoding never produces more than three
// bytes per four characters, and any bytes encode to a text that decodes
// back to them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "editor/transfer/protocol/base64.h"

using namespace quillet::transfer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto decoded = DecodeBase64(bytes);
  if (decoded.has_value() != IsBase64Text(bytes)) std::abort();
  if (decoded && decoded->size() > (bytes.size() / 4) * 3 + 2) std::abort();
  const auto back = DecodeBase64(EncodeBase64(bytes));
  if (!back || *back != bytes) std::abort();
  return 0;
}
