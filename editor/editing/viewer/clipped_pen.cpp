/*
 * Gives each point a code of the edges it lies beyond and compares a line's two codes to decide
 * whether to pass it on. The last point and its code are kept even when a line is skipped. A
 * skipped line leaves a move pending, which the next drawn line sends first.
 */
#include "editor/editing/viewer/clipped_pen.h"

namespace quillet {
namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kAbove = 4;
constexpr int kBelow = 8;

// A pen line may reach one pixel beyond its ends' box on some back ends.
constexpr int kSlack = 1;

}  // namespace

ClippedPen::ClippedPen(DrawingSurface& surface, const PixelRect& visible)
    : surface_(surface),
      bounds_{visible.left - kSlack, visible.top - kSlack, visible.right + kSlack, visible.bottom + kSlack} {}

int ClippedPen::Outcode(PixelPoint p) const {
  int code = 0;
  if (p.x < bounds_.left)
    code |= kLeft;
  else if (p.x >= bounds_.right)
    code |= kRight;
  if (p.y < bounds_.top)
    code |= kAbove;
  else if (p.y >= bounds_.bottom)
    code |= kBelow;
  return code;
}

void ClippedPen::MoveTo(PixelPoint at) {
  at_ = at;
  atCode_ = Outcode(at);
  movePending_ = true;
}

void ClippedPen::LineTo(PixelPoint to) {
  if (to == at_) return;
  const int code = Outcode(to);
  // Ends left (1) and above (4) share no bit, so that line is drawn though it may miss the corner.
  if ((code & atCode_) != 0) {
    movePending_ = true;
  } else {
    if (movePending_) surface_.MoveTo(at_);
    surface_.LineTo(to);
    movePending_ = false;
  }
  at_ = to;
  atCode_ = code;
}

bool ClippedPen::MayShow(PixelPoint low, PixelPoint high) const {
  return high.x >= bounds_.left && low.x < bounds_.right && high.y >= bounds_.top && low.y < bounds_.bottom;
}

}  // namespace quillet
