#pragma once
// The TrueType font engine of the editor: fontconfig finds the installed
// face for a family and style, FreeType reads its outlines and metrics in
// font design units, which are scaled so that the face's cell (its Windows
// ascent plus descent) is 1024 units, and the `kern` table gives the kerning
// pairs; HarfBuzz answers for the kerning of one pair by the face's OpenType
// positioning. Only faces with quadratic outlines are chosen: a family whose
// face is cubic, or whose file cannot be read, gets fontconfig's best
// TrueType substitute.
#include <memory>
#include <string>
#include <vector>

#include "editor/model/tt_font_engine.h"

namespace quillet {

class FreeTypeEngine : public TtFontEngine {
 public:
  FreeTypeEngine();
  // An engine of the one face in the bytes of a font file, whatever family
  // is asked for; fontconfig is not used.
  explicit FreeTypeEngine(std::string fontFile);
  ~FreeTypeEngine() override;

  std::u16string selectFace(const std::u16string& family, bool bold, bool italic,
                            std::u16string_view coverage) override;
  int32_t descent() const override;
  std::optional<GlyphOutline> outline(char16_t character) override;
  std::optional<GlyphWidths> widths(char16_t character) override;
  std::vector<KerningPair> kerningPairs() override;
  int32_t pairKerning(char16_t first, char16_t second) override;
  std::optional<GlyphRaster> raster(char16_t character, int size, int offset) override;

 private:
  struct Face;
  // Each returns the family of the face opened, and leaves none open when
  // it fails.
  // With `coverage`, a face that holds its characters is preferred.
  std::string OpenInstalledFace(const std::string& family, bool bold, bool italic, std::u16string_view coverage);
  std::string OpenFontFile();

  std::unique_ptr<Face> face_;
};

std::unique_ptr<TtFontEngine> MakeFreeTypeEngine();
std::unique_ptr<TtFontEngine> MakeFreeTypeEngine(std::string fontFile);

// The families of the installed TrueType faces, each once, sorted.
std::vector<std::u16string> InstalledTrueTypeFamilies();

}  // namespace quillet
