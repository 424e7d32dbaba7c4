#pragma once
// Which glyph of the sources a marker font stores under which code. Codes come
// from the same character-to-code mapping the font reader uses, so every
// stored glyph is found again by the character it was made from.
#include <vector>

#include "editor/model/kx_char_code.h"
#include "tools/fontgen/em_placement.h"
#include "tools/fontgen/fon_writer.h"
#include "tools/fontgen/source_font.h"

namespace fontgen {

struct PlacedSource {
  SourceFont glyphs;
  SourceMetrics metrics;
};

// Whether the code space keeps `code`: any non-zero code, but only codes of
// the GB2312 rows (both bytes 0xA1..0xFE) for Simplified Chinese.
bool KeepsCode(uint16_t code, quillet::FontCodeSpace space);

// How the code space's code page holds a character: not at all, with a code
// of its own, or only through the full-width form of the ASCII or half-width
// character it is (whose code it borrows).
enum class CodeKind { None, Own, Borrowed };
CodeKind KindOfCode(char16_t character, quillet::FontCodeSpace space);

// One glyph per code, in ascending code order. Sources are taken in order
// and an earlier source wins a code; within a source a character with its
// own code wins over one that borrows it (the full-width "Ａ" over "A"),
// otherwise the first glyph in file order. Characters outside the Basic
// Multilingual Plane, control characters and characters the code page does
// not hold are left out (the Western mapping would give those the code of the
// space).
std::vector<FonGlyph> CodeGlyphs(const std::vector<PlacedSource>& sources, quillet::FontCodeSpace space);

}  // namespace fontgen
