/*
 * Turns polylines with bulges into stroke points. The vertices need their stroke attributes before
 * DrawBulgePolyline runs, and MarkPolylineVertices sets them. The drawing then walks the segments,
 * gets the circle of a curved one from BulgeArcOf and lets the curve rule say how many points it
 * takes.
 */
#include "convlib/dxf/dxf_bulge.h"

#include <cmath>
#include <numbers>

#include "convlib/farrow3.h"
#include "convlib/strokes/stroke_attribute.h"

namespace farrow {
namespace {

constexpr double kPi = std::numbers::pi;

StrokePosition PositionOfVertex(const TBulgeVertex& vertex) {
  return PositionOf(static_cast<uint8_t>(vertex.attribute));
}

void Add(TVectMg& points, const TBulgeVertex& vertex) {
  points.Add(vertex.point.x, vertex.point.y, vertex.attribute);
}

// The inner points of the arc from `from` to `to` with `from`'s bulge;
// none when the arc has no usable radius (the segment stays straight).
void AddArcInterior(const TBulgeVertex& from, const TBulgeVertex& to, const TCurveRule& rule,
                    TOutputScale scale, TVectMg& points) {
  const std::optional<TBulgeArc> arc = BulgeArcOf(from.point, to.point, from.bulge);
  if (!arc) return;
  // The rule counts both ends, which DrawBulgePolyline adds itself: 5 points make 4 segments and 3
  // inner points here.
  const int segments = rule.Points(std::fabs(arc->included), arc->radius, scale) - 1;
  for (int i = 1; i < segments; ++i) {
    const double angle = arc->startAngle + arc->included * i / segments;
    points.Add(arc->centre.x + arc->radius * std::cos(angle), arc->centre.y + arc->radius * std::sin(angle),
               FARROW3_ATTR_INNER | FARROW3_ATTR_CLOSED);
  }
}

}  // namespace

std::optional<TBulgeArc> BulgeArcOf(TDxfPoint from, TDxfPoint to, double bulge) {
  if (bulge == 0) return std::nullopt;
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double chord = std::hypot(dx, dy);
  // Bulge 1 from (0, 0) to (2, 0) gives an included angle of pi, radius 1 and centre (1, 0).
  // Coinciding ends give radius 0, which is turned down below.
  const double included = 4 * std::atan(bulge);
  const double radius = chord / 2 / std::sin(std::fabs(included) / 2);
  if (!(radius > 0) || !std::isfinite(radius)) return std::nullopt;
  double direction = std::atan2(dy, dx);
  if (direction < 0) direction += 2 * kPi;
  const double side = bulge > 0 ? 1.0 : -1.0;
  // Past a half turn the bracket goes negative, which puts the centre on the other side of the
  // chord.
  const double toCentre = direction + side * (kPi / 2 - std::fabs(included) / 2);
  const TDxfPoint centre{from.x + radius * std::cos(toCentre), from.y + radius * std::sin(toCentre)};
  return TBulgeArc{centre, radius, std::atan2(from.y - centre.y, from.x - centre.x), included};
}

void MarkPolylineVertices(std::vector<TBulgeVertex>& vertices, bool closed) {
  if (vertices.empty()) return;
  for (TBulgeVertex& vertex : vertices) vertex.attribute = FARROW3_ATTR_INNER;
  vertices.front().attribute = FARROW3_ATTR_FIRST;
  if (closed) {
    // The closing copy starts no segment, so its bulge is dropped; the segment back to the start
    // bends by the bulge of the vertex before it.
    TBulgeVertex closing = vertices.front();
    closing.bulge = 0;
    closing.attribute = FARROW3_ATTR_LAST | FARROW3_ATTR_CLOSED;
    vertices.push_back(closing);
  } else {
    vertices.back().attribute = FARROW3_ATTR_LAST;
  }
}

void DrawBulgePolyline(const std::vector<TBulgeVertex>& vertices, const TCurveRule& rule, TOutputScale scale,
                       TVectMg& points) {
  const std::size_t before = points.Count();
  std::size_t start = 0;
  for (std::size_t next = 1; next < vertices.size(); ++next) {
    const TBulgeVertex& from = vertices[start];
    const TBulgeVertex& to = vertices[next];
    // `start` stays where it is, so the next segment bends by its bulge and not by that of the
    // vertex passed over.
    if (from.point == to.point) {
      const bool endsStroke =
          PositionOfVertex(from) == StrokePosition::Inner && PositionOfVertex(to) == StrokePosition::Last;
      if (endsStroke && points.Count() > before) {
        points[points.Count() - 1] = TVect{to.point.x, to.point.y, to.attribute};
      }
      continue;
    }
    // The first point waits for a segment with length, so a polyline whose vertices all coincide
    // adds nothing.
    if (PositionOfVertex(from) == StrokePosition::First) Add(points, from);
    if (from.bulge != 0) AddArcInterior(from, to, rule, scale, points);
    Add(points, to);
    start = next;
  }
}

}  // namespace farrow
