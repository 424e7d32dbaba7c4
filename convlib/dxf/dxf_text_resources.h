#pragma once
// What drawing TEXT and MTEXT needs besides the entity: the drawing's text
// styles, the caller's stroke fonts and double-byte rule, and the warnings
// of the conversion.
#include <optional>
#include <string_view>
#include <vector>

#include "convlib/dxf/dxf_glyph_drawing.h"
#include "convlib/dxf/tablessec.h"
#include "convlib/strokes/conv_options.h"
#include "convlib/strokes/text_code_page.h"

namespace farrow {

class TConversion;

class TTextResources {
 public:
  TTextResources(const TConvOptions& options, const TTablesSec& tables, TConversion& driver)
      : options_(options), tables_(tables), driver_(driver) {}

  // The stroke fonts for one text drawing, which also selects the
  // process-wide text code page of the caller's locale. The fonts are read
  // once a conversion; every drawing stores their loading warning (no
  // font configured, a file unreadable). Null when no font was loaded.
  const TFontFile* OpenFonts();

  // The text style of that name; null (and the warning of a missing style
  // stored) when the drawing has none of that name.
  const TTableStyle* Style(std::string_view name);

  // Draws the glyph of `code` in `cell`. The full-width space stays empty;
  // a code no font has is left out with the warning of a missing character.
  void DrawCode(const TFontFile& fonts, uint16_t code, const TGlyphCell& cell, const TTextFrame& frame,
                TVectMg& points);

 private:
  const TConvOptions& options_;
  const TTablesSec& tables_;
  TConversion& driver_;
  std::optional<TFontFile> fonts_;
  std::vector<TGlyphPoint> glyph_;
};

}  // namespace farrow
