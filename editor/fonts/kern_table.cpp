/*
 * Walks the subtables of a kern table held as raw bytes and collects glyph pairs from those whose
 * coverage passes the filter. ParseKernTable finds where each subtable starts and ends, and
 * ReadFormat0 decodes the slice cut out for it, appending to one shared vector. Pairs stay in
 * table order and duplicates are kept.
 */
#include "editor/fonts/kern_table.h"

#include <algorithm>
#include <cstddef>

namespace quillet {
namespace {

constexpr std::size_t kTableHeader = 4;     // version, table count
constexpr std::size_t kSubtableHeader = 6;  // version, length, coverage
constexpr std::size_t kFormat0Header = 8;   // pair count, search fields
constexpr std::size_t kPairSize = 6;
constexpr uint16_t kHorizontal = 0x0001;
constexpr uint16_t kMinimum = 0x0002;
constexpr uint16_t kCrossStream = 0x0004;

// Big-endian read with no bounds check: callers make sure that at + 1 lies inside the bytes.
uint16_t U16(std::string_view bytes, std::size_t at) {
  return static_cast<uint16_t>((static_cast<uint8_t>(bytes[at]) << 8) | static_cast<uint8_t>(bytes[at + 1]));
}

void ReadFormat0(std::string_view body, std::vector<GlyphPairKerning>& pairs) {
  if (body.size() < kFormat0Header) return;
  const std::size_t count = U16(body, 0);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = kFormat0Header + i * kPairSize;
    // The stored count may exceed the data: a 20-byte body claiming 5 pairs yields 2.
    if (at + kPairSize > body.size()) return;
    pairs.push_back({U16(body, at), U16(body, at + 2), static_cast<int16_t>(U16(body, at + 4))});
  }
}

}  // namespace

std::vector<GlyphPairKerning> ParseKernTable(std::string_view table) {
  std::vector<GlyphPairKerning> pairs;
  if (table.size() < kTableHeader || U16(table, 0) != 0) return pairs;
  const std::size_t subtables = U16(table, 2);
  std::size_t at = kTableHeader;
  for (std::size_t i = 0; i < subtables && at + kSubtableHeader <= table.size(); ++i) {
    const std::size_t length = U16(table, at + 2);
    const uint16_t coverage = U16(table, at + 4);
    // The stored length is 16 bits and overflows in big tables: a last
    // subtable runs to the end of the table.
    const std::size_t end = (i + 1 == subtables || length < kSubtableHeader) ? table.size()
                                                                             : std::min(table.size(), at + length);
    const bool wanted = (coverage >> 8) == 0 && (coverage & kHorizontal) && !(coverage & (kMinimum | kCrossStream));
    // The loop condition and the choice of end keep end at least at + 6, so this unsigned
    // subtraction cannot wrap.
    if (wanted) ReadFormat0(table.substr(at + kSubtableHeader, end - at - kSubtableHeader), pairs);
    // Without a usable length the next start is unknown, and a length of 0 would read this
    // subtable again.
    if (length < kSubtableHeader) break;
    at += length;
  }
  return pairs;
}

}  // namespace quillet
