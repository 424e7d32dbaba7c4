#pragma once
// The pairs of a TrueType `kern` table: the horizontal kerning subtables of
// format 0 in the table of version 0. Subtables of other formats, minimum
// values, cross-stream kerning and the 32-bit header of version 1 give no
// pairs; a table cut short gives the pairs read before the cut.
#include <cstdint>
#include <string_view>
#include <vector>

namespace quillet {

struct GlyphPairKerning {
  uint16_t left = 0;   // glyph indices
  uint16_t right = 0;
  int16_t value = 0;   // font design units
  friend bool operator==(const GlyphPairKerning&, const GlyphPairKerning&) = default;
};

std::vector<GlyphPairKerning> ParseKernTable(std::string_view table);

}  // namespace quillet
