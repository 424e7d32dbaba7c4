#pragma once
// Setting the bold or the hatch settings of an object. A group passes them
// on to everything below it, so the state kept is the settings blocks of
// the object and of every object below it, before and after. Undo and redo
// put those blocks back as they were and rebuild, without going through the
// setters again: a group's setter would hand one block to every child (and
// may ask or warn the user) where each child had its own.
#include <utility>
#include <vector>

#include "editor/commands/command.h"
#include "editor/commands/command_creation.h"
#include "editor/model/model.h"

namespace quillet {

// The bold and hatch blocks of an object and of everything below it.
class SettingsSnapshot {
 public:
  static SettingsSnapshot Of(Model& object);
  // Puts every block back and rebuilds the object.
  void Restore() const;

 private:
  struct Entry {
    Model* object;
    ParamBold bold;
    ParamHatch hatch;
  };

  Model* root_ = nullptr;
  std::vector<Entry> entries_;
};

class CmdModParamSettings : public Command {
 public:
  void undo() override { before_.Restore(); }
  void redo() override { after_.Restore(); }

 protected:
  CmdModParamSettings(SettingsSnapshot before, SettingsSnapshot after)
      : before_(std::move(before)), after_(std::move(after)) {}

  // Calls `set(object)`; a refusal puts the blocks back and is translated
  // as for parameter blocks, BoldUnsupported giving 211.
  template <typename Cmd, typename Set>
  static Creation<Cmd> Change(Model& object, Set&& set);

 private:
  SettingsSnapshot before_;
  SettingsSnapshot after_;
};

class CmdModParamBold final : public CmdModParamSettings {
 public:
  // BoldUnsupported gives 211 (a message only the caller can choose: a
  // group tells the user that a member cannot be bold); other refusals as
  // for parameter blocks (62, 63, 210, 60). The document is
  // unchanged after any failure.
  static Creation<CmdModParamBold> Perform(Model& object, const ParamBold& bold);

  CmdModParamBold(SettingsSnapshot before, SettingsSnapshot after)
      : CmdModParamSettings(std::move(before), std::move(after)) {}
};

class CmdModParamHatch final : public CmdModParamSettings {
 public:
  // Refusals as for parameter blocks; kinds without hatch settings (lines,
  // marker-font text) give 60.
  static Creation<CmdModParamHatch> Perform(Model& object, const ParamHatch& hatch);

  CmdModParamHatch(SettingsSnapshot before, SettingsSnapshot after)
      : CmdModParamSettings(std::move(before), std::move(after)) {}
};

}  // namespace quillet
