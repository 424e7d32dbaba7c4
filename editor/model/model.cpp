/*
 * Supplies the default behaviour of a childless model and the helpers its subclasses build on.
 * Subclasses fill source_, and buildMarking derives marking_ from it, with or without bold. Hit
 * tests and the area check read marking_, while the bounding box reads source_, so source_ must be
 * followed by a rebuild before hits match it. Handles are a stored layout: handleAt sees a changed
 * shape only after updateHandles.
 */
#include "editor/model/model.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "editor/model/bold_generator.h"
#include "editor/model/stroke_curve.h"
#include "editor/model/units.h"

namespace quillet {

Model::Model(const ModelSettings* settings) : settings_(settings) {}

Model::~Model() = default;

const ModelPtrList* Model::children() const { return nullptr; }
int Model::indexOfChild(const Model*) const { return 0; }
// The child comes by value, so a model without a child list destroys it on return; a null
// children() tells such a model apart beforehand.
void Model::addChild(std::unique_ptr<Model>) {}
void Model::insertChild(std::unique_ptr<Model>, int) {}
bool Model::deleteChild(Model*) { return false; }
RemovedChild Model::removeChild(Model*) { return {nullptr, 0}; }
ModelPtrList Model::clearChildren() { return {}; }
Model* Model::childAt(const VecPoint&, int32_t) const { return nullptr; }

bool Model::hitTest(const VecPoint& point, int32_t tolerance) const {
  return std::any_of(marking_.begin(), marking_.end(),
                     [&](const Line& stroke) { return StrokePassesNear(stroke, point, tolerance); });
}

// The corners may come in any order. One point strictly inside is enough, but segments are not
// tested: with corners (0, 0) and (10, 10), a stroke from (-5, 5) to (15, 5) misses, and so does a
// point at (10, 5).
bool Model::hitTestRect(const VecPoint& corner1, const VecPoint& corner2) const {
  if (corner1.x == corner2.x || corner1.y == corner2.y) return false;
  const int32_t x1 = std::min(corner1.x, corner2.x), x2 = std::max(corner1.x, corner2.x);
  const int32_t y1 = std::min(corner1.y, corner2.y), y2 = std::max(corner1.y, corner2.y);
  for (const Line& stroke : marking_) {
    for (const VecPoint& p : stroke) {
      if (x1 < p.x && p.x < x2 && y1 < p.y && p.y < y2) return true;
    }
  }
  return false;
}

std::optional<PointHit> Model::pointNear(const VecPoint&, int32_t) const { return std::nullopt; }
PointIndexHit Model::pointIndexNear(const VecPoint&, int32_t) const { return {}; }
std::optional<VecPoint> Model::pointAt(int) const { return std::nullopt; }

bool Model::updateHandles() {
  const std::optional<BoundingBox> box = boundingBox();
  if (!box) return false;
  // Heights and widths of accepted geometry fit int32; wider boxes saturate.
  layoutHandles(box->minX, box->minY, 0.0, TruncateTowardZero(static_cast<double>(box->maxY) - box->minY),
                TruncateTowardZero(static_cast<double>(box->maxX) - box->minX));
  return true;
}

HandleVisibility Model::handleVisibility() const { return {}; }

void UniteBox(std::optional<BoundingBox>& united, const BoundingBox& box) {
  // Starting from no box keeps the origin from being drawn into the union.
  if (!united) {
    united = box;
    return;
  }
  united->minX = std::min(united->minX, box.minX);
  united->minY = std::min(united->minY, box.minY);
  united->maxX = std::max(united->maxX, box.maxX);
  united->maxY = std::max(united->maxY, box.maxY);
}

// Bold strokes do not widen the box, since only the source counts. A single point gives a box of
// zero size, and no points give none.
std::optional<BoundingBox> Model::boundingBox() const {
  std::optional<BoundingBox> box;
  for (const Line& stroke : source_) {
    for (const VecPoint& p : stroke) {
      if (!box) {
        box = BoundingBox{p.x, p.y, p.x, p.y};
        continue;
      }
      box->minX = std::min(box->minX, p.x);
      box->minY = std::min(box->minY, p.y);
      box->maxX = std::max(box->maxX, p.x);
      box->maxY = std::max(box->maxY, p.y);
    }
  }
  return box;
}

// Where handles overlap within the tolerance, the lowest visible index wins.
int Model::handleAt(const VecPoint& point, int32_t tolerance) const {
  const HandleVisibility visible = handleVisibility();
  for (int i = 0; i < 8; ++i) {
    const Handle& h = handles_[static_cast<std::size_t>(i)];
    if (visible[static_cast<std::size_t>(i)] && WithinTolerance(point, {h.x, h.y, 0}, tolerance)) {
      return i;
    }
  }
  return -1;
}

void Model::setHandleMode(bool on) { handleMode_ = on; }
// Ignores the stored flag; a subclass whose handles depend on it overrides this, as MdlLines does.
bool Model::handleMode() const { return true; }
VecPoint Model::anchorPoint() const { return {}; }

ModelResult Model::transform(const Affine&) { return ModelResult::NotApplicable; }
ModelResult Model::move(int32_t, int32_t) { return ModelResult::NotApplicable; }
// Unlike transform and move, the default turns and scalings answer Ok without doing anything, so
// Ok does not prove a change.
ModelResult Model::rotate(int32_t) { return ModelResult::Ok; }
ModelResult Model::rotateAbout(int32_t, int32_t, int32_t) { return ModelResult::Ok; }
ModelResult Model::scale(int32_t) { return ModelResult::Ok; }
ModelResult Model::scaleAbout(int32_t, int32_t, int32_t) { return ModelResult::Ok; }
ModelResult Model::rebuild() { return ModelResult::Ok; }

ModelResult Model::setRectParam(const ParamRect&) { return ModelResult::NotApplicable; }
ModelResult Model::setCircleParam(const ParamCircle&) { return ModelResult::NotApplicable; }
ModelResult Model::setArcParam(const ParamArc&) { return ModelResult::NotApplicable; }
ModelResult Model::setFontParam(const ParamFont&) { return ModelResult::NotApplicable; }
ModelResult Model::setBoldParam(const ParamBold&) { return ModelResult::BoldUnsupported; }
ModelResult Model::setHatchParam(const ParamHatch&) { return ModelResult::NotApplicable; }
ModelResult Model::setMarkerFont(KxFont*) { return ModelResult::Ok; }
bool Model::canBold() const { return true; }

void Model::layoutHandles(int32_t x, int32_t y, double angle, int32_t height, int32_t width) {
  handles_ = HandleLayout(x, y, angle, height, width);
}

// Even indices are corners and odd ones side middles, so the handle opposite i is (i + 4) % 8. At
// (0, 0) with angle 0, height 100 and width 200, handles 0, 2, 4 and 6 lie at (0, 0), (0, 100),
// (200, 100) and (200, 0), and handle 1 at (0, 50).
HandleArray HandleLayout(int32_t x, int32_t y, double angle, int32_t height, int32_t width) {
  const double upX = ExactCos(angle + kPi / 2), upY = ExactSin(angle + kPi / 2);
  const double alongX = ExactCos(angle), alongY = ExactSin(angle);
  const auto corner = [](double cx, double cy) {
    return Handle{TruncateTowardZero(cx), TruncateTowardZero(cy), 0};
  };
  const Handle c0{x, y, 0};
  const Handle c1 = corner(c0.x + height * upX, c0.y + height * upY);
  const Handle c2 = corner(c1.x + width * alongX, c1.y + width * alongY);
  const Handle c3 = corner(c0.x + width * alongX, c0.y + width * alongY);
  const auto middle = [](const Handle& a, const Handle& b) {
    // The difference of two int32 values can pass int32, hence the 64 bits. Halving truncates
    // towards a: from 0 to 5 gives 2, from 5 to 0 gives 3.
    return Handle{static_cast<int32_t>(a.x + (static_cast<int64_t>(b.x) - a.x) / 2),
                  static_cast<int32_t>(a.y + (static_cast<int64_t>(b.y) - a.y) / 2), 0};
  };
  return {c0, middle(c0, c1), c1, middle(c1, c2), c2, middle(c2, c3), c3, middle(c3, c0)};
}

ModelResult Model::buildMarking(const std::optional<ExactArc>& figure) {
  if (bold_.state() != 0 && settings_->boldGenerator) {
    std::optional<StrokeList> bold = settings_->boldGenerator->Generate(source_, bold_, *settings_, figure);
    // Leaves marking_ as it was, although source_ may already be new.
    if (!bold) return ModelResult::BoldFailed;
    marking_ = std::move(*bold);
  } else {
    marking_ = source_;
  }
  return markingInsideArea() ? ModelResult::Ok : ModelResult::OutOfArea;
}

// The limits belong to the area: with a half size of 1000, 1000 is inside and 1001 is not. An
// empty marking passes.
bool Model::markingInsideArea() const {
  const int32_t half = settings_->HalfEditSize();
  for (const Line& stroke : marking_) {
    for (const VecPoint& p : stroke) {
      if (p.x < -half || p.x > half || p.y < -half || p.y > half) return false;
    }
  }
  return true;
}

void Model::applyBoldDefaults() {
  // Resetting the whole block first drops any earlier state; only the count and interval come from
  // the machine.
  bold_ = ParamBold{};
  bold_.lineCount = settings_->machine.boldLineCount;
  bold_.interval = settings_->machine.boldInterval;
}

void Model::applyHatchDefaults() {
  hatch_ = ParamHatch{};
  hatch_.margin = settings_->machine.hatchMargin;
  hatch_.reserved = settings_->machine.hatchReserved;
  hatch_.interval = settings_->machine.hatchInterval;
}

// Copies settings only and does not rebuild. A clone takes its geometry and handle mode
// separately, and must rebuild afterwards for the copied bold block to reach its marking.
void Model::copyCommonFrom(const Model& other) {
  name_ = other.name_;
  bold_ = other.bold_;
  hatch_ = other.hatch_;
}

std::size_t MarkingPointCount(const Model& model) {
  // Groups add up their children recursively, so an empty group counts 0.
  if (const ModelPtrList* children = model.children()) {
    std::size_t count = 0;
    for (const auto& child : *children) count += MarkingPointCount(*child);
    return count;
  }
  return PointCount(model.markingStrokes());
}

}  // namespace quillet
