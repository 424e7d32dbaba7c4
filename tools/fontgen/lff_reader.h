#pragma once
// Reader of CAD stroke fonts in the ".lff" text form: "#" comment lines, a
// glyph header "[hhhh] c" (hexadecimal code point, optionally written
// "[#hhhh]"), then one line per polyline, "x,y;x,y;..." where a vertex may
// end in ",A<bulge>" to reach it along an arc, or "C<hhhh>" to draw the
// strokes of another glyph of the file. A blank line ends a glyph.
#include <string_view>

#include "tools/fontgen/source_font.h"

namespace fontgen {

// Glyphs in file order with every reference replaced by the strokes it names
// and arcs approximated by chords. Distributed fonts contain the odd broken
// glyph, so a malformed glyph (bad header, bad number, a reference to a
// missing or broken glyph, a cycle of references) is left out and reported in
// `skipped`, as is data outside any glyph. Only a file that would expand
// beyond a few million points fails as a whole.
SourceReadResult ReadLff(std::string_view text);

}  // namespace fontgen
