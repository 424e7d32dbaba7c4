#pragma once
// The Base64 text that carries file contents over the controller link:
// the standard alphabet, '=' padding, no line breaks.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillet::transfer {

// The encoded text of `bytes`, padded to a multiple of four characters.
std::string EncodeBase64(std::string_view bytes);

// The bytes of `text`. Decoding stops at the first '=' or at the end; a last
// group of two or three characters gives one or two bytes, a lone last
// character gives nothing. A character outside the alphabet before that
// point makes the whole text decode to nothing: nullopt.
std::optional<std::string> DecodeBase64(std::string_view text);

// Whether every character of `text` up to its first '=' is of the alphabet.
bool IsBase64Text(std::string_view text);

}  // namespace quillet::transfer
