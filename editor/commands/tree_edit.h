#pragma once
// Small edits of a group's child list that several commands share: reading
// and restoring a child order, exchanging a run of children for others, and
// visiting the leaves below an object. Ownership moves with the
// std::unique_ptr: whatever is taken out of a group belongs to the caller.
#include <memory>
#include <vector>

#include "editor/model/mdl_group.h"

namespace quillet {

// The children of `group` as plain pointers, in order.
std::vector<Model*> ChildOrder(const MdlGroup& group);
std::vector<Model*> Pointers(const ModelPtrList& objects);

// Takes `object` out of `objects`; none when it is not there.
std::unique_ptr<Model> TakeFromList(ModelPtrList& objects, const Model* object);

// Makes `order` the children of `group`, drawing each object from the
// group's present children and from `pool`. Objects named nowhere in `order`
// are handed back, in their former order.
ModelPtrList ArrangeChildren(MdlGroup& group, ModelPtrList pool, const std::vector<Model*>& order);

// Puts the present children of `group` into `order` (a permutation of them).
void ReorderChildren(MdlGroup& group, const std::vector<Model*>& order);

// Removes `present` (children of `parent`) and inserts `incoming` at `index`,
// `index` + 1, ... in their order; returns the removed objects in the order
// of `present`.
ModelPtrList ExchangeChildren(MdlGroup& parent, const std::vector<Model*>& present, ModelPtrList incoming,
                              int index);

// Calls `visit(leaf)` for `model` itself when it has no children, otherwise
// for every leaf below it, children in order, depth first. `Object` is
// Model or const Model.
template <typename Object, typename Visit>
void ForEachLeaf(Object& model, Visit&& visit) {
  if (const ModelPtrList* children = model.children()) {
    for (const auto& child : *children) ForEachLeaf(*child, visit);
    return;
  }
  visit(model);
}

// `visit(object)` for `model` and everything below it, parents first.
template <typename Visit>
void ForEachInTree(Model& model, Visit&& visit) {
  visit(model);
  if (const ModelPtrList* children = model.children()) {
    for (const auto& child : *children) ForEachInTree(*child, visit);
  }
}

}  // namespace quillet
