#pragma once
// The creation half of the replace-by-clone commands: clone the object,
// change the clone, and when that succeeded swap the clone into the
// object's place (ChildExchange). Nothing in the tree changes on failure.
#include <memory>
#include <utility>

#include "editor/commands/cmd_exchange.h"
#include "editor/commands/command_codes.h"
#include "editor/commands/command_creation.h"

namespace quillet {

// `change(clone)` answers a ModelResult; anything but Ok fails with
// `translate(answer)` and the clone is discarded. Cmd is a ChildExchange.
template <typename Cmd, typename Change, typename Translate>
Creation<Cmd> ReplaceByClone(Model& object, Change&& change, Translate&& translate) {
  MdlGroup* parent = object.parent();
  const int index = parent ? parent->indexOfChild(&object) : -1;
  if (index < 0) return Creation<Cmd>::Failure(kCodeNotInParent);
  std::unique_ptr<Model> clone = object.clone();
  const ModelResult answer = change(*clone);
  if (answer != ModelResult::Ok) return Creation<Cmd>::Failure(translate(answer));
  ModelPtrList replacement;
  replacement.push_back(std::move(clone));
  return Creation<Cmd>::Success(
      std::make_unique<Cmd>(*parent, index, std::vector<Model*>{&object}, std::move(replacement)));
}

}  // namespace quillet
