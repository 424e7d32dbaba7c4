/*
 * Draws one line of text as stroke glyphs. ReadGroup gathers the string, style name, alignment
 * points and flags; Draw then looks up the style, checks the justification and turns the string
 * into character codes. TTextCells computes an unrotated cell for each code, while a single
 * TTextFrame carries the mirroring, width factor and rotation shared by the whole text. Cells and
 * frame meet in DrawCode, so the cell arithmetic can ignore rotation altogether.
 */
#include "convlib/dxf/dxf_entity_text.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "convlib/dxf/dxf_text_codes.h"
#include "convlib/dxf/dxf_text_resources.h"
#include "convlib/strokes/conv_status.h"

namespace farrow {
namespace {

enum THorizontal : int32_t { kLeft = 0, kCentre = 1, kRight = 2, kAligned = 3, kMiddle = 4, kFit = 5 };
enum TVertical : int32_t { kBaseLine = 0, kBottom = 1, kHalfHeight = 2, kTop = 3 };

constexpr int32_t kStyleVertical = 4;  // style flags (70)
constexpr int32_t kBackward = 2;       // generation flags (71)
constexpr int32_t kUpsideDown = 4;

void CheckJustification(int32_t horizontal, int32_t vertical) {
  const bool known = horizontal >= kLeft && horizontal <= kFit && vertical >= kBaseLine && vertical <= kTop;
  // Horizontal 2 with vertical 3 passes, while horizontal 4 with vertical 2 raises the status.
  if (!known || (horizontal >= kAligned && vertical != kBaseLine)) RaiseStatus(FARROW3_STATUS_DXF_SYNTAX);
}

// Where the characters' cells lie: one after another along a horizontal
// style, one below another (a quarter cell apart) in a vertical style.
struct TTextCells {
  bool verticalStyle;
  int32_t horizontal, vertical;
  TDxfPoint p1, p2;  // the alignment points
  double width, height;
  std::size_t count;

  // Aligned text takes its cell size from the distance between its points;
  // false when it has none.
  bool FitBetweenPoints(double styleWidthFactor) {
    // No characters or a zero width factor would divide by zero below, and coinciding points would
    // give cells of no size.
    if (count == 0 || styleWidthFactor == 0 || p1 == p2) return false;
    const double step = std::hypot(p2.x - p1.x, p2.y - p1.y) / static_cast<double>(count);
    if (verticalStyle) {
      // Cells in a column are 1.25 heights apart, so 0.8 of the step makes them span the distance:
      // 5 characters over 50 give step 10, height 8 and a spacing of 8 + 2 = 10.
      height = 0.8 * step;
      width = height * styleWidthFactor;
    } else {
      width = step;
      // The width is fixed by the distance and the height follows from it: 5 characters over 50 at
      // style factor 0.5 are 10 wide and 20 high.
      height = width / styleWidthFactor;
    }
    return true;
  }

  TDxfPoint Corner(std::size_t index) const {
    return verticalStyle ? VerticalCorner(static_cast<double>(index))
                         : HorizontalCorner(static_cast<double>(index));
  }

 private:
  double Half() const { return static_cast<double>(count) / 2; }

  // Turns the height of the alignment point into that of the base line, counting a quarter of the
  // height as lying below it. With height 8 and y 100, bottom gives 102, half height 96 and top
  // 92.
  double BaseLineAt(double y) const {
    switch (vertical) {
      case kBottom: return y + height / 4;
      case kHalfHeight: return y - height / 2;
      case kTop: return y - height;
      default: return y;
    }
  }

  // Lower-left corner of cell i in a row. Four cells 10 wide start 20 left of the second point
  // when centred and 40 left of it when right-justified. Left text uses the first point only on
  // the base line.
  TDxfPoint HorizontalCorner(double i) const {
    switch (horizontal) {
      case kLeft:
        if (vertical == kBaseLine) return {p1.x + i * width, p1.y};
        return {p2.x + i * width, BaseLineAt(p2.y)};
      case kCentre: return {p2.x - (Half() - i) * width, BaseLineAt(p2.y)};
      case kRight: return {p2.x - (static_cast<double>(count) - i) * width, BaseLineAt(p2.y)};
      // Halfway between a quarter height below the base line and one height above it: (1 - 0.25) /
      // 2 = 0.375.
      case kMiddle: return {p2.x - (Half() - i) * width, p2.y - 0.375 * height};
      default: return {p1.x + i * width, p1.y};  // aligned, fit
    }
  }

