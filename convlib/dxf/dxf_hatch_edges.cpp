/*
 * Turns the edges of a hatch boundary into pieces that scan lines can be crossed with. MakeEdge
 * picks the class for an edge type, ReadGroup fills it from the groups that follow, and
 * AppendPieces adds the result to a list shared by the edges. A line gives one segment, circular
 * and elliptic arcs share one arc form built from two axis vectors, and a spline becomes a chain
 * of segments between its samples.
 */
#include "convlib/dxf/dxf_hatch_edges.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "convlib/dxf/dxf_sweep.h"
#include "convlib/farrow3.h"
#include "convlib/strokes/conv_status.h"

namespace farrow {
namespace {

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The run of an arc from `startDegrees` to `endDegrees`: counter-clockwise,
// or clockwise over the negated angles.
void SetRun(TScanArc& arc, double startDegrees, double endDegrees, bool counterClockwise) {
  if (counterClockwise) {
    arc.start = Radians(startDegrees);
    arc.sweep = CounterClockwiseSweep(arc.start, Radians(endDegrees));
  } else {
    arc.start = Radians(-startDegrees);
    // The sweep is measured from end to start and then negated, which makes the run go clockwise.
    // Start 30 and end 90 run from -30 to -90 degrees: counter-clockwise from -90 to -30 is 60,
    // taken as -60.
    arc.sweep = -CounterClockwiseSweep(Radians(-endDegrees), arc.start);
  }
  // The end points are computed from the arc itself, so centre, axes, start and sweep must all be
  // set before this.
  arc.first = arc.At(arc.start);
  arc.last = arc.At(arc.start + arc.sweep);
}

}  // namespace

std::unique_ptr<TEdgeItem> MakeEdge(int32_t type) {
  switch (type) {
    case 1: return std::make_unique<TLineData>();
    case 2: return std::make_unique<TArcData>();
    case 3: return std::make_unique<TEllipseData>();
    case 4: return std::make_unique<TSplineData>();
    default: RaiseStatus(FARROW3_STATUS_DXF_SYNTAX);
  }
}

void TLineData::ReadGroup(const TDxfGroup& group) {
  if (!ReadPointGroup(group, 10, start_)) ReadPointGroup(group, 11, end_);
}

void TLineData::AppendPieces(TWorkBudget& /*budget*/, std::vector<TScanPiece>& pieces) const {
  pieces.push_back(TScanPiece::Segment(start_, end_));
}

void TArcData::ReadGroup(const TDxfGroup& group) {
  if (ReadPointGroup(group, 10, centre_)) return;
  switch (group.code) {
    case 40: radius_ = DxfNumber(group.value); break;
    case 50: startAngle_ = DxfNumber(group.value); break;
    case 51: endAngle_ = DxfNumber(group.value); break;
    case 73: counterClockwise_ = DxfInteger(group.value) != 0; break;
    default: break;
  }
}

void TArcData::AppendPieces(TWorkBudget& /*budget*/, std::vector<TScanPiece>& pieces) const {
  // Written as a negation so that a NaN radius is skipped along with zero and negative ones.
  if (!(radius_ > 0)) return;
  TScanArc arc;
  arc.centre = centre_;
  // Two perpendicular axes of equal length make the circle a special case of the ellipse below.
  arc.u = {radius_, 0};
  arc.v = {0, radius_};
  SetRun(arc, startAngle_, endAngle_, counterClockwise_);
  pieces.push_back(TScanPiece::Arc(arc));
}

void TEllipseData::ReadGroup(const TDxfGroup& group) {
  if (ReadPointGroup(group, 10, centre_) || ReadPointGroup(group, 11, majorAxis_)) return;
  switch (group.code) {
    case 40: ratio_ = DxfNumber(group.value); break;
    case 50: startAngle_ = DxfNumber(group.value); break;
    case 51: endAngle_ = DxfNumber(group.value); break;
    case 73: counterClockwise_ = DxfInteger(group.value) != 0; break;
    default: break;
  }
}

void TEllipseData::AppendPieces(TWorkBudget& /*budget*/, std::vector<TScanPiece>& pieces) const {
  // Without a major axis there is no direction to derive the minor one from, so the edge adds no
  // piece.
  if (majorAxis_ == TDxfPoint{}) return;
  // The minor axis a quarter turn counter-clockwise from the major one.
  TScanArc arc;
  arc.centre = centre_;
  arc.u = majorAxis_;
  // A major axis of (0, 10) with ratio 0.5 gives the minor axis (-5, 0).
  arc.v = {-majorAxis_.y * ratio_, majorAxis_.x * ratio_};
  SetRun(arc, startAngle_, endAngle_, counterClockwise_);
  pieces.push_back(TScanPiece::Arc(arc));
}

void TSplineData::ReadGroup(const TDxfGroup& group) {
  switch (group.code) {
    case 94: spline_.degree = DxfInteger(group.value); break;
    case 73: spline_.rational = DxfInteger(group.value) != 0; break;
    case 74: CheckInteger(group); break;  // periodic
    case 95:
      if (!knotsCounted_) spline_.knotCount = DxfInteger(group.value), knotsCounted_ = true;
      break;
    case 96:
      if (!pointsCounted_) spline_.pointCount = DxfInteger(group.value), pointsCounted_ = true;
      break;
    case 40: {
      const double knot = DxfNumber(group.value);
      // A knot beyond the declared count is still converted but not kept, so 95 has to precede the
      // knots.
      if (spline_.knots.size() < DeclaredCount(spline_.knotCount)) spline_.knots.push_back(knot);
      break;
    }
    case 10: {
      const double x = DxfNumber(group.value);
      if (nextPoint_ >= DeclaredCount(spline_.pointCount)) break;
      spline_.points.resize(nextPoint_ + 1);
      // nextPoint_ now stands one past the point just started, which is why the Y and weight cases
      // below index nextPoint_ - 1.
      spline_.points[nextPoint_++].x = x;
      break;
    }
    case 20: {
      const double y = DxfNumber(group.value);
      // A 20 before any stored point has nowhere to go and is dropped.
      if (nextPoint_ > 0 && nextPoint_ <= spline_.points.size()) spline_.points[nextPoint_ - 1].y = y;
      break;
    }
    case 42: {
      const double weight = DxfNumber(group.value);
      if (nextPoint_ == 0 || nextPoint_ > spline_.points.size()) break;
      // Earlier points that came without a weight get 1.0, keeping weights lined up with points: a
      // first weight of 2 on the third point gives 1, 1, 2.
      spline_.weights.resize(nextPoint_, 1.0);
      spline_.weights[nextPoint_ - 1] = weight;
      break;
    }
    default: break;
  }
}

void TSplineData::AppendPieces(TWorkBudget& budget, std::vector<TScanPiece>& pieces) const {
  TVectMg samples;
  DrawSpline(spline_, budget, samples);
  // Starting at 1 pairs each sample with the one before it: 5 samples give 4 segments, and none or
  // a single one gives nothing.
  for (std::size_t i = 1; i < samples.Count(); ++i) {
    pieces.push_back(TScanPiece::Segment({samples[i - 1].x, samples[i - 1].y}, {samples[i].x, samples[i].y}));
  }
}

}  // namespace farrow
