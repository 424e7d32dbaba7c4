#pragma once
// One-pixel solid lines written straight into a 32-bit pixel buffer. The
// pixel of each column (or row, for steep lines) is the line's exact
// position rounded, computed incrementally, so a line cut to a small buffer
// has exactly the pixels it has in a large one: frames rendered at
// different scroll positions join without seams. Only the part inside the
// buffer is walked.
#include <cstdint>

#include "editor/editing/viewer/rubber_band.h"

namespace quillet {

struct PixelBuffer {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;  // pixels from one row to the next
};

// Both end pixels included; `from` and `to` in buffer pixels, anywhere.
void DrawSolidLine(const PixelBuffer& buffer, PixelPoint from, PixelPoint to, uint32_t colour);

}  // namespace quillet
