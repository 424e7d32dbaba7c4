#pragma once
// The TrueType font engine of the editor: fontconfig finds the installed
// face for a family and style, FreeType reads its outlines and metrics in
// font design units, which are scaled so that the face's cell (its Windows
// ascent plus descent) is 1024 units, and the `kern` table gives the kerning
// pairs. Faces with cubic outlines have no glyphs here.
#include <memory>
#include <string>
#include <vector>

#include "editor/model/tt_font_engine.h"

namespace quillet {

class FreeTypeEngine : public TtFontEngine {
 public:
  FreeTypeEngine();
  ~FreeTypeEngine() override;

  std::u16string selectFace(const std::u16string& family, bool bold, bool italic) override;
  int32_t descent() const override;
  std::optional<GlyphOutline> outline(char16_t character) override;
  std::optional<GlyphWidths> widths(char16_t character) override;
  std::vector<KerningPair> kerningPairs() override;
  std::optional<GlyphRaster> raster(char16_t character, int size, int offset) override;

 private:
  struct Face;
  std::unique_ptr<Face> face_;
};

std::unique_ptr<TtFontEngine> MakeFreeTypeEngine();

// The families of the installed TrueType faces, each once, sorted.
std::vector<std::u16string> InstalledTrueTypeFamilies();

}  // namespace quillet
