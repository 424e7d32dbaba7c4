#include "editor/model/kx_char_code.h"

#include <array>
#include <atomic>
#include <optional>
#include <string>

#include "platform/code_page.h"

namespace quillet {
namespace {

using platform::CodePage;

constexpr uint16_t kIdeographicSpaceCode = 0x8140;  // the code-page-932 full-width space
constexpr uint16_t kWesternHighBase = 0xF000;       // Western glyphs of bytes above 127

// The full-width forms of the half-width katakana and punctuation U+FF61..U+FF9F
// (code-page-932 bytes 0xA1..0xDF), as the system's full-width mapping gives
// them: the sound marks become the spacing marks U+309B and U+309C.
constexpr std::array<char16_t, 63> kFullWidthKana{
    u'\u3002', u'\u300C', u'\u300D', u'\u3001', u'\u30FB', u'\u30F2', u'\u30A1', u'\u30A3',
    u'\u30A5', u'\u30A7', u'\u30A9', u'\u30E3', u'\u30E5', u'\u30E7', u'\u30C3', u'\u30FC',
    u'\u30A2', u'\u30A4', u'\u30A6', u'\u30A8', u'\u30AA', u'\u30AB', u'\u30AD', u'\u30AF',
    u'\u30B1', u'\u30B3', u'\u30B5', u'\u30B7', u'\u30B9', u'\u30BB', u'\u30BD', u'\u30BF',
    u'\u30C1', u'\u30C4', u'\u30C6', u'\u30C8', u'\u30CA', u'\u30CB', u'\u30CC', u'\u30CD',
    u'\u30CE', u'\u30CF', u'\u30D2', u'\u30D5', u'\u30D8', u'\u30DB', u'\u30DE', u'\u30DF',
    u'\u30E0', u'\u30E1', u'\u30E2', u'\u30E4', u'\u30E6', u'\u30E8', u'\u30E9', u'\u30EA',
    u'\u30EB', u'\u30EC', u'\u30ED', u'\u30EF', u'\u30F3', u'\u309B', u'\u309C'};

// The full-width form of an ASCII graphic character: U+FF01..U+FF5E.
char16_t FullWidthAscii(uint8_t b) { return static_cast<char16_t>(0xFF01 + (b - 0x21)); }

// The bytes of one character in the code page, or nullopt when the code page
// has no character for it (the conversion answers those with a lone '?').
std::optional<std::string> ToCodePage(char16_t character, CodePage codePage) {
  std::string bytes = platform::WideToCodePage(std::u16string_view(&character, 1), codePage);
  if (bytes.empty() || (bytes == "?" && character != u'?')) return std::nullopt;
  return bytes;
}

uint16_t TwoByteCode(const std::string& bytes) {
  return static_cast<uint16_t>((static_cast<uint8_t>(bytes[0]) << 8) | static_cast<uint8_t>(bytes[1]));
}

bool IsCp932LeadByte(uint8_t b) { return (b >= 0x80 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFE); }
bool IsGb2312LeadByte(uint8_t b) { return b >= 0xA1 && b <= 0xFE; }

// The code-page-932 code of a character that must have a two-byte form there;
// the ideographic space if it has none.
uint16_t Cp932TwoByteCode(char16_t character) {
  const std::optional<std::string> bytes = ToCodePage(character, CodePage::Cp932);
  if (!bytes || bytes->size() != 2) return kIdeographicSpaceCode;
  return TwoByteCode(*bytes);
}

std::array<uint16_t, 256> BuildFullWidthTable() {
  std::array<uint16_t, 256> table;
  table.fill(kIdeographicSpaceCode);
  for (int b = 0x21; b <= 0x7E; ++b) table[b] = Cp932TwoByteCode(FullWidthAscii(static_cast<uint8_t>(b)));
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

uint16_t WesternCode(char16_t character) {
  const std::optional<std::string> bytes = ToCodePage(character, CodePage::Cp1252);
  const uint8_t b = bytes && bytes->size() == 1 ? static_cast<uint8_t>((*bytes)[0]) : 0;
  return b < 0x80 ? FullWidthCode(b) : static_cast<uint16_t>(kWesternHighBase + b);
}

bool IsGb2312TwoByte(const std::string& bytes) {
  return bytes.size() == 2 && IsGb2312LeadByte(static_cast<uint8_t>(bytes[0]));
}

// The full-width form that the Chinese locale's mapping gives an ASCII
// character; other characters have none and stay.
char16_t ChineseFullWidthForm(char16_t character) {
  if (character == u' ') return u'\u3000';
  if (character >= 0x21 && character <= 0x7E) return FullWidthAscii(static_cast<uint8_t>(character));
  return character;
}

uint16_t ChineseCode(char16_t character) {
  const std::optional<std::string> bytes = ToCodePage(character, CodePage::Cp936);
  if (!bytes) return 0;
  if (IsGb2312TwoByte(*bytes)) return TwoByteCode(*bytes);
  // Only single bytes (ASCII) get a second chance through their full-width
  // form; two-byte codes outside the GB2312 range have no glyph.
  if (bytes->size() != 1) return 0;
  const std::optional<std::string> fullWidth = ToCodePage(ChineseFullWidthForm(character), CodePage::Cp936);
  return fullWidth && IsGb2312TwoByte(*fullWidth) ? TwoByteCode(*fullWidth) : 0;
}

uint16_t JapaneseCode(char16_t character) {
  const std::optional<std::string> bytes = ToCodePage(character, CodePage::Cp932);
  if (!bytes) return 0;
  if (bytes->size() == 2 && IsCp932LeadByte(static_cast<uint8_t>((*bytes)[0]))) return TwoByteCode(*bytes);
  if (bytes->size() == 1) return FullWidthCode(static_cast<uint8_t>((*bytes)[0]));
  return 0;
}

uint16_t ComputeCode(char16_t character, FontCodeSpace space) {
  switch (space) {
    case FontCodeSpace::Western: return WesternCode(character);
    case FontCodeSpace::SimplifiedChinese: return ChineseCode(character);
    case FontCodeSpace::Japanese: break;
  }
  return JapaneseCode(character);
}

// Every layout looks each character up several times, and each conversion
// opens a converter, so answers are remembered per code space. An entry holds
// the code with bit 16 set once it is known; racing threads compute the same
// value, so relaxed stores suffice.
using CodeMemo = std::array<std::atomic<uint32_t>, 0x10000>;
constexpr uint32_t kKnown = 0x10000;

CodeMemo& MemoOf(FontCodeSpace space) {
  static CodeMemo memos[3];
  switch (space) {
    case FontCodeSpace::Western: return memos[1];
    case FontCodeSpace::SimplifiedChinese: return memos[2];
    case FontCodeSpace::Japanese: break;
  }
  return memos[0];
}

}  // namespace

FontCodeSpace CodeSpaceOfKind(uint8_t kind) {
  switch (kind) {
    case 1: return FontCodeSpace::Western;
    case 2: return FontCodeSpace::SimplifiedChinese;
    default: return FontCodeSpace::Japanese;
  }
}

uint16_t FullWidthCode(uint8_t b) {
  static const std::array<uint16_t, 256> table = BuildFullWidthTable();
  return table[b];
}

uint16_t CharacterToCode(char16_t character, FontCodeSpace space) {
  std::atomic<uint32_t>& entry = MemoOf(space)[character];
  uint32_t known = entry.load(std::memory_order_relaxed);
  if ((known & kKnown) == 0) {
    known = kKnown | ComputeCode(character, space);
    entry.store(known, std::memory_order_relaxed);
  }
  return static_cast<uint16_t>(known);
}

}  // namespace quillet
