#pragma once
// Dashing: an entity's points cut into the dashes, gaps and dots of its
// linetype. Straight segments are cut where a dash ends; runs of curve
// points (arcs, ellipses, bulges) are cut at parameters along the run and
// resampled smoothly between their points.
#include "convlib/dxf/dxf_work_budget.h"
#include "convlib/dxf/tablessec.h"
#include "convlib/strokes/vect_mg.h"

namespace farrow {

struct TDashPattern {
  const TTableLType* linetype = nullptr;  // null: drawn solid
  double scale = 1.0;                     // of every element
};

// Appends the dashed form of `points` (strokes of one entity) to `dashed`.
// A dot is a dash of the spot size `spot`. A pattern with an element that
// is not finite, or whose elements all have zero length, draws the points
// solid; one of gaps alone draws nothing.
void DashPoints(const TVectMg& points, const TDashPattern& pattern, double spot, TWorkBudget& budget,
                TVectMg& dashed);

}  // namespace farrow
