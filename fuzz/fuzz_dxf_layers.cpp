// Any bytes as a DXF file for the layer scan behind GetDxfLayerList, under
// both double-byte rules: the table must hold at most 128 distinct,
// non-empty, terminated names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "convlib/dxf/dxf_layer_list.h"

namespace {

void CheckTable(const TMcLayerTable& table, int32_t count) {
  if (count < 0 || count > FARROW3_LAYER_COUNT) std::abort();
  for (int32_t i = 0; i < FARROW3_LAYER_COUNT; ++i) {
    const std::size_t length = ::strnlen(table.names[i], FARROW3_LAYER_NAME_SIZE);
    if (length == FARROW3_LAYER_NAME_SIZE) std::abort();
    if ((i < count) != (length > 0)) std::abort();
    for (int32_t j = 0; j < i && i < count; ++j) {
      if (std::strcmp(table.names[i], table.names[j]) == 0) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static TMcLayerTable table;
  for (farrow::TextLocale locale : {farrow::TextLocale::Japanese, farrow::TextLocale::SimplifiedChinese}) {
    CheckTable(table, farrow::ScanDxfLayers(text, table, locale));
  }
  return 0;
}
