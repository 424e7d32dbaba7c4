#pragma once
// Boundaries of filled areas as pieces a fill scan line can cross: straight
// segments and arcs of circles and ellipses. A scan line is the line where
// one coordinate (the "across" one: y for horizontal fill lines) has the
// scan value; its crossings are ordered by the other ("along") coordinate.
#include <cstdint>
#include <vector>

#include "convlib/dxf/dxf_entity.h"
#include "convlib/dxf/dxf_extents.h"
#include "convlib/dxf/dxf_fill_rule.h"

namespace farrow {

struct TScanAxis {
  TFillAxis axis = TFillAxis::Horizontal;

  double Across(TDxfPoint p) const { return axis == TFillAxis::Horizontal ? p.y : p.x; }
  double Along(TDxfPoint p) const { return axis == TFillAxis::Horizontal ? p.x : p.y; }
  TDxfPoint At(double scan, double along) const {
    return axis == TFillAxis::Horizontal ? TDxfPoint{along, scan} : TDxfPoint{scan, along};
  }
};

// Tags of crossings, in the attribute byte of a crossing point: which way
// the boundary runs through the scan line (the across coordinate growing or
// shrinking), or that it runs along it.
constexpr int16_t kCrossingNoDirection = 0;
constexpr int16_t kCrossingRising = 0x40;
constexpr int16_t kCrossingFalling = 0x20;
constexpr int16_t kCrossingAlong = 0x60;

// An arc of an ellipse: centre + cos t·u + sin t·v for t from `start` over
// `sweep` radians (negative: clockwise). A circle of radius r has u = (r, 0)
// and v = (0, r). `first` and `last` are the arc's end points as the
// boundary gives them, so that a crossing on an end meets the neighbouring
// piece's crossing exactly.
struct TScanArc {
  TDxfPoint centre, u, v;
  double start = 0;
  double sweep = 0;
  TDxfPoint first, last;

  TDxfPoint At(double t) const;
  bool FullTurn() const;
};

struct TScanPiece {
  enum class TKind : uint8_t { Segment, Arc } kind = TKind::Segment;
  TDxfPoint from, to;  // a segment's ends
  TScanArc arc;
  double lowAcross = 0, highAcross = 0;  // the piece's range across scan lines, set by Bound

  static TScanPiece Segment(TDxfPoint from, TDxfPoint to);
  static TScanPiece Arc(const TScanArc& arc);
};

// The piece's box, widened into `extents`; also stores its across range for
// `axis`.
void Bound(TScanPiece& piece, TScanAxis axis, TDxfExtents& extents);

// Appends where `piece` crosses the scan line `scan`, in the order the
// boundary runs. A segment crosses when the scan value lies in its across
// range, ends included; one lying on the scan line adds one kCrossingAlong
// entry. An arc crosses where the scan value lies inside the whole
// ellipse's range by more than 1e-10 and the crossing lies on the arc.
void AddCrossings(const TScanPiece& piece, double scan, TScanAxis axis, std::vector<TVect>& crossings);

}  // namespace farrow
