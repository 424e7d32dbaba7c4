/*
 * Keeps an arc as centre, radius and two angles, and derives its strokes from them. Moving,
 * turning and scaling each edit a copy of the parameters and pass it to setArcParam, which checks
 * it, stores it and rebuilds the outline and then the marking strokes. The points are therefore
 * computed afresh from the parameters each time, and rounding doesn't pile up in them. Hit tests
 * read the outline that the last rebuild left.
 */
#include "editor/model/mdl_arc.h"

#include <cmath>
#include <cstdlib>

#include "editor/model/units.h"

namespace quillet {
namespace {}  // namespace

MdlArc::MdlArc(const ModelSettings* settings) : MdlShape(settings) { setArcParam(ParamArc{}); }

std::unique_ptr<Model> MdlArc::clone() const {
  auto copy = std::make_unique<MdlArc>(settings_);
  copy->copyCommonFrom(*this);
  copy->setHandleMode(handleMode_);
  copy->setArcParam(param_);
  return copy;
}

ModelResult MdlArc::setArcParam(const ParamArc& param) {
  // Checked before anything is stored, so a refused change leaves parameters and strokes as they
  // were.
  if (param.radius <= 0 || !centreInsideArea(param)) return ModelResult::BadParam;
  param_ = param;
  return rebuild();
}

bool MdlArc::centreInsideArea(const ParamArc& param) const {
  const int32_t half = settings_->HalfEditSize();
  return -half <= param.centreX && param.centreX <= half && -half <= param.centreY && param.centreY <= half;
}

ModelResult MdlArc::rebuild() {
  source_ = {outline()};
  return buildMarking(
      ExactArc{param_.centreX, param_.centreY, param_.radius, param_.startAngle, param_.endAngle});
}

// Counter-clockwise from start to end in (0, 360000]: equal angles are a
// full turn. Angles beyond the canonical range give longer sweeps, as given.
int64_t MdlArc::sweep() const {
  int64_t sweep = static_cast<int64_t>(param_.endAngle) - param_.startAngle;
  // The remainder keeps the sign of the dividend: from 350000 to 10000 the difference is -340000,
  // and adding a full turn gives 20000. Equal angles give 0 and so 360000.
  if (sweep <= 0) sweep = sweep % kFullTurn + kFullTurn;
  return sweep;
}

// Segments of about ten resolutions along the arc, at least 6, and even.
int32_t MdlArc::segmentCount(int64_t sweep) const {
  const double length = AngleToRadians(static_cast<double>(sweep)) * param_.radius;
  const double wanted = std::floor(length / (10.0 * curveResolution()) + 0.5);
  const int32_t points = wanted < 6 ? 7 : BoundedSegmentCount(wanted + 1);
  // Rounds down to even, so 7 becomes 6. An even number of segments means an odd number of points,
  // which puts one exactly halfway along the arc for the middle handle.
  return points / 2 * 2;
}

VecPoint MdlArc::pointAtAngle(double angle, uint8_t attribute) const {
  const double radians = AngleToRadians(angle);
  return VecPoint{RoundHalfAwayFromZero(param_.centreX + param_.radius * std::cos(radians)),
                  RoundHalfAwayFromZero(param_.centreY + param_.radius * std::sin(radians)), attribute};
}

// Start and end points are straight; the points between them, at equal
// angular steps, are spline control points.
Line MdlArc::outline() const {
  const int64_t turn = sweep();
  const int32_t count = segmentCount(turn);
  Line stroke;
  stroke.reserve(static_cast<std::size_t>(count) + 1);
  stroke.push_back(pointAtAngle(param_.startAngle, kAttributeStraight));
  for (int32_t i = 1; i < count; ++i) {
    // Each angle is worked out from the start instead of adding up steps, so errors don't
    // accumulate.
    const double angle = param_.startAngle + static_cast<double>(turn) * i / count;
    stroke.push_back(pointAtAngle(angle, kAttributeSpline));
  }
  // Uses the given end angle itself, so the last point lies exactly where the parameters say.
  stroke.push_back(pointAtAngle(param_.endAngle, kAttributeStraight));
  return stroke;
}

HandleVisibility MdlArc::handleVisibility() const { return {}; }

int MdlArc::handleAt(const VecPoint& point, int32_t tolerance) const {
  if (source_.empty() || source_.front().empty()) return -1;
  const Line& stroke = source_.front();
  // On a full turn both ends coincide, and the start handle wins because it is tested first.
  if (WithinTolerance(stroke.front(), point, tolerance)) return kArcStartHandle;
  // With 6 segments there are 7 points, and index 3 is the middle one.
  if (WithinTolerance(stroke[stroke.size() / 2], point, tolerance)) return kArcMiddleHandle;
  if (WithinTolerance(stroke.back(), point, tolerance)) return kArcEndHandle;
  return -1;
}

ModelResult MdlArc::move(int32_t dx, int32_t dy) {
  ParamArc moved = param_;
  // Saturating keeps a huge move from wrapping round to a centre that would pass the area check.
  moved.centreX = AddSaturating(moved.centreX, dx);
  moved.centreY = AddSaturating(moved.centreY, dy);
  return setArcParam(moved);
}

ModelResult MdlArc::rotate(int32_t angle) {
  ParamArc turned = param_;
  // Added in 64 bits so that the sum can't overflow. If both angles normalise to the same value,
  // sweep() still reads them as a full turn.
  turned.startAngle = NormaliseAngle(static_cast<int64_t>(turned.startAngle) + angle);
  turned.endAngle = NormaliseAngle(static_cast<int64_t>(turned.endAngle) + angle);
  return setArcParam(turned);
}

ModelResult MdlArc::scale(int32_t percent) {
  ParamArc scaled = param_;
  // A radius that truncates to 0 is refused by setArcParam, and the arc keeps its old size.
  scaled.radius = ScaleTruncated(scaled.radius, percent);
  return setArcParam(scaled);
}

}  // namespace quillet
