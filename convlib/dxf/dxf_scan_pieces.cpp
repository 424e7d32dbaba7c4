#include "convlib/dxf/dxf_scan_pieces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace farrow {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// How far inside an ellipse's range a scan value must lie to cross it.
constexpr double kInsideMargin = 1e-10;
// Crossings this close (radians) to an arc's end are decided by the end
// point itself: the parameter computed for them is that uncertain.
constexpr double kEndTolerance = 1e-9;

// How far along the arc's run (0 to |sweep|) the parameter `t` lies, a
// parameter just before the start taken as the start itself.
double OffsetAlongArc(const TScanArc& arc, double t) {
  double offset = std::fmod(arc.sweep >= 0 ? t - arc.start : arc.start - t, kTurn);
  if (offset < 0) offset += kTurn;
  if (kTurn - offset <= kEndTolerance) offset = 0;
  return offset;
}

// Whether a crossing running `rising` (or falling) that lies at an end of
// the arc lies on it: the end must be on the scan line or beyond it in the
// direction of travel.
bool EndReachesScanLine(double endAcross, double scan, bool rising, bool atStart) {
  if (endAcross == scan) return true;
  const bool endAbove = endAcross > scan;
  return atStart ? endAbove != rising : endAbove == rising;
}

// Crossings beyond the range of numbers (of boundaries near the limits of
// doubles) cannot be ordered along a scan line and are left out.
void AddCrossing(std::vector<TVect>& crossings, TDxfPoint point, int16_t tag) {
  if (std::isfinite(point.x) && std::isfinite(point.y)) crossings.push_back({point.x, point.y, tag});
}

struct TArcCrossing {
  double offset;  // along the arc's run
  TDxfPoint point;
  int16_t tag;
};

void AddSegmentCrossing(TDxfPoint from, TDxfPoint to, double scan, TScanAxis axis,
                        std::vector<TVect>& crossings) {
  const double a = axis.Across(from), b = axis.Across(to);
  if (scan < std::min(a, b) || scan > std::max(a, b)) return;
  if (a == b) {
    AddCrossing(crossings, from, kCrossingAlong);
    return;
  }
  const int16_t tag = b > a ? kCrossingRising : kCrossingFalling;
  // The ends themselves when the scan line runs through them, so that the
  // crossings of two segments meeting there coincide exactly.
  TDxfPoint point = scan == a ? from : to;
  if (scan != a && scan != b) {
    point = axis.At(scan, axis.Along(from) + (scan - a) / (b - a) * (axis.Along(to) - axis.Along(from)));
  }
  AddCrossing(crossings, point, tag);
}

void AddArcCrossings(const TScanArc& arc, double scan, TScanAxis axis, std::vector<TVect>& crossings) {
  // across(t) = across(centre) + A cos t + B sin t = R cos(t - phase) + across(centre)
  const double a = axis.Across(arc.u), b = axis.Across(arc.v);
  const double radius = std::hypot(a, b);
  const double offset = scan - axis.Across(arc.centre);
  if (!(std::fabs(offset) < radius - kInsideMargin)) return;
  const double phase = std::atan2(b, a);
  const double half = std::acos(offset / radius);
  const double direction = arc.sweep >= 0 ? 1.0 : -1.0;
  const double reach = std::fabs(arc.sweep);
  std::array<TArcCrossing, 2> found;
  std::size_t count = 0;
  for (const double t : {phase + half, phase - half}) {
    double along = OffsetAlongArc(arc, t);
    const bool fullTurn = arc.FullTurn();
    if (!fullTurn && along > reach + kEndTolerance) continue;
    // d across / d travel
    const double slope = direction * (-a * std::sin(t) + b * std::cos(t));
    const int16_t tag = slope > 0 ? kCrossingRising : slope < 0 ? kCrossingFalling : kCrossingNoDirection;
    const bool rising = slope > 0;
    TDxfPoint point = arc.At(t);
    if (!fullTurn && along <= kEndTolerance) {
      if (!EndReachesScanLine(axis.Across(arc.first), scan, rising, true)) continue;
      if (axis.Across(arc.first) == scan) point = arc.first;
      along = 0;
    }
    if (!fullTurn && std::fabs(along - reach) <= kEndTolerance) {
      if (!EndReachesScanLine(axis.Across(arc.last), scan, rising, false)) continue;
      if (axis.Across(arc.last) == scan) point = arc.last;
    }
    found[count++] = {along, point, tag};
  }
  if (count == 2 && found[1].offset < found[0].offset) std::swap(found[0], found[1]);
  for (std::size_t i = 0; i < count; ++i) AddCrossing(crossings, found[i].point, found[i].tag);
}

// The parameters where the arc's x (or y) is extreme.
void WidenByExtremes(const TScanArc& arc, double uc, double vc, TDxfExtents& extents) {
  const double phase = std::atan2(vc, uc);
  for (const double t : {phase, phase + std::numbers::pi}) {
    if (arc.FullTurn() || OffsetAlongArc(arc, t) <= std::fabs(arc.sweep)) extents.Widen(arc.At(t));
  }
}

}  // namespace

TDxfPoint TScanArc::At(double t) const {
  const double c = std::cos(t), s = std::sin(t);
  return {centre.x + c * u.x + s * v.x, centre.y + c * u.y + s * v.y};
}

bool TScanArc::FullTurn() const { return std::fabs(sweep) >= kTurn; }

TScanPiece TScanPiece::Segment(TDxfPoint from, TDxfPoint to) {
  TScanPiece piece;
  piece.from = from;
  piece.to = to;
  return piece;
}

TScanPiece TScanPiece::Arc(const TScanArc& arc) {
  TScanPiece piece;
  piece.kind = TKind::Arc;
  piece.arc = arc;
  return piece;
}

void Bound(TScanPiece& piece, TScanAxis axis, TDxfExtents& extents) {
  TDxfExtents box;
  if (piece.kind == TScanPiece::TKind::Segment) {
    box.Widen(piece.from);
    box.Widen(piece.to);
  } else {
    const TScanArc& arc = piece.arc;
    box.Widen(arc.first);
    box.Widen(arc.last);
    WidenByExtremes(arc, arc.u.x, arc.v.x, box);
    WidenByExtremes(arc, arc.u.y, arc.v.y, box);
  }
  piece.lowAcross = axis.Across({box.minX, box.minY});
  piece.highAcross = axis.Across({box.maxX, box.maxY});
  extents.Widen(box);
}

void AddCrossings(const TScanPiece& piece, double scan, TScanAxis axis, std::vector<TVect>& crossings) {
  if (piece.kind == TScanPiece::TKind::Segment) {
    AddSegmentCrossing(piece.from, piece.to, scan, axis, crossings);
  } else {
    AddArcCrossings(piece.arc, scan, axis, crossings);
  }
}

}  // namespace farrow
