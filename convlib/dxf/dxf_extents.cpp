/*
 * Grows a box from an inverted start, minima at DBL_MAX and maxima at -DBL_MAX, so that the first
 * finite point sets all four sides. hasPoints tells an empty box from a measured one.
 */
#include "convlib/dxf/dxf_extents.h"

#include <bit>
#include <cfloat>
#include <cstdint>

namespace farrow {

TDxfExtents::TDxfExtents() : minX(DBL_MAX), minY(DBL_MAX), maxX(-DBL_MAX), maxY(-DBL_MAX) {}

void TDxfExtents::Widen(TDxfPoint point) {
  if (point.x < minX) minX = point.x;
  if (point.x > maxX) maxX = point.x;
  if (point.y < minY) minY = point.y;
  if (point.y > maxY) maxY = point.y;
  hasPoints = true;
}

void TDxfExtents::Widen(const TDxfExtents& other) {
  // The inverted corners of an empty box would stretch this one to the limits of double.
  if (!other.hasPoints) return;
  Widen(TDxfPoint{other.minX, other.minY});
  Widen(TDxfPoint{other.maxX, other.maxY});
}

bool TDxfExtents::operator==(const TDxfExtents& other) const {
  // Comparing bits makes 0.0 and -0.0 differ, and a NaN equal to the same NaN.
  return std::bit_cast<uint64_t>(minX) == std::bit_cast<uint64_t>(other.minX) &&
         std::bit_cast<uint64_t>(minY) == std::bit_cast<uint64_t>(other.minY) &&
         std::bit_cast<uint64_t>(maxX) == std::bit_cast<uint64_t>(other.maxX) &&
         std::bit_cast<uint64_t>(maxY) == std::bit_cast<uint64_t>(other.maxY) && hasPoints == other.hasPoints;
}

}  // namespace farrow
