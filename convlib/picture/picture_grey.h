#pragma once
// Colour pictures made grey. The grey of a colour is its luma by the
// weights of ITU-R BT.601 (0.299 red, 0.587 green, 0.114 blue), the rule
// JPEG's own grey conversion uses, in 16-bit fixed point and rounded, so
// that white stays 255, black 0 and every grey (r = g = b) keeps its level.
#include <cstdint>

#include "convlib/picture/picture.h"

namespace farrow {

uint8_t GreyOf(uint8_t red, uint8_t green, uint8_t blue);

// Turns a red-green-blue picture into a grey one (one channel) in place,
// giving back the colour storage; grey pictures are left as they are.
void ConvertToGrey(TPicture& picture);

}  // namespace farrow
