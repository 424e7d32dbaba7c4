#pragma once
// Converts one object into plain polylines: every marking stroke of every
// leaf below it becomes a polyline with the machine's default settings, and
// all of them, in tree order, take the object's place in its parent (groups
// inside the object are not kept). While the conversion is in force the
// command owns the object.
#include "editor/commands/cmd_exchange.h"
#include "editor/commands/command_creation.h"

namespace quillet {

class CmdToLines final : public ChildExchange {
 public:
  using ChildExchange::ChildExchange;

  // kCodeNotFound for an object outside any group.
  static Creation<CmdToLines> Perform(Model& object);

  const std::vector<Model*>& lines() const { return replacements(); }
};

// One new polyline per marking stroke of every leaf below `object`.
ModelPtrList LinesOfMarking(Model& object);

}  // namespace quillet
