/*
 * Owns an ordered list of child models and serves most requests by passing them on to the
 * children. Children enter through insertChild, which sets their parent and handle mode, and leave
 * through removeChild or clearChildren, which reset the parent. Geometry changes go through
 * forEveryChild, which carries on after a failure, whereas rebuild and the bold and font setters
 * stop at the first one. rotate, scale and scaleByHandle start from the united box and give
 * NotApplicable when there is none.
 */
#include "editor/model/mdl_group.h"

#include <algorithm>
#include <utility>

#include "editor/model/handle_scaling.h"
#include "editor/model/mdl_lines.h"

namespace quillet {
namespace {

// Equal for the summary: same state; with bold on the same method and the
// fields that method uses.
bool SameBold(const ParamBold& a, const ParamBold& b) {
  if (a.state() != b.state()) return false;
  // With bold off on both sides, leftover differences in method and fields do not count.
  if (a.state() == 0) return true;
  if (a.method != b.method) return false;
  if (a.method == 0) return a.flags == b.flags && a.lineCount == b.lineCount && a.interval == b.interval;
  return a.spiralAdjust == b.spiralAdjust && a.spiralWidth == b.spiralWidth &&
         a.spiralPeriod == b.spiralPeriod;
}

}  // namespace

MdlGroup::MdlGroup(const ModelSettings* settings) : Model(settings) {
  showsPoints_ = true;
  applyDefaults();
}

MdlGroup::~MdlGroup() = default;

void MdlGroup::applyDefaults() { applyBoldDefaults(); }

std::unique_ptr<Model> MdlGroup::clone() const {
  auto copy = std::make_unique<MdlGroup>(settings_);
  copy->copyCommonFrom(*this);
  copy->parameterBlock = parameterBlock;
  // Set before the children are added, because adopt hands this mode on to each of them.
  copy->handleMode_ = handleMode_;
  // Children are cloned in turn, nested groups included, so the copy shares no child with this
  // group.
  for (const auto& child : children_) copy->addChild(child->clone());
  return copy;
}

const ModelPtrList* MdlGroup::children() const { return &children_; }

int MdlGroup::indexOfChild(const Model* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) return static_cast<int>(i);
  }
  return -1;
}

void MdlGroup::adopt(Model& child) {
  child.parent_ = this;
  child.setHandleMode(handleMode_);
}

void MdlGroup::addChild(std::unique_ptr<Model> child) { insertChild(std::move(child), -1); }

void MdlGroup::insertChild(std::unique_ptr<Model> child, int index) {
  if (!child) return;
  adopt(*child);
  // With three children, index 1 inserts before the second, while -1 or anything from 3 up
  // appends.
  const bool append = index < 0 || static_cast<std::size_t>(index) >= children_.size();
  const auto at = append ? children_.end() : children_.begin() + index;
  children_.insert(at, std::move(child));
}

// The returned temporary owns the child, so the model is destroyed at the end of this statement
// and the caller's pointer must not be used afterwards.
bool MdlGroup::deleteChild(Model* child) { return removeChild(child).child != nullptr; }

RemovedChild MdlGroup::removeChild(Model* child) {
  const int index = indexOfChild(child);
  if (index < 0) return {nullptr, -1};
  // Ownership is moved out before the erase, which would otherwise destroy the child. The index
  // lets a caller put it back in the same place with insertChild.
  RemovedChild removed{std::move(children_[static_cast<std::size_t>(index)]), index};
  children_.erase(children_.begin() + index);
  removed.child->parent_ = nullptr;
  return removed;
}

ModelPtrList MdlGroup::clearChildren() {
  for (auto& child : children_) child->parent_ = nullptr;
  return std::exchange(children_, {});
}

Model* MdlGroup::childAt(const VecPoint& point, int32_t tolerance) const {
  // Where children overlap, the earliest in the list wins. The result is a direct child, even when
  // the point hits something inside a nested group.
  for (const auto& child : children_) {
    if (child->hitTest(point, tolerance)) return child.get();
  }
  return nullptr;
}

bool MdlGroup::hitTest(const VecPoint& point, int32_t tolerance) const {
  return childAt(point, tolerance) != nullptr;
}

bool MdlGroup::hitTestRect(const VecPoint& corner1, const VecPoint& corner2) const {
  return std::any_of(children_.begin(), children_.end(),
                     [&](const auto& child) { return child->hitTestRect(corner1, corner2); });
}

bool MdlGroup::updateHandles() {
  for (auto& child : children_) child->updateHandles();
  return Model::updateHandles();
}

bool OnlyLinesBelow(const Model& model) {
  // A child list marks a group. all_of holds for an empty list, so a group without children passes
  // and shows its handles.
  if (const ModelPtrList* children = model.children()) {
    return std::all_of(children->begin(), children->end(),
                       [](const auto& child) { return OnlyLinesBelow(*child); });
  }
  return dynamic_cast<const MdlLines*>(&model) != nullptr;
}

HandleVisibility MdlGroup::handleVisibility() const {
  HandleVisibility visible{};
  if (OnlyLinesBelow(*this)) visible.fill(true);
  return visible;
}

std::optional<BoundingBox> MdlGroup::boundingBox() const {
  if (children_.empty()) return std::nullopt;
  std::optional<BoundingBox> united;
  for (const auto& child : children_) {
    const std::optional<BoundingBox> box = child->boundingBox();
    // One child without a box, such as an empty nested group, leaves the whole group without one.
    if (!box) return std::nullopt;
    UniteBox(united, *box);
  }
  return united;
}

