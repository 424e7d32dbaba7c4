#pragma once
// Glyphs of the stroke fonts placed in the cells of a drawing's text.
#include <vector>

#include "convlib/dxf/dxf_entity.h"
#include "convlib/dxf/dxf_font_file.h"

namespace farrow {

// How one text entity places its glyphs: mirrored about, turned about and
// placed relative to its reference point.
struct TTextFrame {
  TDxfPoint reference;
  bool backward = false;    // mirrored left to right
  bool upsideDown = false;  // mirrored top to bottom
  double horizontalFactor = 1;
  double verticalFactor = 1;
  double rotation = 0;  // radians, counter-clockwise
  double c = 1, s = 0;  // a second turn (and scale), applied after the rotation
};

// The cell of one character: its lower-left corner and size.
struct TGlyphCell {
  TDxfPoint corner;
  double width = 0;
  double height = 0;
};

// Appends the glyph's points: the glyph grid (x 102 the cell's left edge,
// y 204 its base line, 820 units a cell's width and height) mapped into
// `cell`, mirrored, scaled by the factors and turned as `frame` says. An
// attribute with both low bits set loses them.
void DrawGlyph(const std::vector<TGlyphPoint>& glyph, const TGlyphCell& cell, const TTextFrame& frame,
               TVectMg& points);

}  // namespace farrow
