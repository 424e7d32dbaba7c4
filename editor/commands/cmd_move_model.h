#pragma once
// Moves one object by (dx, dy); the factory builds one per selected object.
#include <cstdint>

#include "editor/commands/command.h"
#include "editor/commands/command_creation.h"
#include "editor/model/model.h"

namespace quillet {

class CmdMoveModel final : public Command {
 public:
  // kCodeMovedOutOfArea when the object (any object below a group) does not
  // answer Ok; everything that moved is moved back first.
  static Creation<CmdMoveModel> Perform(Model& object, int32_t dx, int32_t dy);

  void undo() override;  // move by (-dx, -dy)
  void redo() override;  // move by (dx, dy)

  Model& object() const { return object_; }

 private:
  CmdMoveModel(Model& object, int32_t dx, int32_t dy);

  Model& object_;
  int32_t dx_;
  int32_t dy_;
};

}  // namespace quillet
