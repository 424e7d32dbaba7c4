#pragma once
// Polylines whose segments may be circular arcs, given by the bulge of the
// vertex each segment starts at (the tangent of a quarter of the arc's
// included angle; positive counter-clockwise).
#include <cstdint>
#include <vector>

#include "convlib/dxf_curve_rule.h"
#include "convlib/dxf_entity.h"

namespace farrow {

struct TBulgeVertex {
  TDxfPoint point;
  double bulge = 0;
  int16_t attribute = 0;
};

// Gives the vertices their stroke attributes: first, inner, last; a closed
// polyline gets its first vertex once more as the closing last point.
void MarkPolylineVertices(std::vector<TBulgeVertex>& vertices, bool closed);

// Appends the polyline to `points`. A vertex on the place of the segment's
// start is passed over (the stroke's last point takes its place when it
// ends the stroke). An arc is flattened by `rule`; a bulge so flat that its
// radius does not fit a double draws a straight segment.
void DrawBulgePolyline(const std::vector<TBulgeVertex>& vertices, const TCurveRule& rule, TOutputScale scale,
                       TVectMg& points);

}  // namespace farrow
