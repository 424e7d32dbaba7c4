/*
 * Renames an object through the state command, with the length checked first.
 */
#include "editor/commands/cmd_mod_obj_name.h"

#include <utility>

#include "editor/commands/command_codes.h"

namespace quillet {

ModelResult NameTraits::Set(Model& object, const State& name) {
  object.setName(name);
  return ModelResult::Ok;
}

Creation<CmdModObjName> RenameModel(Model& object, std::u16string name) {
  // Exactly 20 code units still pass and 21 fail; a character stored as a surrogate pair counts
  // twice.
  if (name.size() > kMaxObjectName) return Creation<CmdModObjName>::Failure(kCodeNameTooLong);
  return CmdModObjName::Perform(object, object.name(), std::move(name),
                                [](ModelResult) { return kCodeNameTooLong; });
}

}  // namespace quillet
