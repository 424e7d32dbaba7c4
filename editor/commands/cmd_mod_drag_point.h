#pragma once
// One handle drag of the editing tools on one object, by kind: a polyline's
// stroke, a shape's or a text's parameter block (old/new state), a group by
// a resized or moved clone (replace by clone). The geometry is in
// drag_geometry.h.
#include <cstdint>
#include <memory>

#include "editor/commands/command.h"
#include "editor/commands/command_creation.h"
#include "editor/commands/drag_geometry.h"
#include "editor/model/model.h"

namespace quillet {

// The failure codes of a drag, by kind.
struct DragCodes {
  uint8_t outOfArea;
  uint8_t other;
  uint8_t badParam;
};
inline constexpr DragCodes kLineDragCodes{130, 131, 131};
inline constexpr DragCodes kRectDragCodes{140, 141, 142};
inline constexpr DragCodes kCircleDragCodes{150, 151, 151};
inline constexpr DragCodes kTextDragCodes{160, 161, 161};
inline constexpr DragCodes kGroupDragCodes{170, 171, 171};
inline constexpr DragCodes kArcDragCodes{180, 181, 181};

// OutOfArea, BadParam and any other refusal by `codes`; BoldFailed 210.
uint8_t DragFailureCode(const DragCodes& codes, ModelResult answer);

class CmdModDragPoint final : public Command {
 public:
  // A handle the kind does not have gives the kind's "other" code; any
  // failure leaves the object as it was.
  static Creation<CmdModDragPoint> Perform(Model& object, const HandleDrag& drag);

  void undo() override { change_->undo(); }
  void redo() override { change_->redo(); }

  // The dragged object as it is in the tree after the drag: the object
  // itself, or for a group its resized clone.
  Model& result() const { return result_; }

 private:
  CmdModDragPoint(std::unique_ptr<Command> change, Model& result)
      : change_(std::move(change)), result_(result) {}

  std::unique_ptr<Command> change_;
  Model& result_;
};

}  // namespace quillet
