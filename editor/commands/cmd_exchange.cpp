/*
 * Swaps two runs of children at one index. The constructor's own call to Exchange performs the
 * change, and each later call reverses the one before.
 */
#include "editor/commands/cmd_exchange.h"

#include <utility>

#include "editor/commands/tree_edit.h"

namespace quillet {

ChildExchange::ChildExchange(MdlGroup& parent, int index, std::vector<Model*> replaced,
                             ModelPtrList replacements)
    : parent_(parent),
      index_(index),
      replaced_(std::move(replaced)),
      replacements_(Pointers(replacements)),
      inside_(&replaced_),
      outside_(std::move(replacements)) {
  Exchange();
}

void ChildExchange::Exchange() {
  outside_ = ExchangeChildren(parent_, *inside_, std::move(outside_), index_);
  // inside_ must follow the swap, since the next call takes this side out.
  inside_ = inside_ == &replaced_ ? &replacements_ : &replaced_;
}

}  // namespace quillet
