#pragma once
// Narrow text of a drawing as the double-byte codes its characters have in
// the stroke fonts.
#include <cstdint>
#include <string_view>
#include <vector>

#include "convlib/strokes/text_code_page.h"

namespace farrow {

// The full-width space, which text leaves as an empty cell.
constexpr uint16_t kFullWidthSpace = 0x8140;

// Japanese rule: a Shift-JIS double-byte character stays as it is, every
// single-byte character becomes its full-width Shift-JIS form (a half-width
// katakana with a following voiced or semi-voiced mark becomes the one
// voiced full-width katakana). Simplified Chinese rule: ASCII becomes its
// full-width GB2312 form, a GB2312 double-byte character stays, anything
// else is 0. A lead byte without its trail byte at the end is 0.
std::vector<uint16_t> TextCodes(std::string_view text, TextLocale locale);

}  // namespace farrow
