#pragma once
// Where the parallel copies of a stroke end, by the property of the end
// point:
//   0  on the perpendicular through the end point;
//   3  on an axis-parallel cut through it: along x (only y is offset) when
//      the end segment is more horizontal than vertical, along y otherwise;
//   1, 2  at a junction with another stroke (bold_junction.h) when the end
//      lies on one, otherwise as 0. Property 1 looks for a junction only on
//      a two-point stroke or when the bold settings ask for it.
#include <cstddef>

#include "editor/geometry/bold/bold_junction.h"
#include "editor/geometry/bold/bold_offset_rule.h"
#include "editor/geometry/bold/bold_settings.h"

namespace quillet::bold {

// `direction` is the unit direction of the end segment in stroke order.
OffsetRule EndRule(const StrokeList& strokes, std::size_t strokeIndex, StrokeEnd end, Vec2 direction,
                   const BoldSettings& settings, const JunctionFinder& junctions);

}  // namespace quillet::bold
