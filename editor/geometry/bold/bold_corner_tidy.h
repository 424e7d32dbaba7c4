#pragma once
// The last touch of parallel bold. Near a sharp corner the copies on its
// inner side get short segments that run backwards (a small bow tie) and
// those on its outer side a short chamfer. Two consecutive straight interior
// points closer than `reach` ((n-1)·interval) on both axes are therefore
// replaced by one point at the crossing of the segments before and after
// them. The crossing is taken only where it lies within the box of those
// four points: nearly parallel neighbours (a small step in a straight line)
// would put it far away, and such a pair is left as it is.
#include <cstdint>

#include "editor/model/vec_point.h"

namespace quillet::bold {

void TidyShortCorners(StrokeList& copies, int64_t reach);

}  // namespace quillet::bold
