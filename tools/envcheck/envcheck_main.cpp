// Loads an environment the way the editor does at start-up and prints what it
// found: the folders, the languages and the marker models. Exits with 1 and
// the editor's start-up failure text when the environment is incomplete.
#include <fmt/core.h>

#include <cstdio>

#include "editor/shell/machine_info.h"
#include "editor/shell/reg_info.h"
#include "platform/code_page.h"

namespace {

constexpr char kStartupFailure[] = "Failed to start up Logo data editing Software.";

int Fail(std::string_view marker) {
  fmt::print(stderr, "{}{}\n", kStartupFailure, marker);
  return 1;
}

}  // namespace

int main() {
  quillet::RegInfo& environment = quillet::RegInfo::GetEnvironment();
  if (const auto check = environment.CheckToolsInfo(); check != quillet::ToolsInfoCheck::Ok) {
    return Fail(quillet::StartupFailureMarker(check));
  }
  if (!environment.EnvironmentComplete()) return Fail(quillet::kIncompleteEnvironmentMarker);

  fmt::print("editor data folder: {}\n", environment.EditorDataFolder().string());
  fmt::print("setup data folder:  {}\n", environment.SetupDataFolder().string());
  fmt::print("settings file:      {}\n", environment.SettingsFilePath().string());
  fmt::print("display language {}, marker language {}\n", environment.DisplayLanguage(),
             environment.MarkerLanguage());

  quillet::MachineInfo machines;
  if (!machines.LoadModels(environment.SetupDataFolder())) {
    fmt::print(stderr, "{}\n", quillet::kInvalidModelListMessage);
    return 1;
  }
  const std::u16string lastModel = environment.Settings().lastModel;
  if (!machines.SelectModel(lastModel)) machines.SelectModel(machines.models.front().name);
  fmt::print("models ({}):\n", machines.models.size());
  for (const quillet::MachineModel& model : machines.models) {
    const bool current = model.name == machines.CurrentModelName();
    fmt::print("  {} {:<12} head {} area {} um, {} counts, spot {} um\n", current ? '*' : ' ',
               platform::Utf16ToUtf8(model.name), model.headType, model.workSize, model.workPixels,
               model.spotSize);
  }
  return 0;
}
