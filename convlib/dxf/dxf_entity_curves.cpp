/*
 * Reads arcs, circles and ellipses and turns them into runs of points. The curve rule picks the
 * number of points for a sweep and radius at the given output scale, and the loops spread them
 * evenly over the sweep, both ends included. A circle reuses the arc's reading and drawing with
 * fixed angles. Arc angles are kept in degrees and converted when drawn, while ellipse parameters
 * go to the sine and cosine as read.
 */
#include "convlib/dxf/dxf_entity_curves.h"

#include <cmath>
#include <numbers>

#include "convlib/dxf/dxf_sweep.h"

namespace farrow {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

void TEntityArc::ReadGroup(const TDxfGroup& group) {
  if (ReadPointGroup(group, 10, centre_)) return;
  switch (group.code) {
    case 39: CheckNumber(group); break;  // thickness
    case 40: radius_ = DxfNumber(group.value); break;
    case 50: startAngle_ = DxfNumber(group.value); break;
    case 51: endAngle_ = DxfNumber(group.value); break;
    default: break;
  }
}

void TEntityArc::DrawArc(TVectMg& points, const TDrawContext& context, TOutputScale scale,
                         double startDegrees, double endDegrees) const {
  // Written as !(radius_ > 0) so that a NaN radius is turned away along with zero and negative
  // ones.
  if (startDegrees == endDegrees || !(radius_ > 0)) return;
  const double start = Radians(startDegrees);
  const double sweep = CounterClockwiseSweep(start, Radians(endDegrees));
  const int count = context.curves.Points(sweep, radius_, scale);
  const bool closed = sweep == kTurn;
  for (int i = 0; i < count; ++i) {
    // Dividing by count - 1 puts the last point on the end angle: 5 points over a half turn lie 45
    // degrees apart.
    const double angle = start + sweep * i / (count - 1);
    points.Add(centre_.x + radius_ * std::cos(angle), centre_.y + radius_ * std::sin(angle),
               TCurveAttributes::At(i, count, closed));
  }
}

void TEntityArc::DrawScaled(TVectMg& points, const TDrawContext& context, TOutputScale scale) const {
  DrawArc(points, context, scale, startAngle_, endAngle_);
}

void TEntityCircle::DrawScaled(TVectMg& points, const TDrawContext& context, TOutputScale scale) const {
  DrawArc(points, context, scale, 0, 360);
}

void TEntityEllipse::ReadGroup(const TDxfGroup& group) {
  if (ReadPointGroup(group, 10, centre_) || ReadPointGroup(group, 11, majorAxis_)) return;
  switch (group.code) {
    case 40: ratio_ = DxfNumber(group.value); break;
    case 41: startParameter_ = DxfNumber(group.value); break;
    case 42: endParameter_ = DxfNumber(group.value); break;
    default: break;
  }
}

void TEntityEllipse::DrawScaled(TVectMg& points, const TDrawContext& context, TOutputScale scale) const {
  // A zero axis has to stop here, as the divisions by major below would give NaN.
  if (startParameter_ == endParameter_ || ratio_ > 1 || majorAxis_ == TDxfPoint{}) return;
  const double major = std::hypot(majorAxis_.x, majorAxis_.y);
  const double minor = major * ratio_;
  const double c = majorAxis_.x / major, s = majorAxis_.y / major;
  const double sweep = CounterClockwiseSweep(startParameter_, endParameter_);
  const int count = context.curves.Points(sweep, minor, scale);
  const bool closed = sweep == kTurn;
  for (int i = 0; i < count; ++i) {
    const double t = startParameter_ + sweep * i / (count - 1);
    const double u = major * std::cos(t), v = minor * std::sin(t);
    // With axis (3, 4) and ratio 0.5, major is 5, minor 2.5, c 0.6 and s 0.8; t = 0 gives u = 5
    // and v = 0, which is the centre plus (3, 4).
    points.Add(centre_.x + u * c - v * s, centre_.y + u * s + v * c, TCurveAttributes::At(i, count, closed));
  }
}

}  // namespace farrow
