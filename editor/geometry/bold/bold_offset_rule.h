#pragma once
// Where a parallel copy puts one point of its stroke. Every construction of
// parallel bold (mitre, perpendicular end, axis-parallel cut, junction cut)
// moves the point along a fixed line as the copy's offset grows, so each
// source point gets one rule and copy k takes the rule at its offset o_k.
#include <cmath>
#include <optional>

#include "editor/geometry/bold/bold_vector.h"

namespace quillet::bold {

struct OffsetRule {
  Vec2 base;   // the point at offset 0
  Vec2 along;  // its movement per micrometre of offset

  Vec2 At(double offset) const { return base + offset * along; }
};

// The narrowest angle between two segments that still gets a corner: the
// mitre point then lies 1/sin(5°) ≈ 11.5 offsets from the source corner.
// Narrower corners, down to a stroke that turns back on itself, would throw
// the copies far beyond the stroke (and never meet when it turns back).
inline constexpr double kMinCornerDegrees = 10.0;

// 1 + u1·u2 below this makes the corner between directions u1 and u2 too
// acute (the angle α between the segments has cos α = -u1·u2).
inline double AcuteCornerLimit() { return 1.0 - std::cos(kMinCornerDegrees * kPi / 180.0); }

// The mitre at an interior point between the segment arriving with unit
// direction `in` and the one leaving with `out`: the crossing of the two
// offset lines. None when the corner is too acute to form.
std::optional<OffsetRule> MitreRule(Vec2 corner, Vec2 in, Vec2 out);

}  // namespace quillet::bold
