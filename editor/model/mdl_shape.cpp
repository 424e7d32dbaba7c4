#include "editor/model/mdl_shape.h"

#include <algorithm>

namespace quillet {
namespace {

// About 12 MB of points; an accepted shape at the finest resolution (spot
// size 4, radii of 2000000 µm) needs a third of it.
constexpr int32_t kMaxSegments = 1 << 20;

}  // namespace

MdlShape::MdlShape(const ModelSettings* settings) : Model(settings) {
  showsPoints_ = false;
  applyBoldDefaults();
  applyHatchDefaults();
}

HandleVisibility MdlShape::handleVisibility() const {
  HandleVisibility visible{};
  visible.fill(true);
  return visible;
}

ModelResult MdlShape::setBoldParam(const ParamBold& param) {
  bold_ = param;
  return rebuild();
}

ModelResult MdlShape::setHatchParam(const ParamHatch& param) {
  hatch_ = param;
  return ModelResult::Ok;
}

int32_t MdlShape::curveResolution() const {
  // A machine model without a spot size would ask for endless segments.
  return std::max<int32_t>(settings_->machine.spotSize, 1);
}

int32_t MdlShape::BoundedSegmentCount(double wanted) {
  return wanted >= kMaxSegments ? kMaxSegments : static_cast<int32_t>(wanted);
}

}  // namespace quillet
