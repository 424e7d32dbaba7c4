#pragma once
// Text in an installed TrueType face. It lays out like marker-font text;
// each character's outline comes from the font engine as closed strokes,
// and with hatching on, its raster is filled with hatch lines as well.
// TrueType text cannot be bold: its bold flag only chooses the bold face.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/model/mdl_font.h"
#include "editor/model/tt_font.h"

namespace quillet {

class MdlTtFont : public MdlFont {
 public:
  // Its font comes from the settings' TrueType services; without them the
  // text has no glyphs.
  explicit MdlTtFont(const ModelSettings* settings);

  std::unique_ptr<Model> clone() const override;
  // Drops redundant points of the outlines, then the marking is the source.
  ModelResult rebuild() override;
  // As for marker-font text, with the face, style and size taken anew.
  ModelResult setFontParam(const ParamFont& param) override;
  // BoldUnsupported for the state on; any other state changes nothing.
  ModelResult setBoldParam(const ParamBold& param) override;
  // Takes the block and lays the text out again.
  ModelResult setHatchParam(const ParamHatch& param) override;
  bool canBold() const override;
  void applyDefaults() override;

  bool placeGlyph(char16_t character, const Affine& placement, bool proportional) override;
  int32_t glyphAdvance(int index) override;
  int32_t kerningAdjust(int index) override;

  // The family the engine chose for the text's face name.
  const std::u16string& chosenFamily() const { return chosenFamily_; }
  // True when the text names a face the engine replaced by another.
  bool faceSubstituted() const;

 private:
  bool hatching() const { return hatch_.state() == 1; }
  // New text takes the machine's hatch defaults with hatching off.
  void switchHatchingOff();
  void AppendHatch(char16_t character, const Affine& placement);
  const StrokeList& HatchOf(char16_t character);

  std::unique_ptr<TtFont> font_;
  std::u16string chosenFamily_;
  std::map<char16_t, StrokeList> hatchOfCharacter_;  // of the layout under way
};

struct FaceSubstitution {
  std::u16string requested;
  std::u16string used;
  friend bool operator==(const FaceSubstitution&, const FaceSubstitution&) = default;
};

// The faces the TrueType texts of a tree name but the engine replaced, each
// requested name once, in tree order.
std::vector<FaceSubstitution> SubstitutedFaces(const Model& tree);

}  // namespace quillet
