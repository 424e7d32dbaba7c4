#pragma once
// The scroll box's window onto the drawing paint box: its client size and
// scroll position, and what follows from them for the canvas of a view
// transform: where the paint box sits, which of its pixels are visible, the
// model point in the middle, the scroll position that brings a point to the
// middle and where the rulers put the origin.
#include <cstdint>

#include "editor/editing/viewer/drawing_surface.h"
#include "editor/editing/viewer/rubber_band.h"
#include "editor/editing/viewer/view_transform.h"
#include "editor/model/vec_point.h"

namespace quillet {

class ScrollView {
 public:
  void SetVisibleSize(int width, int height);
  void SetScrollPosition(int x, int y);

  int visibleWidth() const { return visibleWidth_; }
  int visibleHeight() const { return visibleHeight_; }
  PixelPoint scrollPosition() const { return scroll_; }

  // The paint box's top-left corner in the visible area: centred on an axis
  // where it is smaller than the visible size, otherwise shifted by the
  // scroll position.
  PixelPoint PaintBoxOffset(const ViewTransform& transform) const;
  // The paint-box pixels inside the visible area.
  PixelRect VisiblePart(const ViewTransform& transform) const;
  // The model point under the middle of the visible area; on an axis where
  // the paint box fits, the canvas centre's coordinate instead.
  VecPoint VisibleMiddle(const ViewTransform& transform) const;
  // The scroll position that brings the model point to the middle of the
  // visible area, held inside the scroll range.
  PixelPoint ScrollPositionFor(const ViewTransform& transform, int32_t x, int32_t y) const;
  // The rulers' pixel of the canvas centre (origin mode 0) or of the model
  // origin (other modes), counted from the scroll box's outer edge.
  PixelPoint RulerOrigin(const ViewTransform& transform) const;

 private:
  int visibleWidth_ = 0;
  int visibleHeight_ = 0;
  PixelPoint scroll_;
};

}  // namespace quillet
