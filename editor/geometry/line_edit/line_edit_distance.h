#pragma once
// The distance the line edits compare: Euclidean, truncated to whole µm.
#include <cstdint>

#include "editor/model/vec_point.h"

namespace quillet {

int32_t TruncatedDistance(const VecPoint& a, const VecPoint& b);

}  // namespace quillet
