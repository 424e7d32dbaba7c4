/*
 * Supplies text drawing with fonts, styles and glyphs, turning what is missing into stored
 * warnings so that the conversion goes on. OpenFonts comes first, since DrawCode needs the fonts
 * it returns.
 */
#include "convlib/dxf/dxf_text_resources.h"

#include <array>
#include <string>

#include "convlib/dxf/dxf_text_codes.h"
#include "convlib/strokes/conversion.h"

namespace farrow {

const TFontFile* TTextResources::OpenFonts() {
  SelectTextLocale(options_.textLocale);
  if (!fonts_) {
    const std::array<std::string, 3>& paths = options_.fontPaths;
    fonts_.emplace(std::array<std::string_view, 3>{paths[0], paths[1], paths[2]});
  }
  // A load status other than 0 does not rule out a result: if at least one font loaded, the caller
  // gets both warning and fonts.
  if (fonts_->LoadStatus() != 0) driver_.StoreWarning(fonts_->LoadStatus());
  return fonts_->AnyLoaded() ? &*fonts_ : nullptr;
}

const TTableStyle* TTextResources::Style(std::string_view name) {
  const TTableStyle* style = tables_.FindStyle(name);
  if (style == nullptr) driver_.StoreWarning(FARROW3_STATUS_DXF_STYLE_MISSING);
  return style;
}

void TTextResources::DrawCode(const TFontFile& fonts, uint16_t code, const TGlyphCell& cell,
                              const TTextFrame& frame, TVectMg& points) {
  if (code == kFullWidthSpace) return;
  if (!fonts.FindGlyph(code, glyph_)) {
    driver_.StoreWarning(FARROW3_STATUS_DXF_CHARACTER_MISSING);
    return;
  }
  DrawGlyph(glyph_, cell, frame, points);
}

}  // namespace farrow
