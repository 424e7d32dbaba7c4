#pragma once
// Infinite and half-infinite lines cut to a square around the origin.
#include <optional>

#include "convlib/dxf/dxf_entity.h"

namespace farrow {

struct TDxfSegment {
  TDxfPoint from, to;
};

// The part of the line through `base` along `direction` that lies in the
// square of half side `half` around the origin; with `fromBase`, only the
// part from `base` on in the direction (a ray). Nothing when the line
// misses the square.
std::optional<TDxfSegment> ClipLineToSquare(TDxfPoint base, TDxfPoint direction, double half, bool fromBase);

}  // namespace farrow
