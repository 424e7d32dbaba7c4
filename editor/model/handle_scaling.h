#pragma once
// The scaling a drag of one of the eight box handles stands for: the side
// (or the two sides) that meet at the handle move by the drag, the opposite
// side stays where it is. Groups and polylines resize through it.
#include <cstdint>
#include <optional>

#include "editor/model/affine.h"
#include "editor/model/model.h"

namespace quillet {

// Handles 0..7 of the box (0, 1, 2 on the left side, 0, 6, 7 on the bottom):
// sx = (w ± dx) / w and sy = (h ± dy) / h, dx negated for the left handles
// and dy for the bottom ones, about the opposite side. An axis of zero
// extent keeps its scale 1. None for any other handle.
std::optional<Affine> HandleBoxScaling(const BoundingBox& box, int handle, int32_t dx, int32_t dy);

}  // namespace quillet
