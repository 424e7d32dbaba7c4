/*
 * Resolves a click into a selection change, trying the nearest claim first: a point of a selected
 * object, then a selected object, then an object of the document. PickAt runs these steps in order
 * and stops at the first that succeeds.
 */
#include "editor/editing/tools/selection_pick.h"

#include <algorithm>

#include "editor/editing/controller.h"

namespace quillet {
namespace {

std::optional<Pick> PickPoint(Controller& controller, const VecPoint& click, int32_t tolerance) {
  // The list is copied because SetSelection below changes the selection it came from.
  const std::vector<Model*> selection = controller.selection();
  for (Model* object : selection) {
    const PointIndexHit hit = object->pointIndexNear(click, tolerance);
    // The first object in selection order with a point in reach wins, even if a later one has a
    // closer point.
    if (hit.index < 0) continue;
    controller.SetSelection(selection, hit.index);
    // The selected point belongs to the only selected object; with several
    // selected the hit keeps the selection as an object hit.
    if (controller.selectedPointIndex() < 0) return Pick{PickResult::Object};
    return Pick{PickResult::Point, hit.endpoint};
  }
  return std::nullopt;
}

bool HitsSelection(const Controller& controller, const VecPoint& click, int32_t tolerance) {
  const std::vector<Model*>& selection = controller.selection();
  return std::any_of(selection.begin(), selection.end(),
                     [&](const Model* object) { return object->hitTest(click, tolerance); });
}

}  // namespace

Pick PickAt(Controller& controller, const VecPoint& click, int32_t tolerance, bool add) {
  if (std::optional<Pick> point = PickPoint(controller, click, tolerance)) return *point;
  std::vector<Model*> selection = controller.selection();
  // Setting the same objects without an index drops a point selected earlier.
  controller.SetSelection(selection);
  if (HitsSelection(controller, click, tolerance)) return {PickResult::Object};
  Model* found = controller.root().childAt(click, tolerance);
  if (!found) {
    // This also happens with the add flag set.
    controller.ClearSelection();
    return {PickResult::Nothing};
  }
  if (!add) {
    selection = {found};
  } else if (std::find(selection.begin(), selection.end(), found) == selection.end()) {
    selection.push_back(found);
  }
  controller.SetSelection(selection);
  return {PickResult::Object};
}

}  // namespace quillet
