#pragma once
// A pen over a drawing surface that hands on only the lines that can touch
// the surface's visible part. A line whose two ends lie beyond the same edge
// becomes a move, a line to the current pixel is dropped, and moves reach
// the surface only before a line that is drawn. A document far larger than
// the window then costs a comparison per point off screen.
#include "editor/editing/viewer/drawing_surface.h"

namespace quillet {

class ClippedPen {
 public:
  ClippedPen(DrawingSurface& surface, const PixelRect& visible);

  void MoveTo(PixelPoint at);
  void LineTo(PixelPoint to);
  PixelPoint position() const { return at_; }
  // Whether anything of the rectangle (inclusive corners) can be visible.
  bool MayShow(PixelPoint low, PixelPoint high) const;

 private:
  // Bits for left of, right of, above and below the widened visible part.
  int Outcode(PixelPoint p) const;

  DrawingSurface& surface_;
  PixelRect bounds_;
  PixelPoint at_;
  int atCode_ = 0;
  bool movePending_ = true;
};

}  // namespace quillet
