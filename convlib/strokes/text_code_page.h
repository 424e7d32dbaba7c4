#pragma once
// The double-byte rule for narrow text: which bytes start a two-byte
// character. Process-wide: Simplified Chinese until a DXF text conversion
// selects the rule of its `fontLocale`.
#include <cstdint>

namespace farrow {

enum class TextLocale : int32_t {
  Japanese = 1041,           // lead byte: 0x80..0xA0 or 0xE0..0xFF
  SimplifiedChinese = 2052,  // lead byte: 0xA1..0xFE
};

TextLocale CurrentTextLocale();

void SelectTextLocale(TextLocale locale);

bool IsLeadByte(unsigned char byte, TextLocale locale);

}  // namespace farrow
