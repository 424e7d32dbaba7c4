#pragma once
// The one command a finished drag of the selection frame stands for, made
// (and performed) by the factory: a move of the whole selection, a turn,
// or a handle drag of the single selected object.
#include <vector>

#include "editor/commands/command_factory.h"
#include "editor/editing/tools/frame_drag.h"

namespace quillet {

// `frame` is the frame the drag started from; `drag` must have changed it.
CommandOutcome FrameDragCommand(CommandFactory& factory, const std::vector<Model*>& selection,
                                const SelectionFrame& frame, const FrameDrag& drag);

}  // namespace quillet
