/*
 * Relates the visible window to the paint box, one axis at a time. On an axis where the paint box
 * is smaller than the window it is centred and the scroll position is ignored; otherwise the
 * scroll position shifts it. Sizes come from the view transform passed to each call, so results
 * follow its present zoom, and only the window size and scroll position are stored here.
 */
#include "editor/editing/viewer/scroll_view.h"

#include <algorithm>

namespace quillet {
namespace {

// The scroll box's border: its client area starts one pixel in.
constexpr int kScrollBoxBorder = 1;

// A paint box smaller than the view is centred as the toolkit's scroll box
// centres it: half the view less half the box, each halved on its own.
int AxisOffset(int total, int visible, int scroll) {
  // Halving each part on its own can differ by a pixel from halving the difference: 800 visible
  // and 501 total give 400 - 250 = 150, not 149.
  return total < visible ? visible / 2 - total / 2 : -scroll;
}

int AxisScrollFor(int pixel, int total, int visible) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With
  // total 1000 and visible 400, pixel 700 gives 500, and pixel 950 gives 750, held to 600.
  return std::clamp(pixel - visible / 2, 0, std::max(0, total - visible));
}

}  // namespace

void ScrollView::SetVisibleSize(int width, int height) {
  visibleWidth_ = std::max(0, width);
  visibleHeight_ = std::max(0, height);
}

void ScrollView::SetScrollPosition(int x, int y) { scroll_ = {x, y}; }

PixelPoint ScrollView::PaintBoxOffset(const ViewTransform& transform) const {
  const int total = transform.totalSize();
  return {AxisOffset(total, visibleWidth_, scroll_.x), AxisOffset(total, visibleHeight_, scroll_.y)};
}

PixelRect ScrollView::VisiblePart(const ViewTransform& transform) const {
  const int total = transform.totalSize();
  const PixelPoint offset = PaintBoxOffset(transform);
  // Right and bottom are exclusive. With total 1000, visible 400 and scroll 120 the offset is -120
  // and the span is 120 to 520; a box that fits yields its whole extent.
  return {std::max(0, -offset.x), std::max(0, -offset.y), std::min(total, visibleWidth_ - offset.x),
          std::min(total, visibleHeight_ - offset.y)};
}

VecPoint ScrollView::VisibleMiddle(const ViewTransform& transform) const {
  const int total = transform.totalSize();
  // In the centred mode this pixel maps back to exactly 0, because ToModelX and ToModelY subtract
  // the same two terms.
  const int centre = transform.margin() + transform.canvasSize() / 2;
  const int middleX = total < visibleWidth_ ? centre : scroll_.x + visibleWidth_ / 2;
  const int middleY = total < visibleHeight_ ? centre : scroll_.y + visibleHeight_ / 2;
  return VecPoint{transform.ToModelX(middleX), transform.ToModelY(middleY), 0};
}

PixelPoint ScrollView::ScrollPositionFor(const ViewTransform& transform, int32_t x, int32_t y) const {
  const int total = transform.totalSize();
  return {AxisScrollFor(transform.ToPixelX(x), total, visibleWidth_),
          AxisScrollFor(transform.ToPixelY(y), total, visibleHeight_)};
}

PixelPoint ScrollView::RulerOrigin(const ViewTransform& transform) const {
  const int total = transform.totalSize();
  if (transform.originMode() == OriginMode::Centre) {
    const auto axis = [total](int visible, int scroll) {
      // The canvas side is odd, so total / 2 is the margin plus half the canvas, the pixel of
      // model 0: 561 / 2 = 280 = 30 + 250. When the box fits, visible / 2 equals its offset plus
      // that same half.
      return (total < visible ? visible / 2 : total / 2 - scroll) + kScrollBoxBorder;
    };
    return {axis(visibleWidth_, scroll_.x), axis(visibleHeight_, scroll_.y)};
  }
  const PixelPoint offset = PaintBoxOffset(transform);
  return {offset.x + transform.ToPixelX(0) + kScrollBoxBorder,
          offset.y + transform.ToPixelY(0) + kScrollBoxBorder};
}

}  // namespace quillet
