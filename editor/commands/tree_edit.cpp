/*
 * Reads, rearranges and exchanges a group's children while their ownership travels in unique_ptrs.
 * Plain pointers merely name objects: ChildOrder records an order, and ArrangeChildren matches
 * such names against the owning list through TakeFromList.
 */
#include "editor/commands/tree_edit.h"

#include <algorithm>
#include <utility>

namespace quillet {

std::vector<Model*> Pointers(const ModelPtrList& objects) {
  std::vector<Model*> pointers;
  pointers.reserve(objects.size());
  for (const auto& object : objects) pointers.push_back(object.get());
  return pointers;
}

std::vector<Model*> ChildOrder(const MdlGroup& group) { return Pointers(*group.children()); }

std::unique_ptr<Model> TakeFromList(ModelPtrList& objects, const Model* object) {
  const auto found = std::find_if(objects.begin(), objects.end(),
                                  [&](const std::unique_ptr<Model>& entry) { return entry.get() == object; });
  if (found == objects.end()) return nullptr;
  // Moved out before the erase, which would otherwise destroy the object together with its entry.
  std::unique_ptr<Model> taken = std::move(*found);
  objects.erase(found);
  return taken;
}

ModelPtrList ArrangeChildren(MdlGroup& group, ModelPtrList pool, const std::vector<Model*>& order) {
  // The group is emptied first and refilled in the wanted order. With children A, B, a pool of C
  // and the order C, A, the group ends as C, A and B is returned. A pointer that is not found, or
  // is met a second time, is skipped.
  ModelPtrList present = group.clearChildren();
  for (auto& object : pool) present.push_back(std::move(object));
  for (Model* wanted : order) {
    if (std::unique_ptr<Model> object = TakeFromList(present, wanted)) group.addChild(std::move(object));
  }
  return present;
}

void ReorderChildren(MdlGroup& group, const std::vector<Model*>& order) {
  // Anything missing from `order` goes back to the end rather than being lost.
  for (auto& rest : ArrangeChildren(group, {}, order)) group.addChild(std::move(rest));
}

ModelPtrList ExchangeChildren(MdlGroup& parent, const std::vector<Model*>& present, ModelPtrList incoming,
                              int index) {
  ModelPtrList removed;
  for (Model* object : present) removed.push_back(parent.removeChild(object).child);
  // `index` counts in the list as it is after the removals: in A, B, C, D, exchanging B, C for X
  // at 1 gives A, X, D.
  for (auto& object : incoming) parent.insertChild(std::move(object), index++);
  return removed;
}

}  // namespace quillet
