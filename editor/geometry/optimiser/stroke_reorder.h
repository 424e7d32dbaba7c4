#pragma once
// Pieces the reordering rules share: where each stroke of a well-formed
// buffer lies, its two ends as index sites, and the copy of a stroke to the
// output in either direction.
//
// Ends are numbered in buffer order: stroke s has its first point as end 2s
// and its last point as end 2s + 1, so "the earlier entry wins" is "the
// lower end number wins".
#include <cstdint>
#include <span>
#include <vector>

#include "editor/geometry/optimiser/end_index.h"
#include "editor/geometry/optimiser/point_buffer.h"

namespace quillet {

struct StrokeSpan {
  uint32_t first = 0;  // index of the first point
  uint32_t last = 0;   // index of the last point
};

std::vector<StrokeSpan> StrokeSpans(const std::vector<WorkPoint>& points);

inline int32_t StrokeOfEnd(int32_t end) { return end / 2; }
inline int32_t OtherEnd(int32_t end) { return end ^ 1; }
inline bool IsLastEnd(int32_t end) { return (end & 1) != 0; }

// The buffer entry of an end.
inline uint32_t EntryOfEnd(const std::vector<StrokeSpan>& spans, int32_t end) {
  const StrokeSpan& span = spans[static_cast<std::size_t>(StrokeOfEnd(end))];
  return IsLastEnd(end) ? span.last : span.first;
}

std::vector<EndSite> EndSites(const std::vector<WorkPoint>& points, const std::vector<StrokeSpan>& spans);

// Copies the stroke to `out` starting from `end`: in order from its first
// point, or reversed from its last point, where the old last point becomes
// the first (position 4) and the old first the last (12). Every point keeps
// its attribute. Returns the entries written.
std::span<const WorkPoint> AppendFromEnd(const std::vector<WorkPoint>& points,
                                         const std::vector<StrokeSpan>& spans, int32_t end,
                                         std::vector<WorkPoint>& out);

}  // namespace quillet
