// Any bytes as the stroke font of a drawing's text, converted through the
// library's export: the font is read whole or left out (status 38), never
// read beyond its bytes, and the text is drawn with the glyphs it has into
// well-formed strokes. The first byte picks the text rule.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/farrow_fuzz_support.h"

namespace {

// Text in every justification and an MTEXT, with letters, a blank, voiced
// katakana and double-byte characters of both rules; a line so that the
// drawing has something to convert whatever the font holds.
const char kDrawing[] =
    "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nSTYLE\n0\nSTYLE\n2\nSTANDARD\n41\n1\n0\nSTYLE\n2\nV\n70\n4\n41\n0."
    "8\n71\n6\n"
    "0\nENDTAB\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n30\n21\n20\n"
    "0\nTEXT\n8\n0\n10\n1\n20\n1\n40\n3\n1\nAB c$~\xB6\xDE\xCA\xDF\x82\x60\xA3\xC1\n"
    "0\nTEXT\n8\n0\n10\n1\n20\n8\n11\n20\n21\n9\n40\n2\n72\n1\n73\n2\n50\n30\n71\n2\n1\nXYZ\n"
    "0\nTEXT\n8\n0\n7\nV\n10\n5\n20\n15\n11\n25\n21\n15\n40\n2\n72\n3\n1\nQRS\n"
    "0\nMTEXT\n8\n0\n10\n2\n20\n18\n40\n2\n41\n12\n71\n5\n11\n1\n21\n0.2\n1\n{\\fArial|b0;Mt}\\Pline "
    "two\\Pthree\n"
    "0\nENDSEC\n0\nEOF\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static farrow_fuzz::ScratchFile drawingFile("text.dxf");
  static farrow_fuzz::ScratchFile fontFile("font.fon");
  static const std::string drawing =
      drawingFile.Write(reinterpret_cast<const uint8_t*>(kDrawing), sizeof kDrawing - 1).string();
  const uint8_t choice[8] = {0, 0x1D, 0, 10, 10, 0, 0, 0};  // 1:1 about the drawing's origin
  TMcParam param = farrow_fuzz::ParamFor(drawing, choice);
  std::strncpy(param.strFontPath, fontFile.Write(data, size).c_str(), sizeof param.strFontPath - 1);
  param.fontLocale = size > 0 ? data[0] & 1 : 1;
  farrow_fuzz::ConvertAndCheck(param, false, {0, 4, 5, 38, 39});
  return 0;
}
