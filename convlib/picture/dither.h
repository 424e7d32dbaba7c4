#pragma once
// Grey pictures made black and white (0 and 255) so that scan lines can
// render greys: by a 4 × 4 ordered-dither matrix, or by error diffusion.
#include "convlib/picture/picture.h"

namespace farrow {

// A pixel becomes white when its grey is at least 16 times the matrix
// value at (row mod 4, column mod 4):
//    4 12  6 14
//   10  0  8  2
//    7 15  5 13
//    9  3 11  1
void OrderedDither(TPicture& picture);

// Rows from the top, each from the left: a pixel becomes white when its
// grey plus the error it received is at least 128; its own error (that
// value less 0 or 255) goes 7/16 to the right, 3/16 down-left, 5/16 down
// and 1/16 down-right, each share truncated towards zero and dropped where
// it would leave the picture. Errors are not clamped.
void ErrorDiffusionDither(TPicture& picture);

}  // namespace farrow
