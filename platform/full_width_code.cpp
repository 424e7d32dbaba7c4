#include "platform/full_width_code.h"

#include <array>
#include <string>

#include "platform/code_page.h"

namespace platform {
namespace {

constexpr uint16_t kIdeographicSpaceCode = 0x8140;

// The full-width forms of the half-width katakana and punctuation U+FF61..U+FF9F
// (code-page-932 bytes 0xA1..0xDF), as the system's full-width mapping gives
// them: the sound marks become the spacing marks U+309B and U+309C.
constexpr std::array<char16_t, 63> kFullWidthKana{
    u'\u3002', u'\u300C', u'\u300D', u'\u3001', u'\u30FB', u'\u30F2', u'\u30A1', u'\u30A3', u'\u30A5',
    u'\u30A7', u'\u30A9', u'\u30E3', u'\u30E5', u'\u30E7', u'\u30C3', u'\u30FC', u'\u30A2', u'\u30A4',
    u'\u30A6', u'\u30A8', u'\u30AA', u'\u30AB', u'\u30AD', u'\u30AF', u'\u30B1', u'\u30B3', u'\u30B5',
    u'\u30B7', u'\u30B9', u'\u30BB', u'\u30BD', u'\u30BF', u'\u30C1', u'\u30C4', u'\u30C6', u'\u30C8',
    u'\u30CA', u'\u30CB', u'\u30CC', u'\u30CD', u'\u30CE', u'\u30CF', u'\u30D2', u'\u30D5', u'\u30D8',
    u'\u30DB', u'\u30DE', u'\u30DF', u'\u30E0', u'\u30E1', u'\u30E2', u'\u30E4', u'\u30E6', u'\u30E8',
    u'\u30E9', u'\u30EA', u'\u30EB', u'\u30EC', u'\u30ED', u'\u30EF', u'\u30F3', u'\u309B', u'\u309C'};

// The code-page-932 code of a character that must have a two-byte form there;
// the ideographic space if it has none.
uint16_t Cp932TwoByteCode(char16_t character) {
  const std::string bytes = WideToCodePage(std::u16string_view(&character, 1), CodePage::Cp932);
  if (bytes.size() != 2) return kIdeographicSpaceCode;
  return static_cast<uint16_t>((static_cast<uint8_t>(bytes[0]) << 8) | static_cast<uint8_t>(bytes[1]));
}

std::array<uint16_t, 256> BuildFullWidthTable() {
  std::array<uint16_t, 256> table;
  table.fill(kIdeographicSpaceCode);
  for (int b = 0x21; b <= 0x7E; ++b)
    table[b] = Cp932TwoByteCode(FullWidthFormOfAscii(static_cast<uint8_t>(b)));
  for (int b = 0xA1; b <= 0xDF; ++b) table[b] = Cp932TwoByteCode(kFullWidthKana[b - 0xA1]);
  // Where code page 932 maps the full-width form to an IBM extension or a
  // different glyph, the marker fonts use the typographic forms instead.
  table['"'] = 0x8168;   // ”
  table['\''] = 0x8166;  // ’
  table['\\'] = 0x818F;  // ￥
  table['`'] = 0x8165;   // ‘
  table['~'] = 0x8150;   // ￣
  return table;
}

}  // namespace

char16_t FullWidthFormOfAscii(uint8_t b) { return static_cast<char16_t>(0xFF01 + (b - 0x21)); }

uint16_t FullWidthShiftJisCode(uint8_t b) {
  static const std::array<uint16_t, 256> table = BuildFullWidthTable();
  return table[b];
}

}  // namespace platform
