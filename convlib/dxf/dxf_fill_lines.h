#pragma once
// Fill lines of areas: the scan lines at the caller's pitch across an
// area's bounds, crossings ordered along a scan line, and the two-point
// strokes that fill between them.
#include <cmath>
#include <cstdint>
#include <vector>

#include "convlib/dxf/dxf_scan_pieces.h"
#include "convlib/dxf/dxf_work_budget.h"

namespace farrow {

// The pitch in drawing units at output scale `scale`: the output pitch
// divided by the scale across the fill lines. 0 when there is no usable
// pitch (not positive or not finite): the area is not filled.
double DrawingPitch(const TFillRule& rule, TOutputScale scale);

// Calls `line(scan)` for the scan values across `bounds` at `pitch`:
// horizontal lines from the top down (maxY - k·pitch while above minY),
// vertical ones from the left (minX + k·pitch while left of maxX), k = 1,
// 2, ... Each scan line is charged to `budget` before any is drawn.
template <typename Line>
void ForEachScanLine(const TDxfExtents& bounds, double pitch, TScanAxis axis, TWorkBudget& budget,
                     Line&& line) {
  if (!bounds.hasPoints || !(pitch > 0)) return;
  const bool horizontal = axis.axis == TFillAxis::Horizontal;
  const double low = horizontal ? bounds.minY : bounds.minX;
  const double high = horizontal ? bounds.maxY : bounds.maxX;
  const double lines = std::ceil((high - low) / pitch);
  if (!(lines >= 1)) return;
  budget.Spend(lines < 1e18 ? static_cast<uint64_t>(lines) : UINT64_MAX);
  for (uint64_t k = 1;; ++k) {
    const double scan =
        horizontal ? high - static_cast<double>(k) * pitch : low + static_cast<double>(k) * pitch;
    if (horizontal ? !(scan > low) : !(scan < high)) return;
    line(scan);
  }
}

// Both coordinates within 1e-10 of each other.
bool Coincide(const TVect& a, const TVect& b);

// Orders the crossings of one scan line along it: towards increasing x
// (horizontal lines) or decreasing y (vertical ones) when `forward`, the
// other way when not. Crossings at the same place keep their order.
void SortAlongScanLine(std::vector<TVect>& crossings, TScanAxis axis, bool forward);

// Appends a fill line: two points of the fill kind, neither joined to
// another stroke.
void AddFillLine(TVectMg& points, const TVect& from, const TVect& to);

// Appends the crossings in pairs (first-second, third-fourth, ...) as fill
// lines; an unpaired last crossing is dropped.
void AddFillLinesInPairs(TVectMg& points, const std::vector<TVect>& crossings);

}  // namespace farrow
