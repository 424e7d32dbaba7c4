/*
 * Optimise runs the passes in a fixed order over one flat vector, where a stroke is a run of
 * entries from a first mark to a last mark. Reorder repeatedly picks an end, through NearestEnd or
 * ChooseBold, moves that stroke to an output list and searches again from where it stopped. The
 * walks to a stroke's ends stop only at the marks, so both must be present on every stroke.
 */
#pragma once
// The optimiser's rules written the plain way, as the yardstick the fast
// passes are compared with (randomised tests, benchmark): every deletion
// erases in place and shifts the rest of the buffer, and every reordering
// step scans all remaining stroke ends (for the bold rule, every end against
// every other end and the whole output). Quadratic or worse, but a direct
// reading of the rules. Only two primitives are shared with the fast code:
// the exact squared distance and the segment touch test.
//
// Header only, so that the test program (which takes its test_*.cpp files)
// and the benchmark both compile it without a library of their own.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor/geometry/optimiser/optimiser.h"
#include "editor/geometry/optimiser/optimiser_distance.h"
#include "editor/geometry/optimiser/point_buffer.h"
#include "editor/geometry/optimiser/stroke_reorder_bold.h"

namespace quillet::reference {

using Points = std::vector<WorkPoint>;

inline void EraseAt(Points& points, std::size_t index) {
  points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
}

inline bool IsEnd(const WorkPoint& point) { return point.isFirst() || point.isLast(); }

// --- point cleanup ---

inline void JoinStrokes(Points& p) {
  // One pass joins whole chains: after a join, the next entry belongs to the second stroke, whose
  // own last point can still meet a third.
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    if (p[i].isLast() && p[i].attribute() == 0 && p[i + 1].isFirst() && p[i + 1].attribute() == 0 &&
        p[i].samePlace(p[i + 1])) {
      p[i].setPosition(kPositionInterior);
      p[i].setAttribute(0);
      EraseAt(p, i + 1);
    }
  }
}

// The index stays put after a removal, so the entry now at j is compared with its new neighbour.
// Four equal points shrink to a first and a last this way, and then that pair goes too.
inline void RemoveDuplicates(Points& p) {
  std::size_t j = 0;
  while (j + 1 < p.size()) {
    if (!p[j].isLast() && p[j].samePlace(p[j + 1])) {
      if (p[j].isInterior()) {
        EraseAt(p, j);
        continue;
      }
      if (p[j].isFirst() && p[j + 1].isInterior()) {
        p[j + 1].setPosition(kPositionFirst);
        p[j + 1].setAttribute(0);
        EraseAt(p, j);
        continue;
      }
      if (p[j].isFirst() && p[j + 1].isLast()) {
        // The later entry goes first, while j still names the earlier one.
        EraseAt(p, j + 1);
        EraseAt(p, j);
        continue;
      }
    }
    ++j;
  }
}

inline void Cleanup(Points& p) {
  JoinStrokes(p);
  RemoveDuplicates(p);
}

// --- reordering ---

inline long NearestEnd(const Points& p, int32_t x, int32_t y) {
  long found = -1;
  SquaredDistance best = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (!IsEnd(p[i])) continue;
    const SquaredDistance d = SquaredDistanceBetween(p[i].x, p[i].y, x, y);
    // Strictly less, so the earlier entry wins a tie.
    if (found < 0 || d < best) {
      found = static_cast<long>(i);
      best = d;
    }
  }
  return found;
}

inline std::size_t StrokeFirst(const Points& p, std::size_t k) {
  while (!p[k].isFirst()) --k;
  return k;
}

inline std::size_t StrokeLast(const Points& p, std::size_t k) {
  while (!p[k].isLast()) ++k;
  return k;
}

inline std::size_t OtherEndOf(const Points& p, std::size_t k) {
  return p[k].isFirst() ? StrokeLast(p, k) : StrokeFirst(p, k);
}

inline bool Touches(const Points& out, const WorkPoint& t) {
  for (const WorkPoint& point : out) {
    if (point.isInterior() && point.samePlace(t)) return true;
  }
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    // A last point and the entry after it belong to different strokes, so the gap between them is
    // no segment.
    if (!out[i].isLast() && SegmentTouches(out[i], out[i + 1], t)) return true;
  }
  return false;
}

// The stroke's own other end counts as well, so neither end of a closed stroke is unshared.
inline bool Unshared(const Points& p, std::size_t k) {
  for (std::size_t e = 0; e < p.size(); ++e) {
    if (e != k && IsEnd(p[e]) && p[e].samePlace(p[k])) return false;
  }
  return true;
}

// Attributes 1 and 2 hold an end back until the output touches its place; other values pass at
// once.
inline bool MayLeave(const Points& out, const WorkPoint& end) {
  if (end.attribute() != 1 && end.attribute() != 2) return true;
  return out.size() >= 2 && Touches(out, end);
}

