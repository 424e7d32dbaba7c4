#pragma once
// What the generator does with a source font once read, for the source
// readers' fuzz targets: every glyph placed in the em must fit the marker
// font's record format, whatever coordinates the input held.
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

#include "tools/fontgen/em_placement.h"
#include "tools/fontgen/fon_writer.h"
#include "tools/fontgen/source_font.h"

inline void PlaceAndEncode(const fontgen::SourceReadResult& read) {
  if (!read.ok() && !read.glyphs.empty()) std::abort();
  if (read.glyphs.empty()) return;
  // The first glyph with a height serves as the reference.
  std::optional<fontgen::SourceMetrics> metrics;
  for (const fontgen::SourceGlyph& glyph : read.glyphs) {
    if ((metrics = fontgen::MeasureReference(read.glyphs, glyph.character))) break;
  }
  if (!metrics) return;
  std::vector<fontgen::FonGlyph> glyphs;
  for (const fontgen::SourceGlyph& glyph : read.glyphs) {
    glyphs.push_back({static_cast<uint16_t>(glyphs.size() + 1), fontgen::PlaceInEm(glyph, *metrics)});
  }
  try {
    (void)fontgen::EncodeFon("fuzz", glyphs);
  } catch (const std::invalid_argument&) {
    std::abort();  // a placed point outside the em
  }
}
