// Any bytes as a DXF drawing, converted through the library's export as a
// caller would: every input must end in a status (never a crash, a hang or
// an unbounded allocation), and a conversion that completes must hand back
// well-formed strokes. The last eight bytes, which are part of the drawing
// as well, pick the conversion parameters (placement, order, joining,
// extended output, fill pitch and direction, text rule); one of them also
// picks a layer selection and whether text has a stroke font.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/farrow_fuzz_support.h"
#include "platform/full_width_code.h"
#include "tools/fontgen/fon_writer.h"

namespace {

// A glyph (a box) for every full-width character either text rule makes of
// single bytes, and a few double-byte ones.
std::string BoxFont() {
  std::vector<uint16_t> codes{0x834B, 0x8370, 0x955C, 0xA1A1, 0xA1E7, 0xA1AB, 0xB0A1};
  for (int b = 0x21; b <= 0xDF; ++b)
    codes.push_back(platform::FullWidthShiftJisCode(static_cast<uint8_t>(b)));
  for (int b = 0x21; b <= 0x7E; ++b) codes.push_back(static_cast<uint16_t>(0xA300 | (b + 0x80)));
  std::vector<fontgen::FonGlyph> glyphs;
  for (const uint16_t code : codes) {
    glyphs.push_back({code, {{{200, 204, 0}, {800, 204, 0}, {800, 900, 1}, {200, 900, 3}, {200, 204, 0}}}});
  }
  return fontgen::EncodeFon("BOX", glyphs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static farrow_fuzz::ScratchFile file("input.dxf");
  static farrow_fuzz::ScratchFile fontFile("box.fon");
  static const std::string font = [] {
    const std::string bytes = BoxFont();
    return fontFile.Write(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()).string();
  }();
  uint8_t choice[8];
  for (size_t i = 0; i < 8; ++i) choice[i] = size >= 8 ? data[size - 8 + i] : 0;
  TMcParam param = farrow_fuzz::ParamFor(file.Write(data, size), choice);
  // Layers "0" and "A" only, for every fourth input.
  static TMcLayerTable layers;
  std::memset(&layers, 0, sizeof layers);
  std::strcpy(layers.names[0], "0");
  std::strcpy(layers.names[1], "A");
  if ((choice[7] & 0x0C) == 0x0C) param.layerNames = &layers;
  param.fillPitch = 20 + 4 * choice[3];
  param.fillAxis = (choice[7] >> 6) & 1;
  param.fontLocale = (choice[7] >> 5) & 1;
  if ((choice[7] & 0x10) != 0) std::strncpy(param.strFontPath, font.c_str(), sizeof param.strFontPath - 1);
  farrow_fuzz::ConvertAndCheck(param, (choice[7] & 1) != 0, {0, 4, 5, 6, 7, 20, 30, 33, 34, 35, 36, 37, 39});
  return 0;
}
