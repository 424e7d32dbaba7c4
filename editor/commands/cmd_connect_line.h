#pragma once
// Joins two polylines into one: the joined line (A's points, then B's)
// stands where A stood once both are removed. While the join is in force
// the command owns A and B, while it is undone the joined line.
#include <array>
#include <memory>

#include "editor/commands/command.h"
#include "editor/commands/command_creation.h"
#include "editor/model/mdl_group.h"

namespace quillet {

class CmdConnectLine final : public Command {
 public:
  // The codes of JoinLines (editor/geometry/line_edit_connect.h): 40, 43,
  // 210; kCodeNotInParent for a line outside any group.
  static Creation<CmdConnectLine> Perform(Model& first, Model& second);

  // Removes the joined line; A and B return to their indexes, lower first.
  void undo() override;
  // Removes A and B; the joined line returns to its index.
  void redo() override;

  Model& joined() const { return joined_; }

 private:
  struct Place {
    MdlGroup* parent = nullptr;
    Model* line = nullptr;
    int index = -1;
  };

  CmdConnectLine(const std::array<Place, 2>& places, std::unique_ptr<Model> joined);
  void Join();

  std::array<Place, 2> places_;  // A, B
  Model& joined_;
  int joinedIndex_ = -1;
  std::array<std::unique_ptr<Model>, 2> outsideLines_;  // A and B while joined
  std::unique_ptr<Model> outsideJoined_;                // the joined line while undone
};

}  // namespace quillet
