#pragma once
// Splits a polyline in two at one of its points: the two halves take the
// uncut line's place (at its index and the next). The uncut line keeps its
// stroke; while the split is in force the command owns it.
#include "editor/commands/cmd_exchange.h"
#include "editor/commands/command_creation.h"

namespace quillet {

class CmdCutLine final : public ChildExchange {
 public:
  using ChildExchange::ChildExchange;

  // The codes of SplitLine (editor/geometry/line_edit_cut.h): 40, 44, 45,
  // 210; kCodeNotInParent for a line outside any group.
  static Creation<CmdCutLine> Perform(Model& line, const VecPoint& click);

  Model& firstHalf() const { return *replacements().front(); }
  Model& secondHalf() const { return *replacements().back(); }
};

}  // namespace quillet
