#pragma once
// The text object common to marker-font and TrueType text: its parameter
// block, the straight and arc layouts that walk a pen from glyph to glyph,
// the handles, the frame outline that stands in for a text without strokes,
// and moving, turning and scaling through the parameters. The kinds supply
// the glyphs (placeGlyph) and their advances.
#include <cstdint>

#include "editor/model/model.h"
#include "editor/model/param_font.h"

namespace quillet {

// Straight styles are 0..2, arc styles 3..6; other values lay out nothing
// and are handled like straight text.
bool IsArcStyle(uint8_t style);

class MdlFont : public Model {
 public:
  // The text defaults of the machine settings; no strokes yet.
  explicit MdlFont(const ModelSettings* settings);

  // Through the marking strokes; a text without them is hit through its
  // frame outline.
  bool hitTest(const VecPoint& point, int32_t tolerance) const override;
  bool hitTestRect(const VecPoint& corner1, const VecPoint& corner2) const override;
  // The frame: straight text along its line, arc text around its strokes
  // (or its first cell while it has none). Always true.
  bool updateHandles() override;
  HandleVisibility handleVisibility() const override;  // all eight for straight styles, none for arcs
  // A text without strokes is the single point (x, y).
  std::optional<BoundingBox> boundingBox() const override;
  int handleAt(const VecPoint& point, int32_t tolerance) const override;  // -1 for arc styles
  // Each goes through setFontParam with the changed parameters.
  ModelResult move(int32_t dx, int32_t dy) override;
  // Turns the text line (straight styles) or the first character's angle (arcs).
  ModelResult rotate(int32_t angle) override;
  // Height, width (not for justified text) and, with more than one
  // character, spacing; radius and angles stay.
  ModelResult scale(int32_t percent) override;
  ModelResult rebuild() override;  // NotApplicable until a kind builds strokes

  // --- operations of text kinds ---
  // Appends the strokes of `character` placed by `placement` (font units to
  // µm are the kind's concern); false when there is no glyph for it.
  virtual bool placeGlyph(char16_t character, const Affine& placement, bool proportional) = 0;
  // The advance of character `index` (1-based) in µm.
  virtual int32_t glyphAdvance(int index) = 0;
  // The pair-kerning correction after character `index` in µm.
  virtual int32_t kerningAdjust(int index) = 0;
  // Appends the nine-point frame outline and places the handles on it.
  virtual void buildFrameOutline(StrokeList& strokes);
  // Text, bold and hatch defaults from the machine settings.
  virtual void applyDefaults();
  // The pen step after character `index` along a straight line, in µm.
  virtual int32_t stepAdvance(int index);
  // The angle step after character `index` around an arc, in 0.001°:
  // negative (clockwise) for the outward styles.
  virtual int32_t angleAdvance(int index);
  virtual bool isProportional() const;  // styles 1, 5 and 6

  const ParamFont& fontParam() const { return param_; }
  // Straight text: from the first cell's corner to the end of the last cell.
  int32_t totalLength() const { return totalLength_; }

 protected:
  // True when the position lies inside the editing area and both sizes are
  // positive: what a text kind checks before taking parameters.
  bool acceptsParam(const ParamFont& param) const;
  // Takes the parameters, clears both stroke lists and lays the text out
  // anew by its style.
  void layOut(const ParamFont& param);

  ParamFont param_;
  int32_t totalLength_ = 0;

 private:
  // What the handles and the frame are laid out on: corner, angle in
  // radians, height and width.
  struct Frame {
    int32_t x = 0;
    int32_t y = 0;
    double angle = 0;
    int32_t height = 0;
    int32_t width = 0;
  };

  Frame frame() const;
  static Line FrameOutline(const Frame& frame);
  int textLength() const;
  void layOutStraight();
  void layOutArc();
  // glyphAdvance(index) / radius (radians) as a half-angle in 0.001°.
  int64_t halfAngleOf(int index);
};

}  // namespace quillet
