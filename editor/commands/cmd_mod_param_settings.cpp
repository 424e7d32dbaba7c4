/*
 * Changes bold or hatch settings with undo by copying the blocks of a whole subtree before and
 * after the setter runs. Both commands go through Change and differ in the setter they give it.
 */
#include "editor/commands/cmd_mod_param_settings.h"

#include <memory>

#include "editor/commands/cmd_mod_param_block.h"
#include "editor/commands/command_codes.h"
#include "editor/commands/tree_edit.h"

namespace quillet {

SettingsSnapshot SettingsSnapshot::Of(Model& object) {
  SettingsSnapshot snapshot;
  snapshot.root_ = &object;
  // The entries keep plain pointers, so the snapshot is usable only while those objects exist.
  ForEachInTree(object, [&](Model& member) {
    snapshot.entries_.push_back({&member, member.boldParam(), member.hatchParam()});
  });
  return snapshot;
}

void SettingsSnapshot::Restore() const {
  for (const Entry& entry : entries_) {
    entry.object->restoreBold(entry.bold);
    entry.object->restoreHatch(entry.hatch);
  }
  // One rebuild from the root, after the loop, so that it works from the full set of restored
  // blocks.
  root_->rebuild();
}

template <typename Cmd, typename Set>
Creation<Cmd> CmdModParamSettings::Change(Model& object, Set&& set) {
  SettingsSnapshot before = SettingsSnapshot::Of(object);
  const ModelResult answer = set(object);
  if (answer != ModelResult::Ok) {
    // A group's setter may have changed some members before the refusal, so the whole subtree is
    // put back.
    before.Restore();
    // BoldUnsupported is picked out first, as ParamFailureCode would turn it into 60.
    return Creation<Cmd>::Failure(answer == ModelResult::BoldUnsupported ? kCodeBoldUnsupported
                                                                         : ParamFailureCode(answer));
  }
  return Creation<Cmd>::Success(std::make_unique<Cmd>(std::move(before), SettingsSnapshot::Of(object)));
}

Creation<CmdModParamBold> CmdModParamBold::Perform(Model& object, const ParamBold& bold) {
  return Change<CmdModParamBold>(object, [&](Model& target) { return target.setBoldParam(bold); });
}

Creation<CmdModParamHatch> CmdModParamHatch::Perform(Model& object, const ParamHatch& hatch) {
  return Change<CmdModParamHatch>(object, [&](Model& target) { return target.setHatchParam(hatch); });
}

}  // namespace quillet
