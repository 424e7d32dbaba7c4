/*
 * Holds one polyline in source_ and answers point, handle and geometry requests from it. Moves,
 * turns and scalings change a copy and hand it to setStroke, which replaces the source and
 * rebuilds marking_ from it. The new stroke stays in place even when the rebuild reports
 * OutOfArea, so a caller that refuses the change must restore the old stroke itself.
 */
#include "editor/model/mdl_lines.h"

#include <cstdlib>

namespace quillet {
namespace {

// stroke() returns a reference, so the empty line it gives before the first setStroke must outlive
// the call.
const Line kNoStroke;

}  // namespace

MdlLines::MdlLines(const ModelSettings* settings) : Model(settings) {
  showsPoints_ = true;
  applyDefaults();
}

void MdlLines::applyDefaults() { applyBoldDefaults(); }

std::unique_ptr<Model> MdlLines::clone() const {
  auto copy = std::make_unique<MdlLines>(settings_);
  copy->copyCommonFrom(*this);
  copy->setHandleMode(handleMode_);
  // Comes last because it rebuilds: the marking needs the bold settings copied above.
  copy->setStroke(stroke());
  return copy;
}

const Line& MdlLines::stroke() const { return source_.empty() ? kNoStroke : source_.front(); }

ModelResult MdlLines::setStroke(Line stroke) {
  source_.clear();
  source_.push_back(std::move(stroke));
  return rebuild();
}

ModelResult MdlLines::rebuild() { return buildMarking(); }

// The first point, then the interior points in order, then the last point.
PointIndexHit MdlLines::pointIndexNear(const VecPoint& point, int32_t tolerance) const {
  const Line& line = stroke();
  if (line.empty()) return {};
  const int last = static_cast<int>(line.size()) - 1;
  if (WithinTolerance(line.front(), point, tolerance)) return {0, true};
  for (int i = 1; i < last; ++i) {
    if (WithinTolerance(line[static_cast<std::size_t>(i)], point, tolerance)) return {i, false};
  }
  // A single point has already been tested as the first one; where both ends of a closed stroke
  // coincide, index 0 wins.
  if (last > 0 && WithinTolerance(line.back(), point, tolerance)) return {last, true};
  return {};
}

std::optional<PointHit> MdlLines::pointNear(const VecPoint& point, int32_t tolerance) const {
  const PointIndexHit hit = pointIndexNear(point, tolerance);
  if (hit.index < 0) return std::nullopt;
  return PointHit{stroke()[static_cast<std::size_t>(hit.index)], hit.endpoint};
}

std::optional<VecPoint> MdlLines::pointAt(int index) const {
  const Line& line = stroke();
  if (index < 0 || static_cast<std::size_t>(index) >= line.size()) return std::nullopt;
  return line[static_cast<std::size_t>(index)];
}

HandleVisibility MdlLines::handleVisibility() const {
  HandleVisibility visible{};
  if (handleMode_ && stroke().size() != 2) visible.fill(true);
  return visible;
}

int MdlLines::handleAt(const VecPoint& point, int32_t tolerance) const {
  return handleMode_ ? Model::handleAt(point, tolerance) : -1;
}

bool MdlLines::handleMode() const { return handleMode_; }

ModelResult MdlLines::transformed(const Affine& matrix) {
  Line line = stroke();
  TransformStroke(line, matrix);
  return setStroke(std::move(line));
}

ModelResult MdlLines::transform(const Affine& matrix) { return transformed(matrix); }

ModelResult MdlLines::move(int32_t dx, int32_t dy) {
  Line line = stroke();
  TranslateStroke(line, dx, dy);
  return setStroke(std::move(line));
}

ModelResult MdlLines::rotate(int32_t angle) {
  // The pivot is the minimum corner of the current box, not the first point. Turning changes the
  // box, so a turn back by the same angle need not restore the position.
  const std::optional<BoundingBox> box = boundingBox();
  if (!box) return ModelResult::NotApplicable;
  return rotateAbout(angle, box->minX, box->minY);
}

ModelResult MdlLines::rotateAbout(int32_t angle, int32_t cx, int32_t cy) {
  return transformed(Affine::RotationAbout(angle, cx, cy));
}

ModelResult MdlLines::scale(int32_t percent) {
  const std::optional<BoundingBox> box = boundingBox();
  if (!box) return ModelResult::NotApplicable;
  return scaleAbout(percent, box->minX, box->minY);
}

ModelResult MdlLines::scaleAbout(int32_t percent, int32_t cx, int32_t cy) {
  // 150 percent gives the factor 1.5: about cx = 100, a point at x = 300 goes to 400.
  const double factor = percent * 0.01;
  return transformed(Affine::ScalingAbout(factor, factor, cx, cy));
}

ModelResult MdlLines::setBoldParam(const ParamBold& param) {
  bold_ = param;
  return rebuild();
}

}  // namespace quillet