  TDxfPoint VerticalCorner(double i) const {
    // Distance from the top of the column to the lower edge of cell i, gaps included: with height
    // 8 it is 8 for the first cell and 18 for the second.
    const double down = (i + 1) * height + i * height / 4;
    switch (horizontal) {
      case kCentre:
      // Half the column lies above the point: 4 cells of height 8 take 40, so the column starts 20
      // above it and the first corner is at +12.
      case kMiddle: return {p2.x - width / 2, p2.y + Half() * 1.25 * height - down};
      case kRight: return {p2.x - width / 2, p2.y + static_cast<double>(count) * 1.25 * height - down};
      default: return {p1.x - width / 2, p1.y - down};  // left, aligned, fit
    }
  }
};

}  // namespace

void TEntityText::ReadGroup(const TDxfGroup& group) {
  if (ReadPointGroup(group, 10, first_) || ReadPointGroup(group, 11, second_)) return;
  switch (group.code) {
    // This view and the style's refer to the group's characters without owning them, so those must
    // outlive the entity.
    case 1: text_ = group.value; break;
    case 7: style_ = group.value; break;
    case 39:
    case 51: CheckNumber(group); break;  // thickness, oblique angle
    case 40: height_ = DxfNumber(group.value); break;
    case 41: widthFactor_ = DxfNumber(group.value); break;
    case 50: rotation_ = DxfNumber(group.value); break;
    case 71: generationFlags_ = DxfInteger(group.value); break;
    case 72: horizontal_ = DxfInteger(group.value); break;
    case 73: vertical_ = DxfInteger(group.value); break;
    default: break;
  }
}

void TEntityText::Draw(TVectMg& points, const TDrawContext& context) const {
  TTextResources& resources = *context.text;
  const TFontFile* fonts = resources.OpenFonts();
  const TTableStyle* style = resources.Style(style_);
  if (style == nullptr || text_.empty()) return;
  const bool verticalStyle = (style->flags & kStyleVertical) != 0;
  // A vertical style ignores the vertical justification, so a 73 value that would be rejected in a
  // horizontal style has no effect here.
  const int32_t vertical = verticalStyle ? kBaseLine : vertical_;
  CheckJustification(horizontal_, vertical);
  const std::vector<uint16_t> codes = TextCodes(text_, CurrentTextLocale());
  // Only the style's width factor enters the cell width. The entity's own goes into the frame,
  // where it scales the offsets from the reference point and so widens the spacing along with the
  // glyphs.
  TTextCells cells{verticalStyle, horizontal_, vertical, first_, second_, height_ * style->widthFactor,
                   height_,       codes.size()};
  if (horizontal_ == kAligned && !cells.FitBetweenPoints(style->widthFactor)) return;
  // Tested only after the justification check, so a bad justification raises its status even when
  // there are no fonts to draw with.
  if (fonts == nullptr) return;
  // Turned and mirrored about the first alignment point when the text
  // starts there, about the second otherwise.
  const bool fromFirst =
      (horizontal_ == kLeft && vertical == kBaseLine) || horizontal_ == kAligned || horizontal_ == kFit;
  TTextFrame frame;
  frame.reference = fromFirst ? first_ : second_;
  // The entity's flags toggle the style's: backward in both cancels out, backward in one of them
  // mirrors the text.
  frame.backward = ((style->generationFlags ^ generationFlags_) & kBackward) != 0;
  frame.upsideDown = ((style->generationFlags ^ generationFlags_) & kUpsideDown) != 0;
  frame.horizontalFactor = widthFactor_;
  frame.rotation = rotation_ * std::numbers::pi / 180;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    resources.DrawCode(*fonts, codes[i], {cells.Corner(i), cells.width, cells.height}, frame, points);
  }
}

}  // namespace farrow
