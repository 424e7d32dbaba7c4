#pragma once
// Where a dialog goes when it opens: centred on the main form, then pulled
// back onto the screen. Plain arithmetic in screen pixels.

namespace platform {

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool operator==(const Rect&) const = default;
};

// The gap a dialog keeps above the screen's bottom edge (room for a task bar).
inline constexpr int kBottomGap = 30;

// The rectangle of a dialog of `dialog`'s size (its position is ignored),
// centred on `mainForm` and then adjusted in this order: moved left by the
// amount it would stick out at the right of `screen`; moved right to the
// screen's left edge if it is left of it; moved up so that its bottom stays
// at least kBottomGap above the screen's bottom. The top is not clamped: a
// dialog taller than the screen keeps its bottom gap and goes off at the top.
Rect PlaceDialog(const Rect& dialog, const Rect& mainForm, const Rect& screen);

}  // namespace platform
