#pragma once
// Where the end segment of a polyline meets the marking strokes of the rest
// of the document: the search behind trimming.
#include <optional>

#include "editor/model/model.h"

namespace quillet {

// Crossings this far from the end point or farther are never used.
inline constexpr int32_t kTrimReach = 550000;  // µm

// Intersects the line through `end` and `neighbour` with every straight
// segment between consecutive points of every marking stroke of `root` and
// the objects below it, skipping `skip` (the line being trimmed). A crossing
// counts when it lies on the other segment (bounds included) and, rounded
// half away from zero, within the box of `end` and `neighbour` (bounds
// included): trimming never lengthens a line. Returns the crossing nearest
// to `end` (truncated distance below kTrimReach; the first of equals wins).
std::optional<VecPoint> NearestCrossing(const VecPoint& end, const VecPoint& neighbour, const Model& root,
                                        const Model* skip);

}  // namespace quillet
