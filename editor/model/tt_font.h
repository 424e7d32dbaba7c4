#pragma once
// The font of one TrueType text: the face and style it asks the engine for,
// the text's size as scales from font units to micrometres, and the glyphs
// it reads as closed strokes in the text's cell (0 at the bottom of the
// descent, the text's height at the top).
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "editor/model/tt_font_engine.h"
#include "editor/model/vec_point.h"

namespace quillet {

class TtFont {
 public:
  // Without an engine the font has no glyphs.
  explicit TtFont(std::unique_ptr<TtFontEngine> engine);
  virtual ~TtFont();
  TtFont(const TtFont&) = delete;
  TtFont& operator=(const TtFont&) = delete;

  // Chooses the face in the current style and reloads its kerning pairs;
  // returns the family the engine chose. A substitute for a family that is
  // not installed is chosen to hold the characters of `coverage`.
  std::u16string selectFace(const std::u16string& family, std::u16string_view coverage = {});
  void setStyle(bool bold, bool italic);
  void setSize(int32_t height, int32_t width);

  // Appends the character's closed outline strokes (µm in its cell) unless
  // `outlines` is none; leaves the descent and the widths of the character
  // set. False when the face has no glyph for it, or, when strokes are
  // asked for, one whose strokes would have more than kMaxGlyphPoints
  // points (a damaged or hostile face; no real glyph comes near).
  static constexpr std::size_t kMaxGlyphPoints = 100000;
  bool readGlyph(char16_t character, StrokeList* outlines);
  // The advance of the last glyph read, in µm.
  int32_t advance() const;
  // The kerning of the pair in µm, 0 for a pair the face does not kern:
  // from the face's listed pairs, or, when it lists none, from the engine's
  // answer for the pair.
  virtual int32_t pairKerning(char16_t first, char16_t second) const;

  TtFontEngine* engine() const { return engine_.get(); }
  int32_t descent() const { return descent_; }
  const GlyphWidths& lastWidths() const { return widths_; }
  double xScale() const { return xScale_; }
  double yScale() const { return yScale_; }
  int32_t height() const { return height_; }
  int32_t width() const { return width_; }

 private:
  VecPoint ToCell(FontPoint point, uint8_t attribute) const;
  void AppendContour(const OutlineContour& contour, StrokeList& strokes) const;
  // The points of the quadratic from `s` through `c` to `e`, not counting
  // `s` or `e`, about one per 10 font units of chord, while the stroke has
  // at most kMaxGlyphPoints.
  void AppendQuadratic(FontPoint s, FontPoint c, FontPoint e, Line& stroke) const;

  std::unique_ptr<TtFontEngine> engine_;
  bool bold_ = false;
  bool italic_ = false;
  int32_t height_ = 0;
  int32_t width_ = 0;
  double xScale_ = 0.0;
  double yScale_ = 0.0;
  int32_t descent_ = 0;
  GlyphWidths widths_;
  std::map<uint32_t, int32_t> kerningPairs_;  // font units
  // The engine's answers so far, for a face that lists no pairs.
  mutable std::map<uint32_t, int32_t> queriedPairs_;
};

}  // namespace quillet
