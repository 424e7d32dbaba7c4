#pragma once
// Conversion between UTF-16 (the programs' wide text), UTF-8 (paths and our
// own settings files) and the Windows code pages that narrow text in logo
// files, on the USB wire and in the conversion library's strings uses.
#include <string>
#include <string_view>

namespace platform {

enum class CodePage {
  Cp932 = 932,    // Japanese (Windows' Shift-JIS variant)
  Cp936 = 936,    // Simplified Chinese (GBK)
  Cp1252 = 1252,  // Western European
};

// UTF-16 to the code page. A character the code page cannot represent
// becomes '?', as the system's conversion does with its default character.
std::string WideToCodePage(std::u16string_view text, CodePage codePage);

// The code page to UTF-16. A byte sequence that is not valid in the code page
// becomes U+FFFD and decoding goes on with the next byte.
std::u16string CodePageToWide(std::string_view bytes, CodePage codePage);

// UTF-8 and UTF-16 without iconv. Malformed input (bad UTF-8 sequences,
// unpaired surrogates) becomes U+FFFD; nothing is dropped silently.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// UTF-16 code units and their little-endian bytes (an odd last byte is dropped).
std::string Utf16ToLeBytes(std::u16string_view text);
std::u16string Utf16FromLeBytes(std::string_view bytes);

}  // namespace platform
