#pragma once
// Rotates one object about its own reference point (the model's rotate) by
// replacing it with a rotated clone; the factory builds one per selected
// object. While the rotation is in force the command owns the original.
#include <cstdint>

#include "editor/commands/cmd_exchange.h"
#include "editor/commands/command_creation.h"

namespace quillet {

class CmdRotModel final : public ChildExchange {
 public:
  using ChildExchange::ChildExchange;

  // kCodeCannotRotate when the clone does not answer Ok (it is discarded);
  // kCodeNotInParent for an object outside any group.
  static Creation<CmdRotModel> Perform(Model& object, int32_t angle);

  Model& rotated() const { return *replacements().front(); }
};

}  // namespace quillet
