#pragma once
// Grey pictures stretched to another number of columns and rows by area
// averaging: every target pixel covers a rectangle of the source picture
// (fractions of source pixels counted by the part they cover) and takes the
// mean grey of it, rounded. Shrinking keeps the average darkness of every
// region, which is what scan lines and dithering at a coarser pitch need;
// enlarging repeats pixels with their edges kept sharp, never blurring
// black and white into greys except where a source pixel is split.
#include <cstdint>

#include "convlib/picture/picture.h"

namespace farrow {

// `source` is grey (one channel). The target has `columns` × `rows` pixels;
// either may be 0 (an empty picture).
TPicture StretchGrey(const TPicture& source, uint32_t columns, uint32_t rows);

}  // namespace farrow
