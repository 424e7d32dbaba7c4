#pragma once
// Text in the marker's single-stroke fonts. It refers to the three font sets
// (Japanese, Western, Simplified Chinese) without owning them and draws each
// character with the glyph of the set its charset names, scaled from font
// units to the text's height and width. It can be bold; its hatch settings
// are carried but never used.
#include <array>

#include "editor/model/kx_font.h"
#include "editor/model/mdl_font.h"

namespace quillet {

class MdlKxFont : public MdlFont {
 public:
  static constexpr int kFontSlots = 3;

  // No font sets yet: no strokes, drawn and hit through its frame.
  explicit MdlKxFont(const ModelSettings* settings);

  // The same settings, name, bold and hatch blocks and font sets, laid out
  // with the same parameters.
  std::unique_ptr<Model> clone() const override;
  // Bold or a copy of the source, then the area check.
  ModelResult rebuild() override;
  // BadParam (nothing changed) for a position outside the editing area or a
  // size of zero or less; otherwise takes the parameters, lays the text out
  // and rebuilds.
  ModelResult setFontParam(const ParamFont& param) override;
  ModelResult setBoldParam(const ParamBold& param) override;
  // Takes `font` into the slot of its kind and lays the text out again;
  // a null set changes nothing.
  ModelResult setMarkerFont(KxFont* font) override;

  bool placeGlyph(char16_t character, const Affine& placement, bool proportional) override;
  int32_t glyphAdvance(int index) override;
  int32_t kerningAdjust(int index) override;  // always 0

  // The set in slot 0, 1 or 2; none for an empty slot or another index.
  KxFont* fontSet(int slot) const;

 private:
  // The set the text's charset names.
  KxFont* charsetFont() const;

  std::array<KxFont*, kFontSlots> fonts_{};
};

// The slot a charset (or a font set's kind) selects: 1 and 3 the Western
// slot 1, 2 the Chinese slot 2, every other value the Japanese slot 0.
int FontSlotOf(uint8_t charsetOrKind);

// The minimum glyph width in font units of a kerning level: 0, 204 or 512.
uint32_t MinimumWidthOfKerning(uint8_t level);

}  // namespace quillet
