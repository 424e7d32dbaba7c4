/*
 * Turns coordinates into entries that already carry their position mark and wraps a hand-written
 * list of them as a buffer; the list is stored unchecked, so malformed or oversized buffers can be
 * built too.
 */
#pragma once
// Builders of buffer entries for the optimiser tests.
#include <vector>

#include "editor/geometry/optimiser/point_buffer.h"

namespace quillet::buffer_testing {

inline WorkPoint First(int32_t x, int32_t y, uint8_t attribute = 0) {
  return MakeWorkPoint(x, y, kPositionFirst, attribute);
}
inline WorkPoint Mid(int32_t x, int32_t y, uint8_t attribute = 0) {
  return MakeWorkPoint(x, y, kPositionInterior, attribute);
}
inline WorkPoint Last(int32_t x, int32_t y, uint8_t attribute = 0) {
  return MakeWorkPoint(x, y, kPositionLast, attribute);
}

inline PointBuffer BufferOf(std::vector<WorkPoint> points) {
  PointBuffer buffer;
  buffer.points = std::move(points);
  return buffer;
}

}  // namespace quillet::buffer_testing
