#pragma once
// The point-level edits of a polyline (add, delete, move a point, change its
// attribute, reverse, trim an end): the line's stroke before and after is
// the state, applied through setStroke. The geometry of each edit is in
// editor/geometry/line_edit_*.h.
#include "editor/commands/command_creation.h"
#include "editor/commands/state_command.h"
#include "editor/geometry/line_edit/line_edit_result.h"

namespace quillet {

struct StrokeTraits {
  using State = Line;
  // `object` is a polyline.
  static ModelResult Set(Model& object, const State& stroke);
};

using CmdModLine = StateCommand<StrokeTraits>;

// Records an edit that the geometry has already applied to `line`; a failed
// edit (which left the line as it was) gives its code instead.
Creation<CmdModLine> RecordLineEdit(Model& line, StrokeEdit edit);

}  // namespace quillet
