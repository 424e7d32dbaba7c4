#pragma once
// The marker models of the setup software's data folder, read into the
// editor's machine record.
#include <filesystem>

#include "editor/model/machine_info.h"

namespace quillet {

// Fills the model list from the setup software's data folder: every model of
// the list file that has its data file, in list order. The first model
// becomes current. False when the list comes out empty (also when the list
// file is missing): the editor cannot start then.
bool LoadMachineModels(MachineInfo& machine, const std::filesystem::path& setupDataFolder);

// The text of the start-up error when no model could be loaded.
inline constexpr char kInvalidModelListMessage[] = "Invalid [Kelvane.ini]. ";

}  // namespace quillet
