#pragma once
// The converted points as a marker vector file: a 64-byte header (the title
// in code page 932, cut to 20 bytes, at 0; the point count at 32; the grid
// byte 1 at 36: the points are counts of the model's field) and one 5-byte
// record per point (int16 x, int16 y, the library's stroke attribute), all
// little-endian. The header's other bytes are zero.
#include <cstddef>
#include <string>
#include <string_view>

#include "convlib/farrow3.h"

namespace farrow_convert {

// `title`: UTF-8.
std::string EncodeVecFile(std::string_view title, const TMcVect* points, std::size_t count);

}  // namespace farrow_convert
