#pragma once
// The lines of an MTEXT: its text without formatting codes, broken where it
// says and wrapped at a number of characters.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "convlib/strokes/text_code_page.h"

namespace farrow {

// A backslash starts a code ("\\" is a backslash); braces are dropped.
// "\O", "\o", "\L", "\l" and "\~" are dropped, "\P" breaks the line, "\C",
// "\F", "\f", "\H", "\S", "\T", "\Q", "\W" and "\A" are dropped with
// everything up to and including the next ";"; a backslash before any other
// character is dropped and the character kept. A double-byte character
// (lead byte by `locale`) is one character. A line that reaches
// `maxCharacters` ends there, and a line break right after that ending adds
// no line.
std::vector<std::string> MTextLines(std::string_view text, std::size_t maxCharacters, TextLocale locale);

}  // namespace farrow
