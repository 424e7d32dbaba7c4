#include "editor/model/mdl_circle.h"

#include <algorithm>
#include <cmath>

#include "editor/model/units.h"

namespace quillet {

MdlCircle::MdlCircle(const ModelSettings* settings) : MdlShape(settings) {
  ParamCircle defaults;
  defaults.tilt = settings->machine.ellipseTilt;
  setCircleParam(defaults);
}

std::unique_ptr<Model> MdlCircle::clone() const {
  auto copy = std::make_unique<MdlCircle>(settings_);
  copy->copyCommonFrom(*this);
  copy->setHandleMode(handleMode_);
  copy->setCircleParam(param_);
  return copy;
}

ModelResult MdlCircle::setCircleParam(const ParamCircle& param) {
  if (param.radiusX < 1 || param.radiusY < 1) return ModelResult::BadParam;
  param_ = param;
  return rebuild();
}

ModelResult MdlCircle::rebuild() {
  source_ = {outline()};
  return buildMarking(exactFigure());
}

// Segments of about ten resolutions each along (rx + ry)·π, which is close
// to the perimeter; at least 6, then up to a multiple of 4 so that the ends
// of both axes are polygon points.
int32_t MdlCircle::segmentCount() const {
  const double halfPerimeter = (static_cast<double>(param_.radiusX) + param_.radiusY) * kPi;
  const double wanted = std::floor(halfPerimeter / (10.0 * curveResolution()) + 0.5);
  const int32_t segments = BoundedSegmentCount(std::max(wanted, 6.0));
  return (segments + 3) / 4 * 4;
}

// Starts and closes on the end of the x axis; the interior points are spline
// control points, and the whole polygon turns about the centre by the tilt.
Line MdlCircle::outline() const {
  const int32_t count = segmentCount();
  const double cx = param_.centreX, cy = param_.centreY;
  const double rx = param_.radiusX, ry = param_.radiusY;
  Line stroke;
  stroke.reserve(static_cast<std::size_t>(count) + 1);
  stroke.push_back({RoundHalfAwayFromZero(cx + rx), RoundHalfAwayFromZero(cy), kAttributeStraight});
  for (int32_t i = 1; i < count; ++i) {
    const double phi = 2.0 * kPi * i / count;
    stroke.push_back({RoundHalfAwayFromZero(cx + rx * std::cos(phi)),
                      RoundHalfAwayFromZero(cy + ry * std::sin(phi)), kAttributeSpline});
  }
  stroke.push_back({stroke.front().x, stroke.front().y, kClosingProperty});
  if (param_.tilt != 0) TransformStroke(stroke, Affine::RotationAbout(param_.tilt, cx, cy));
  return stroke;
}

std::optional<ExactArc> MdlCircle::exactFigure() const {
  if (param_.radiusX != param_.radiusY) return std::nullopt;
  return ExactArc{param_.centreX, param_.centreY, param_.radiusX, param_.tilt,
                  AddSaturating(param_.tilt, kFullTurn)};
}

bool MdlCircle::updateHandles() {
  // Corner 0 = centre + R(tilt)·(-rx, -ry).
  const Affine placement =
      Affine::Translation(param_.centreX, param_.centreY) * Affine::Rotation(param_.tilt);
  const double rx = param_.radiusX, ry = param_.radiusY;
  const VecPoint corner = placement.Apply(-rx, -ry);
  layoutHandles(corner.x, corner.y, AngleToRadians(param_.tilt), TruncateTowardZero(2.0 * ry),
                TruncateTowardZero(2.0 * rx));
  return true;
}

ModelResult MdlCircle::move(int32_t dx, int32_t dy) {
  ParamCircle moved = param_;
  moved.centreX = AddSaturating(moved.centreX, dx);
  moved.centreY = AddSaturating(moved.centreY, dy);
  return setCircleParam(moved);
}

ModelResult MdlCircle::rotate(int32_t angle) {
  ParamCircle turned = param_;
  turned.tilt = NormaliseAngle(static_cast<int64_t>(turned.tilt) + angle);
  return setCircleParam(turned);
}

ModelResult MdlCircle::scale(int32_t percent) {
  ParamCircle scaled = param_;
  scaled.radiusX = ScaleTruncated(scaled.radiusX, percent);
  scaled.radiusY = ScaleTruncated(scaled.radiusY, percent);
  return setCircleParam(scaled);
}

}  // namespace quillet