// A closed stroke with at least one unmarked end passes at once. One with both ends marked fails
// here, since its ends share a place, and is left to the last resort in ChooseBold.
inline bool Eligible(const Points& p, const Points& out, std::size_t q) {
  const std::size_t other = OtherEndOf(p, q);
  if (!p[q].samePlace(p[other]) || (p[q].attribute() != 0 && p[other].attribute() != 0)) {
    return MayLeave(out, p[q]) && MayLeave(out, p[other]) && Unshared(p, q);
  }
  return true;
}

inline bool NextToCurve(const Points& p, std::size_t q) {
  const WorkPoint& neighbour = p[q].isFirst() ? p[q + 1] : p[q - 1];
  return neighbour.isInterior() && neighbour.attribute() == 1;
}

template <typename Accept>
long NearestAccepted(const Points& p, int32_t x, int32_t y, Accept accept) {
  long found = -1;
  SquaredDistance best = 0;
  for (std::size_t q = 0; q < p.size(); ++q) {
    if (!IsEnd(p[q]) || !accept(q)) continue;
    const SquaredDistance d = SquaredDistanceBetween(p[q].x, p[q].y, x, y);
    if (found < 0 || d < best) {
      found = static_cast<long>(q);
      best = d;
    }
  }
  return found;
}

// Each rule scans the whole buffer before a weaker one is tried. The last accepts any end, so the
// result is negative only when no strokes remain, which ends the loop in Reorder.
inline long ChooseBold(const Points& p, const Points& out, int32_t x, int32_t y) {
  long k = NearestAccepted(p, x, y, [&](std::size_t q) { return Eligible(p, out, q); });
  if (k < 0) k = NearestAccepted(p, x, y, [&](std::size_t q) { return NextToCurve(p, q) && Unshared(p, q); });
  if (k < 0) k = NearestAccepted(p, x, y, [&](std::size_t q) { return Unshared(p, q); });
  if (k < 0) k = NearestEnd(p, x, y);
  return k;
}

inline void Reorder(Points& p, ReorderMode mode, int32_t x, int32_t y) {
  Points out;
  for (;;) {
    const long chosen = mode == ReorderMode::Bold ? ChooseBold(p, out, x, y) : NearestEnd(p, x, y);
    if (chosen < 0) break;
    const std::size_t k = static_cast<std::size_t>(chosen);
    const std::size_t first = StrokeFirst(p, k);
    const std::size_t last = StrokeLast(p, k);
    if (p[k].isFirst()) {
      for (std::size_t i = first; i <= last; ++i) out.push_back(p[i]);
    } else {
      for (std::size_t i = last + 1; i-- > first;) out.push_back(p[i]);
      // Marks must be swapped after reversing, while attributes travel with their points. Three
      // entries appended to five give size 8, so the stroke starts at 8 - 3 = 5.
      out[out.size() - (last - first + 1)].setPosition(kPositionFirst);
      out.back().setPosition(kPositionLast);
    }
    for (std::size_t i = last + 1; i-- > first;) EraseAt(p, i);
    x = out.back().x;
    y = out.back().y;
  }
  p = out;
}

// --- middle points ---

inline void Sparse(Points& p, int32_t level) {
  std::size_t i = 0;
  while (i + 1 < p.size()) {
    if (p[i].isInterior() && i > 0 && CloserThan(p[i], p[i - 1], level) &&
        CloserThan(p[i], p[i + 1], level)) {
      // Without advancing, the next point is measured from the same kept predecessor: with points
      // every 200 and level 1000, those at 200 to 800 go and 1000 stays.
      EraseAt(p, i);
      continue;
    }
    ++i;
  }
}

inline void Splinize(Points& p, int32_t level) {
  for (std::size_t i = 1; i + 1 < p.size(); ++i) {
    if (p[i].isInterior() && CloserThan(p[i], p[i - 1], level) && CloserThan(p[i], p[i + 1], level)) {
      // Or-ing keeps the other bits, so 2 becomes 3.
      p[i].setAttribute(p[i].attribute() | 1);
    }
  }
}

inline bool IsCurvePoint(const WorkPoint& point) { return point.isInterior() && point.attribute() != 0; }

// Clearing in place is independent of order, because a cleared point had no curve neighbour that
// could become isolated by it.
inline void ClearIsolatedCurvePoints(Points& p) {
  for (std::size_t i = 1; i + 1 < p.size(); ++i) {
    if (IsCurvePoint(p[i]) && !IsCurvePoint(p[i - 1]) && !IsCurvePoint(p[i + 1])) p[i].setAttribute(0);
  }
}

inline void Optimise(Points& p, const OptimizeOptions& options, int32_t x, int32_t y) {
  if (p.empty()) return;
  if (options.deletePoints) Cleanup(p);
  if (options.reorder) {
    Reorder(p, ReorderMode::NearestEnd, x, y);
    // Reordering can bring unmarked ends together, so joining gets a second chance.
    if (options.deletePoints) Cleanup(p);
  }
  if (options.sparse && options.sparseLevel > 0) Sparse(p, options.sparseLevel);
  if (options.splinize && options.splineLevel > 0) Splinize(p, options.splineLevel);
  // Runs last and regardless of the options, since the passes before it can leave a curve point
  // alone.
  ClearIsolatedCurvePoints(p);
}

}  // namespace quillet::reference
