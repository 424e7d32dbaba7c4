#pragma once
// The parameters of a text object, shared by marker-font and TrueType text,
// the property panel, the text command and the logo file.
#include <cstdint>
#include <string>

namespace quillet {

// Layout styles of text.
enum class TextStyle : uint8_t {
  Straight = 0,      // fixed pitch along a line
  Proportional = 1,  // advance from each glyph's width
  Justify = 2,       // spread over the total width `spacing`
  ArcOutside = 3,    // clockwise on a circle, tops outward, fixed angle step
  ArcInside = 4,     // counter-clockwise, tops toward the centre
  ArcOutsideProportional = 5,
  ArcInsideProportional = 6,
};

struct ParamFont {
  std::u16string text;      // at most 260 code units
  std::u16string text2;     // stored and saved, never laid out
  std::u16string fontName;  // TrueType face
  int32_t height = 5000;    // µm
  int32_t width = 5000;     // µm
  int32_t spacing = 5000;   // µm: pitch, gap or total width by style
  int32_t x = 0;            // µm: straight styles the first cell's lower left, arc styles the centre
  int32_t y = 0;
  int32_t radius = 10000;         // µm, arc styles
  int32_t tilt = 0;               // 0.001°, straight styles
  int32_t startAngle = 180000;    // 0.001°, arc styles
  int32_t intervalAngle = 30000;  // 0.001°, arc styles
  uint8_t styleFlags = 0;         // bit 0 bold, bit 1 italic (TrueType text)
  uint8_t style = 0;              // TextStyle
  uint8_t charset = 0;            // font set: 0 set 0, 2 set 2, 1 and 3 set 1, others set 0
  uint8_t kerning = 2;            // marker-font kerning level 0..2
  int32_t spaceWidth = 5000;      // µm, advance of an empty glyph at level 0
  uint8_t ttKerning = 1;          // TrueType pair kerning off/on

  friend bool operator==(const ParamFont&, const ParamFont&) = default;
};

}  // namespace quillet
