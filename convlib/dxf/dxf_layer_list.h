#pragma once
// The layer names a DXF file uses, found by scanning its lines without
// parsing the drawing: the LAYER table, the layers of block contents and the
// layers of the entities, in that order.
#include <cstdint>
#include <string_view>

#include "convlib/farrow3.h"
#include "convlib/strokes/text_code_page.h"

namespace farrow {

// Clears `table`, fills it with the distinct names found in `text` (the
// file's bytes) and returns their number, 0..128.
int32_t ScanDxfLayers(std::string_view text, TMcLayerTable& table, TextLocale locale);

}  // namespace farrow
