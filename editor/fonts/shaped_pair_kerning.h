#pragma once
// The kerning of one character pair as the face's OpenType positioning
// gives it: the two characters shaped by HarfBuzz with only kerning on, at
// the face's design units and without hinting. The amount is how far the
// second glyph moves towards the first, in design units.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>

struct hb_font_t;

namespace quillet {

class ShapedPairKerning {
 public:
  // Reads the face's tables through FreeType; the face must outlive this.
  explicit ShapedPairKerning(FT_Face face);
  ~ShapedPairKerning();
  ShapedPairKerning(const ShapedPairKerning&) = delete;
  ShapedPairKerning& operator=(const ShapedPairKerning&) = delete;

  // 0 when the face lacks either glyph or the shaping merges or splits them.
  int32_t amount(char16_t first, char16_t second) const;

 private:
  hb_font_t* font_ = nullptr;
};

}  // namespace quillet
