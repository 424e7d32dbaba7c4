#include "editor/commands/cmd_move_model.h"

#include <vector>

#include "editor/commands/command_codes.h"
#include "editor/commands/tree_edit.h"

namespace quillet {
namespace {

// A leaf that refused the move outright (a text whose position would leave
// the area answers BadParam) did not change and must not be moved back.
bool LeafChanged(ModelResult answer) {
  return answer != ModelResult::BadParam && answer != ModelResult::NotApplicable;
}

}  // namespace

CmdMoveModel::CmdMoveModel(Model& object, int32_t dx, int32_t dy) : object_(object), dx_(dx), dy_(dy) {}

// A group moves leaf by leaf, so that a failure can move back exactly the
// leaves that did change.
Creation<CmdMoveModel> CmdMoveModel::Perform(Model& object, int32_t dx, int32_t dy) {
  std::vector<Model*> changed;
  bool allOk = true;
  ForEachLeaf(object, [&](Model& leaf) {
    const ModelResult answer = leaf.move(dx, dy);
    if (LeafChanged(answer)) changed.push_back(&leaf);
    allOk = allOk && answer == ModelResult::Ok;
  });
  if (!allOk) {
    for (Model* leaf : changed) leaf->move(-dx, -dy);
    return Creation<CmdMoveModel>::Failure(kCodeMovedOutOfArea);
  }
  return Creation<CmdMoveModel>::Success(std::unique_ptr<CmdMoveModel>(new CmdMoveModel(object, dx, dy)));
}

void CmdMoveModel::undo() { object_.move(-dx_, -dy_); }

void CmdMoveModel::redo() { object_.move(dx_, dy_); }

}  // namespace quillet
