/*
 * Applies a polyline's stroke as undoable state and wraps edits already made to it.
 */
#include "editor/commands/cmd_mod_line.h"

#include <memory>
#include <utility>

namespace quillet {

ModelResult StrokeTraits::Set(Model& object, const State& stroke) {
  return AsLine(object)->setStroke(stroke);
}

Creation<CmdModLine> RecordLineEdit(Model& line, StrokeEdit edit) {
  if (!edit.done()) return Creation<CmdModLine>::Failure(static_cast<uint8_t>(edit.code));
  // Built directly, not through Perform, because the line already holds the after stroke.
  return Creation<CmdModLine>::Success(
      std::make_unique<CmdModLine>(line, std::move(edit.before), std::move(edit.after)));
}

}  // namespace quillet
