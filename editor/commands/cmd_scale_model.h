#pragma once
// Scales one object by (x %, y %) by replacing it with a scaled clone: equal
// percentages through the model's scale (about the object's own reference
// point), unequal ones through a scale matrix about the origin. While the
// scaling is in force the command owns the original.
#include <cstdint>

#include "editor/commands/cmd_exchange.h"
#include "editor/commands/command_creation.h"

namespace quillet {

class CmdScaleModel final : public ChildExchange {
 public:
  using ChildExchange::ChildExchange;

  // kCodeNoBoundingBox for an object without extent; kCodeCannotScale when
  // the clone does not answer Ok (shapes and text take only equal
  // percentages); kCodeNotInParent for an object outside any group.
  static Creation<CmdScaleModel> Perform(Model& object, int32_t percentX, int32_t percentY);

  Model& scaled() const { return *replacements().front(); }
};

}  // namespace quillet
