/*
 * Groups children of one parent by moving ownership between lists while the object pointers stay
 * the same. The constructor performs the grouping and records the parent's child order on both
 * sides of it. Undo and redo empty the parent into a pool, shift the members out of or into the
 * group and lay the pool out in the recorded order.
 */
#include "editor/commands/cmd_en_group.h"

#include <algorithm>
#include <set>
#include <utility>

#include "editor/commands/command_codes.h"
#include "editor/commands/tree_edit.h"

namespace quillet {
namespace {

// The one group all objects belong to, or none.
MdlGroup* CommonParent(const std::vector<Model*>& objects) {
  if (objects.empty()) return nullptr;
  MdlGroup* parent = objects.front()->parent();
  if (!parent) return nullptr;
  const std::set<const Model*> distinct(objects.begin(), objects.end());
  // A repeated object would have to be removed from the parent twice, so duplicates are refused.
  if (distinct.size() != objects.size()) return nullptr;
  const bool shared = std::all_of(objects.begin(), objects.end(), [&](const Model* object) {
    return object->parent() == parent && parent->indexOfChild(object) >= 0;
  });
  return shared ? parent : nullptr;
}

int SmallestIndex(const MdlGroup& parent, const std::vector<Model*>& objects) {
  int smallest = parent.indexOfChild(objects.front());
  for (const Model* object : objects) smallest = std::min(smallest, parent.indexOfChild(object));
  return smallest;
}

}  // namespace

Creation<CmdEnGroup> CmdEnGroup::Perform(const std::vector<Model*>& selection) {
  MdlGroup* parent = CommonParent(selection);
  if (!parent) return Creation<CmdEnGroup>::Failure(kCodeNotFound);
  return Creation<CmdEnGroup>::Success(std::unique_ptr<CmdEnGroup>(
      new CmdEnGroup(*parent, selection, std::make_unique<MdlGroup>(parent->settings()))));
}

CmdEnGroup::CmdEnGroup(MdlGroup& parent, std::vector<Model*> members, std::unique_ptr<MdlGroup> group)
    : parent_(parent), members_(std::move(members)), group_(*group), before_(ChildOrder(parent)) {
  // Taken before any removal shifts the indexes: with children A, B, C, D and selection D, B it is
  // 1; the removals leave A, C and the insertion gives A, group, C.
  const int insertAt = SmallestIndex(parent_, members_);
  for (Model* member : members_) group_.addChild(parent_.removeChild(member).child);
  parent_.insertChild(std::move(group), insertAt);
  after_ = ChildOrder(parent_);
}

void CmdEnGroup::undo() {
  ModelPtrList pool = parent_.clearChildren();
  outside_ = TakeFromList(pool, &group_);
  // The pool must hold the same objects as before_, so the members rejoin it before arranging.
  for (auto& member : group_.clearChildren()) pool.push_back(std::move(member));
  ArrangeChildren(parent_, std::move(pool), before_);
}

void CmdEnGroup::redo() {
  ModelPtrList pool = parent_.clearChildren();
  for (Model* member : members_) group_.addChild(TakeFromList(pool, member));
  pool.push_back(std::move(outside_));
  ArrangeChildren(parent_, std::move(pool), after_);
}

}  // namespace quillet