void MdlGroup::setHandleMode(bool on) {
  handleMode_ = on;
  for (auto& child : children_) child->setHandleMode(on);
}

template <typename Change>
ModelResult MdlGroup::forEveryChild(Change&& change) {
  bool allOk = true;
  // The change stands to the left of && so that it still runs after an earlier failure; the other
  // way round, the remaining children would be skipped. Whatever a child's failure was, the group
  // reports OutOfArea.
  for (auto& child : children_) allOk = (change(*child) == ModelResult::Ok) && allOk;
  return allOk ? ModelResult::Ok : ModelResult::OutOfArea;
}

ModelResult MdlGroup::transform(const Affine& matrix) {
  return forEveryChild([&](Model& child) { return child.transform(matrix); });
}

ModelResult MdlGroup::move(int32_t dx, int32_t dy) {
  return forEveryChild([&](Model& child) { return child.move(dx, dy); });
}

ModelResult MdlGroup::rotateAbout(int32_t angle, int32_t cx, int32_t cy) {
  return forEveryChild([&](Model& child) { return child.rotateAbout(angle, cx, cy); });
}

ModelResult MdlGroup::scaleAbout(int32_t percent, int32_t cx, int32_t cy) {
  return forEveryChild([&](Model& child) { return child.scaleAbout(percent, cx, cy); });
}

ModelResult MdlGroup::rotate(int32_t angle) {
  const std::optional<BoundingBox> box = boundingBox();
  if (!box) return ModelResult::NotApplicable;
  // The pivot is taken once, before any child turns, so the children turn about one common point
  // and keep their arrangement.
  return rotateAbout(angle, box->minX, box->minY);
}

ModelResult MdlGroup::scale(int32_t percent) {
  const std::optional<BoundingBox> box = boundingBox();
  if (!box) return ModelResult::NotApplicable;
  return scaleAbout(percent, box->minX, box->minY);
}

ModelResult MdlGroup::rebuild() {
  for (auto& child : children_) {
    const ModelResult result = child->rebuild();
    // Children after the failing one are not rebuilt.
    if (result != ModelResult::Ok) return result;
  }
  return ModelResult::Ok;
}

ModelResult MdlGroup::setBoldParam(const ParamBold& param) {
  ModelResult result = ModelResult::BoldUnsupported;
  if (canBold()) {
    bold_ = param;
    result = ModelResult::Ok;
    // Stops at the first child that does not return Ok; those before it have already been given
    // the parameters. An empty group keeps the parameters and returns Ok.
    for (auto& child : children_) {
      result = child->setBoldParam(param);
      if (result != ModelResult::Ok) break;
    }
    if (result != ModelResult::BoldUnsupported) return result;
  }
  return ModelResult::BoldUnsupported;
}

ModelResult MdlGroup::setHatchParam(const ParamHatch& param) {
  hatch_ = param;
  for (auto& child : children_) child->setHatchParam(param);  // kinds without hatching ignore it
  return ModelResult::Ok;
}

ModelResult MdlGroup::setMarkerFont(KxFont* font) {
  for (auto& child : children_) {
    const ModelResult result = child->setMarkerFont(font);
    if (result != ModelResult::Ok) return result;
  }
  return ModelResult::Ok;
}

bool MdlGroup::canBold() const {
  return std::all_of(children_.begin(), children_.end(), [](const auto& child) { return child->canBold(); });
}

ModelResult MdlGroup::scaleByHandle(int handle, int32_t dx, int32_t dy) {
  const std::optional<BoundingBox> box = boundingBox();
  if (!box) return ModelResult::NotApplicable;
  // Worked out once from the box before the drag, so every child gets the same matrix although the
  // box changes as they are transformed.
  const std::optional<Affine> matrix = HandleBoxScaling(*box, handle, dx, dy);
  if (!matrix) return ModelResult::NotApplicable;
  return forEveryChild([&](Model& child) {
    const ModelResult moved = child.transform(*matrix);
    // Runs even when the transform did not return Ok; the transform's failure then takes
    // precedence as the result.
    const ModelResult rebuilt = child.rebuild();
    return moved == ModelResult::Ok ? rebuilt : moved;
  });
}

void MdlGroup::computeBoldSummary() {
  // Without children there is nothing to sum up, and bold_ stays as it was.
  if (children_.empty()) return;
  std::vector<ParamBold> bolds;
  for (auto& child : children_) {
    auto* group = dynamic_cast<MdlGroup*>(child.get());
    // A nested group recomputes its own summary first, so changes deeper down are seen here.
    bolds.push_back(group ? group->boldSummary() : child->boldParam());
  }
  if (std::all_of(bolds.begin(), bolds.end(),
                  [&](const ParamBold& b) { return SameBold(b, bolds.front()); })) {
    bold_ = bolds.front();
    return;
  }
  // Two bolds that are both off compare as equal, so at this point at least one child has a state
  // other than 0. Its fields become the group's: with one child off and one on with lineCount 3,
  // the summary has lineCount 3 and the mixed state.
  const auto firstOn =
      std::find_if(bolds.begin(), bolds.end(), [](const ParamBold& b) { return b.state() != 0; });
  if (firstOn != bolds.end()) bold_ = *firstOn;
  // Must follow the copy above, which overwrites the state as well.
  bold_.setState(kBoldMixed);
}

// Not const: each call recomputes the summary into bold_, replacing what setBoldParam stored
// there.
const ParamBold& MdlGroup::boldSummary() {
  computeBoldSummary();
  return bold_;
}

}  // namespace quillet
