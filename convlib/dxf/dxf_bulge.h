#pragma once
// Polylines whose segments may be circular arcs, given by the bulge of the
// vertex each segment starts at (the tangent of a quarter of the arc's
// included angle; positive counter-clockwise).
#include <cstdint>
#include <optional>
#include <vector>

#include "convlib/dxf/dxf_curve_rule.h"
#include "convlib/dxf/dxf_entity.h"

namespace farrow {

struct TBulgeVertex {
  TDxfPoint point;
  double bulge = 0;
  int16_t attribute = 0;
};

// The circular arc a bulge makes of the segment from `from` to `to`: its
// centre, radius, the angle of `from` seen from the centre and the included
// angle (positive counter-clockwise).
struct TBulgeArc {
  TDxfPoint centre;
  double radius = 0;
  double startAngle = 0;
  double included = 0;
};

// None for a bulge of 0 and for one whose radius is not a positive finite
// number (the segment stays straight).
std::optional<TBulgeArc> BulgeArcOf(TDxfPoint from, TDxfPoint to, double bulge);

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
