#pragma once
// Which pixels of a grey picture are marked, and the part of the picture
// that holds them.
#include <cstdint>

#include "convlib/picture/picture.h"

namespace farrow {

// Dark pixels (grey below `level`) are marked, or with `invert` the others.
struct TMarkTest {
  int level = 0;
  bool invert = false;

  bool Marked(uint8_t grey) const { return invert ? grey >= level : grey < level; }
};

struct TPictureExtent {
  uint32_t width = 0;
  uint32_t height = 0;
};

// Width and height of the smallest rectangle of whole rows and columns
// holding every marked pixel of the grey `picture`; 0 × 0 when none is.
TPictureExtent MarkedExtent(const TPicture& picture, const TMarkTest& test);

}  // namespace farrow
