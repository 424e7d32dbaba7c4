#pragma once
// The full-width (double-byte) Shift-JIS character that stands for a
// single-byte character of code page 932: JIS X 0201 to JIS X 0208. Marker
// fonts hold their Latin letters, digits, symbols and katakana only in the
// full-width forms, so every reader of narrow text looks them up this way.
#include <cstdint>

namespace platform {

// The code-page-932 code of the full-width form of byte `b`: U+FF01..U+FF5E
// for 0x21..0x7E (with the typographic quotes, the yen sign and the overline
// where JIS X 0201 has them), the full-width katakana and punctuation for
// 0xA1..0xDF; 0x8140, the ideographic space, for every other byte.
uint16_t FullWidthShiftJisCode(uint8_t b);

// The full-width form (U+FF01..U+FF5E) of an ASCII graphic character
// 0x21..0x7E.
char16_t FullWidthFormOfAscii(uint8_t b);

}  // namespace platform
