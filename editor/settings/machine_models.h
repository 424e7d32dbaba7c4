#pragma once
// The marker models of the setup software's data folder, read into the
// editor's machine record.
#include <filesystem>
#include <string>
#include <vector>

#include "editor/model/machine_info.h"

namespace quillet {

// A model whose data file lacked values: the file and the values the
// defaults gave ("[HeadType3] WorkSize=110000, WorkPixel=55000").
struct ModelDefaults {
  std::filesystem::path file;
  std::string values;
};

// Fills the model list from the setup software's data folder: every model of
// the list file that has its data file, in list order. The first model
// becomes current. False when the list comes out empty (also when the list
// file is missing): the editor cannot start then. Models that took defaults
// are added to `defaulted` when one is given.
bool LoadMachineModels(MachineInfo& machine, const std::filesystem::path& setupDataFolder,
                       std::vector<ModelDefaults>* defaulted = nullptr);

// The text of the start-up error when no model could be loaded.
inline constexpr char kInvalidModelListMessage[] = "Invalid [Kelvane.ini]. ";

}  // namespace quillet
