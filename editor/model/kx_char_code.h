#pragma once
// The mapping from a typed character (one UTF-16 code unit) to the glyph code
// of a marker-font set's code space. The font reader looks glyphs up with it,
// and the font generator codes its glyphs with it, so every generated glyph is
// found again.
#include <cstdint>

namespace quillet {

// Code spaces of the three font sets.
enum class FontCodeSpace : uint8_t {
  Japanese = 0,           // code page 932
  Western = 1,            // code page 1252
  SimplifiedChinese = 2,  // code page 936 (GB2312 range)
};

// Any kind value other than 1 and 2 behaves as Japanese.
FontCodeSpace CodeSpaceOfKind(uint8_t kind);

// The glyph code of `character`, or 0 when the code space has none.
uint16_t CharacterToCode(char16_t character, FontCodeSpace space);

// The full-width code-page-932 code that stands for the single byte `b`
// (0x8140, the ideographic space, for bytes without one).
uint16_t FullWidthCode(uint8_t b);

}  // namespace quillet
