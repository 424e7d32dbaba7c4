#include "editor/model/kx_char_code.h"

#include <array>
#include <atomic>
#include <optional>
#include <string>

#include "platform/code_page.h"
#include "platform/full_width_code.h"

namespace quillet {
namespace {

using platform::CodePage;

constexpr uint16_t kWesternHighBase = 0xF000;  // Western glyphs of bytes above 127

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
  if (character >= 0x21 && character <= 0x7E)
    return platform::FullWidthFormOfAscii(static_cast<uint8_t>(character));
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

uint16_t FullWidthCode(uint8_t b) { return platform::FullWidthShiftJisCode(b); }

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
