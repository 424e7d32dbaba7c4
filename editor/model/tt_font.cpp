/*
 * Turns the glyph outlines of a font engine into closed strokes scaled to the text cell, and gives
 * advances and pair kerning in the same horizontal scale. Calls depend on order: setStyle must
 * precede selectFace, which passes the style to the engine; setSize must precede readGlyph, which
 * scales points as it reads; and advance reports the glyph read last. Without an engine no glyph
 * can be read and kerning is zero.
 */
#include "editor/model/tt_font.h"

#include <cmath>
#include <iterator>

#include "editor/model/units.h"

namespace quillet {
namespace {

// Each character fills its own 16 bits, so no two pairs share a key: 0x0041 and 0x0056 give
// 0x00410056.
uint32_t PairKey(char16_t first, char16_t second) {
  return static_cast<uint32_t>(first) * 65536u + static_cast<uint32_t>(second);
}

}  // namespace

TtFont::TtFont(std::unique_ptr<TtFontEngine> engine) : engine_(std::move(engine)) {}
TtFont::~TtFont() = default;

std::u16string TtFont::selectFace(const std::u16string& family, std::u16string_view coverage) {
  // Both tables belong to the previous face and would otherwise give its kerning for the new one.
  kerningPairs_.clear();
  queriedPairs_.clear();
  if (!engine_) return family;
  std::u16string chosen = engine_->selectFace(family, bold_, italic_, coverage);
  descent_ = engine_->descent();
  // A later pair of the same two characters replaces the earlier one.
  for (const KerningPair& pair : engine_->kerningPairs()) kerningPairs_[PairKey(pair.first, pair.second)] = pair.amount;
  return chosen;
}

void TtFont::setStyle(bool bold, bool italic) {
  bold_ = bold;
  italic_ = italic;
}

void TtFont::setSize(int32_t height, int32_t width) {
  height_ = height;
  width_ = width;
  xScale_ = width / static_cast<double>(kTtCellHeight);
  yScale_ = height / static_cast<double>(kTtCellHeight);
}

// The descent is in font units, so it is added before scaling: with descent 200, y = -200 lands on
// 0.
VecPoint TtFont::ToCell(FontPoint point, uint8_t attribute) const {
  return {TruncateTowardZero(point.x * xScale_), TruncateTowardZero((point.y + static_cast<double>(descent_)) * yScale_),
          attribute};
}

// Appends to `outlines`; null only measures the glyph. Contours are gathered in a local list
// first, so a glyph over the point limit leaves the caller's list untouched, though widths_ has
// already changed.
bool TtFont::readGlyph(char16_t character, StrokeList* outlines) {
  if (!engine_) return false;
  std::optional<GlyphOutline> outline = engine_->outline(character);
  if (!outline) return false;
  descent_ = engine_->descent();
  widths_ = engine_->widths(character).value_or(GlyphWidths{});
  if (!outlines) return true;
  StrokeList strokes;
  std::size_t points = 0;
  for (const OutlineContour& contour : *outline) {
    AppendContour(contour, strokes);
    points += strokes.back().size();
    if (points > kMaxGlyphPoints) return false;
  }
  outlines->insert(outlines->end(), std::make_move_iterator(strokes.begin()), std::make_move_iterator(strokes.end()));
  return true;
}

// In a curve record every point but the last is a control. Two controls in a row imply an on-curve
// point halfway: (0, 100) and (100, 100) end one curve at (50, 100) and start the next there. `s`
// and `c` hold the start and control of the pending curve.
void TtFont::AppendContour(const OutlineContour& contour, StrokeList& strokes) const {
  Line stroke{ToCell(contour.start, 0)};
  FontPoint p = contour.start;
  bool onCurve = true;
  FontPoint s;
  FontPoint c;
  for (const OutlineRecord& record : contour.records) {
    if (record.kind == OutlineRecord::Kind::Polyline) {
      for (const FontPoint& q : record.points) stroke.push_back(ToCell(q, 0));
      if (!record.points.empty()) p = record.points.back();
      onCurve = true;
      continue;
    }
    for (std::size_t i = 0; i < record.points.size(); ++i) {
      const FontPoint q = record.points[i];
      if (i + 1 == record.points.size()) {
        if (onCurve) s = p, c = q;  // a record of one point is a straight step
        AppendQuadratic(s, c, q, stroke);
        stroke.push_back(ToCell(q, 0));
        p = q;
        onCurve = true;
      } else if (onCurve) {
        s = p;
        c = q;
        onCurve = false;
      } else {
        const FontPoint middle{(q.x + c.x) / 2, (q.y + c.y) / 2};
        AppendQuadratic(s, c, middle, stroke);
        stroke.push_back(ToCell(middle, 0));
        s = middle;
        c = q;
      }
    }
  }
  // Repeating the start closes the contour; only this point carries attribute 1.
  stroke.push_back(ToCell(contour.start, 1));
  strokes.push_back(std::move(stroke));
}

void TtFont::AppendQuadratic(FontPoint s, FontPoint c, FontPoint e, Line& stroke) const {
  const auto length = static_cast<int64_t>(std::hypot(static_cast<double>(e.x - s.x), static_cast<double>(e.y - s.y)));
  const double step = length == 0 ? 1.0 : 10.0 / static_cast<double>(length);
  // Adds interior points only, one per 10 font units of chord; the caller appends the end. Length
  // 40 gives t = 0.25, 0.5 and 0.75, while 10 or less gives none. The size test can let the stroke
  // grow one point past the limit, which readGlyph then rejects.
  for (double t = step; t < 1.0 && stroke.size() <= kMaxGlyphPoints; t += step) {
    const double u = 1.0 - t;
    const double x = u * u * s.x + 2 * t * u * c.x + t * t * e.x;
    const double y = u * u * s.y + 2 * t * u * c.y + t * t * e.y;
    stroke.push_back(ToCell({static_cast<int32_t>(std::trunc(x)), static_cast<int32_t>(std::trunc(y))}, 0));
  }
}

int32_t TtFont::advance() const { return TruncateTowardZero(widths_.advance() * xScale_); }

int32_t TtFont::pairKerning(char16_t first, char16_t second) const {
  const uint32_t key = PairKey(first, second);
  int32_t amount = 0;
  // A face that listed its pairs is taken as complete, so a pair not in it is 0. Otherwise the
  // engine is asked once per pair and the answer kept, zero included, until the next selectFace.
  if (!kerningPairs_.empty()) {
    const auto found = kerningPairs_.find(key);
    if (found != kerningPairs_.end()) amount = found->second;
  } else if (engine_) {
    auto [known, added] = queriedPairs_.try_emplace(key, 0);
    if (added) known->second = engine_->pairKerning(first, second);
    amount = known->second;
  }
  return TruncateTowardZero(amount * xScale_);
}

}  // namespace quillet
