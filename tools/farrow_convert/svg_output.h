#pragma once
// The converted strokes as an SVG picture of the marking field: the field
// as a square outline, each stroke as one polyline, in counts of the field
// with Y up (the picture's Y axis is turned over), the picture itself as
// large as the field in millimetres.
#include <cstddef>
#include <cstdint>
#include <string>

#include "convlib/farrow3.h"

namespace farrow_convert {

std::string EncodeSvg(const TMcVect* points, std::size_t count, int32_t workSize, int32_t areaPixel,
                      int32_t spotSize);

// The number of strokes (first points) among `points`.
std::size_t StrokeCount(const TMcVect* points, std::size_t count);

}  // namespace farrow_convert
