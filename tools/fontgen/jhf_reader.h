#pragma once
// Reader of Hershey fonts in the ".jhf" text form. Each record is one glyph:
// columns 1-5 a glyph number (not used here), columns 6-8 the number of
// coordinate pairs, then the pairs, two characters each, every coordinate
// being the character's distance from 'R'. The first pair holds the left and
// right margins, " R" lifts the pen, and y grows downward. A long record may
// wrap onto the following lines.
#include <string_view>

#include "tools/fontgen/source_font.h"

namespace fontgen {

// The records in file order stand for consecutive characters starting with
// `firstCharacter` (the common Roman sets start at the space and follow
// ASCII). Coordinates come out with y pointing up.
SourceReadResult ReadJhf(std::string_view text, char32_t firstCharacter = U' ');

}  // namespace fontgen
