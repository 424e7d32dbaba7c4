#include "convlib/dxf/dxf_entity_mtext.h"

#include <cmath>
#include <vector>

#include "convlib/dxf/dxf_mtext_lines.h"
#include "convlib/dxf/dxf_text_codes.h"
#include "convlib/dxf/dxf_text_resources.h"
#include "convlib/strokes/conv_status.h"

namespace farrow {
namespace {

constexpr int32_t kBackward = 2;  // generation flags (71)
constexpr int32_t kUpsideDown = 4;

// Characters a line takes before it wraps: 0 for none (the text is not
// drawn); a width beyond the text's length wraps nothing, and so does none
// at all (no group 41, or 0), as writers leave it out for text that only
// breaks where it says so.
std::size_t CharactersPerLine(double referenceWidth, double cellWidth, std::size_t textLength) {
  if (referenceWidth == 0) return textLength + 1;
  const double characters = std::trunc(referenceWidth / cellWidth);
  if (!(characters >= 1)) return 0;
  return characters > static_cast<double>(textLength) ? textLength + 1 : static_cast<std::size_t>(characters);
}

// The corner of character `i` of `count` in line `line` of `lines`: the
// attachment point's column (1 left, 2 centre, 3 right) and row (1 top,
// 4 middle, 7 bottom) sit on the insertion point.
TDxfPoint CellCorner(int32_t attachment, TDxfPoint insertion, double width, double height, std::size_t i,
                     std::size_t count, std::size_t line, std::size_t lines) {
  const int32_t column = (attachment - 1) % 3, row = (attachment - 1) / 3;
  const double n = static_cast<double>(count), x = static_cast<double>(i);
  const double j = static_cast<double>(line), rows = static_cast<double>(lines);
  const double cellX = column == 0 ? x : column == 1 ? x - n / 2 : x - n;
  const double cellY = row == 0 ? -(j + 1) : row == 1 ? rows / 2 - (j + 1) : rows - j - 1;
  return {insertion.x + cellX * width, insertion.y + cellY * height};
}

}  // namespace

void TEntityMText::ReadGroup(const TDxfGroup& group) {
  if (group.code == 101) inEmbeddedObject_ = true;
  if (inEmbeddedObject_) return;
  if (ReadPointGroup(group, 10, insertion_) || ReadPointGroup(group, 11, xAxis_)) return;
  switch (group.code) {
    case 1:
    case 3: text_ += group.value; break;
    case 7: style_ = group.value; break;
    case 40: height_ = DxfNumber(group.value); break;
    case 41: referenceWidth_ = DxfNumber(group.value); break;
    case 71: attachment_ = DxfInteger(group.value); break;
    case 72: CheckInteger(group); break;  // drawing direction
    default: break;
  }
}

void TEntityMText::Draw(TVectMg& points, const TDrawContext& context) const {
  TTextResources& resources = *context.text;
  const TFontFile* fonts = resources.OpenFonts();
  const TTableStyle* style = resources.Style(style_);
  if (style == nullptr || text_.empty()) return;
  const double width = height_ * style->widthFactor;
  if (width == 0) return;
  const std::size_t perLine = CharactersPerLine(referenceWidth_, width, text_.size());
  if (perLine == 0) return;
  const std::vector<std::string> lines = MTextLines(text_, perLine, CurrentTextLocale());
  if (attachment_ < 1 || attachment_ > 9) RaiseStatus(FARROW3_STATUS_DXF_SYNTAX);
  if (fonts == nullptr) return;
  TTextFrame frame;
  frame.reference = insertion_;
  frame.backward = (style->generationFlags & kBackward) != 0;
  frame.upsideDown = (style->generationFlags & kUpsideDown) != 0;
  frame.c = xAxis_.x;
  frame.s = xAxis_.y;
  for (std::size_t j = 0; j < lines.size(); ++j) {
    const std::vector<uint16_t> codes = TextCodes(lines[j], CurrentTextLocale());
    for (std::size_t i = 0; i < codes.size(); ++i) {
      const TDxfPoint corner =
          CellCorner(attachment_, insertion_, width, height_, i, codes.size(), j, lines.size());
      resources.DrawCode(*fonts, codes[i], {corner, width, height_}, frame, points);
    }
  }
}

}  // namespace farrow
