/*
 * Moves an object one place among its siblings by swapping two entries in a copy of the parent's
 * child list; the lists before and after become the command's state.
 */
#include "editor/commands/cmd_model_order.h"

#include <utility>

#include "editor/commands/command_codes.h"
#include "editor/commands/tree_edit.h"

namespace quillet {

ModelResult ChildOrderTraits::Set(Model& object, const State& order) {
  ReorderChildren(static_cast<MdlGroup&>(object), order);
  return ModelResult::Ok;
}

Creation<CmdModelOrder> MoveModelInOrder(Model& object, OrderStep step) {
  MdlGroup* parent = object.parent();
  const int index = parent ? parent->indexOfChild(&object) : -1;
  if (index < 0) return Creation<CmdModelOrder>::Failure(kCodeNotFound);
  std::vector<Model*> before = ChildOrder(*parent);
  const int last = static_cast<int>(before.size()) - 1;
  // These checks keep the neighbour index in range; an only child is both first and last and is
  // refused either way.
  if (step == OrderStep::Up && index == 0) return Creation<CmdModelOrder>::Failure(kCodeAlreadyOnTop);
  if (step == OrderStep::Down && index == last) return Creation<CmdModelOrder>::Failure(kCodeAlreadyAtBottom);
  std::vector<Model*> after = before;
  // With children A, B, C, moving C up swaps indexes 2 and 1 and gives A, C, B.
  const int neighbour = step == OrderStep::Up ? index - 1 : index + 1;
  std::swap(after[static_cast<std::size_t>(index)], after[static_cast<std::size_t>(neighbour)]);
  return CmdModelOrder::Perform(*parent, std::move(before), std::move(after),
                                [](ModelResult) { return kCodeNotFound; });
}

}  // namespace quillet
