/*
 * Derives a closed stroke from a parameter block. Moves, turns and scalings edit a copy of the
 * block and pass it to setRectParam, which checks the sides, stores the block, computes the
 * corners and only then rebuilds, since rebuild reads the corners. A block that leads out of the
 * area is stored all the same.
 */
#include "editor/model/mdl_rect.h"

#include "editor/model/units.h"

namespace quillet {

MdlRect::MdlRect(const ModelSettings* settings) : MdlShape(settings) {
  ParamRect defaults;
  defaults.tilt = settings->machine.rectangleTilt;
  setRectParam(defaults);
}

std::unique_ptr<Model> MdlRect::clone() const {
  auto copy = std::make_unique<MdlRect>(settings_);
  copy->copyCommonFrom(*this);
  copy->setHandleMode(handleMode_);
  copy->setRectParam(param_);
  return copy;
}

ModelResult MdlRect::setRectParam(const ParamRect& param) {
  if (param.height <= 0 || param.width <= 0) return ModelResult::BadParam;
  param_ = param;
  computeCorners();
  return rebuild();
}

void MdlRect::computeCorners() {
  // Far corners are summed in double: a start corner near the area's edge
  // plus a scaled-up side can pass int32, and must then read as out of area.
  const Affine turn = Affine::RotationAbout(param_.tilt, param_.x, param_.y);
  const double x = param_.x, y = param_.y;
  const double top = y + param_.height, right = x + param_.width;
  corners_ = {turn.Apply(x, y), turn.Apply(x, top), turn.Apply(right, top), turn.Apply(right, y)};
}

ModelResult MdlRect::rebuild() {
  Line stroke(corners_.begin(), corners_.end());
  stroke.push_back(corners_[0]);
  // Marks only the repeated fifth point; the first keeps its own attribute.
  stroke.back().attribute = kClosingProperty;
  source_ = {std::move(stroke)};
  return buildMarking();
}

bool MdlRect::updateHandles() {
  // Laid out from the parameters, not the bounding box, so that the handles turn with the
  // rectangle.
  layoutHandles(param_.x, param_.y, AngleToRadians(param_.tilt), param_.height, param_.width);
  return true;
}

VecPoint MdlRect::anchorPoint() const { return corners_[0]; }

ModelResult MdlRect::move(int32_t dx, int32_t dy) {
  ParamRect moved = param_;
  moved.x = AddSaturating(moved.x, dx);
  moved.y = AddSaturating(moved.y, dy);
  return setRectParam(moved);
}

ModelResult MdlRect::rotate(int32_t angle) {
  ParamRect turned = param_;
  // Added in 64 bits so that the sum cannot overflow before it is normalised.
  turned.tilt = NormaliseAngle(static_cast<int64_t>(turned.tilt) + angle);
  return setRectParam(turned);
}

ModelResult MdlRect::scale(int32_t percent) {
  ParamRect scaled = param_;
  // A side of 1 at 50 percent truncates to 0; setRectParam then answers BadParam and the rectangle
  // keeps its size.
  scaled.height = ScaleTruncated(scaled.height, percent);
  scaled.width = ScaleTruncated(scaled.width, percent);
  return setRectParam(scaled);
}

}  // namespace quillet
