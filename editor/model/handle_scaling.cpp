/*
 * Turns the drag of a box handle into a scaling matrix about the side or corner that must not
 * move.
 */
#include "editor/model/handle_scaling.h"

namespace quillet {

std::optional<Affine> HandleBoxScaling(const BoundingBox& box, int handle, int32_t dx, int32_t dy) {
  if (handle < 0 || handle > 7) return std::nullopt;
  // Widened before subtracting, since the extent of an int32 box can exceed int32.
  const double width = static_cast<double>(box.maxX) - box.minX;
  const double height = static_cast<double>(box.maxY) - box.minY;
  const bool leftSide = handle == 0 || handle == 1 || handle == 2;
  const bool bottomSide = handle == 0 || handle == 6 || handle == 7;
  // Width 100, left handle, dx = -20: (100 + 20) / 100 = 1.2. A drag of 150 gives -0.5, which
  // mirrors the box.
  const double sx = width == 0 ? 1.0 : (width + (leftSide ? -dx : dx)) / width;
  const double sy = height == 0 ? 1.0 : (height + (bottomSide ? -dy : dy)) / height;
  // The side opposite the dragged handle stays where it is.
  const double fixedX = leftSide ? box.maxX : box.minX;
  const double fixedY = bottomSide ? box.maxY : box.minY;
  return Affine::ScalingAbout(sx, sy, fixedX, fixedY);
}

}  // namespace quillet
