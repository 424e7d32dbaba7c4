// Loads an environment the way the editor does at start-up and prints what it
// found: the folders, the languages, the marker models, the marker fonts of
// the settings and the logo files of the last logo folder. Exits with 1 and
// the editor's start-up failure text when the environment is incomplete.
#include <fmt/core.h>

#include <cstdio>

#include "editor/files/file_io.h"
#include "editor/model/kx_font.h"
#include "editor/model/mdl_group.h"
#include "editor/settings/machine_models.h"
#include "editor/settings/reg_info.h"
#include "platform/code_page.h"

namespace {

constexpr char kStartupFailure[] = "Failed to start up Logo data editing Software.";

int Fail(std::string_view marker) {
  fmt::print(stderr, "{}{}\n", kStartupFailure, marker);
  return 1;
}

void PrintFonts(const quillet::RegInfo& environment) {
  // Indexed by the same number that is cast to FontSet below, so the order here must follow that
  // enumeration.
  const char* names[] = {"Japanese", "Western", "Chinese"};
  for (int set = 0; set < 3; ++set) {
    // The three level files of a set are loaded into this one object, in order, and the title and
    // glyph count are printed after the last. Levels without a file name are skipped.
    quillet::KxFont font;
    for (int level = 1; level <= 3; ++level) {
      const std::u16string& file = environment.Settings().FontFile(static_cast<quillet::FontSet>(set), level);
      if (!file.empty()) font.loadFile(environment.FontFolder() / platform::Utf16ToUtf8(file));
    }
    fmt::print("font set {} ({}): \"{}\", {} glyphs\n", set, names[set], platform::Utf16ToUtf8(font.title()),
               font.charCount());
  }
}

// Every logo file of the folder, read as the editor opens it.
void PrintLogos(const std::filesystem::path& folder, const quillet::ModelSettings& settings) {
  std::error_code error;
  // With the error code, a folder that is missing or cannot be opened gives an empty loop instead
  // of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!quillet::FileKindOf(entry.path())) continue;
    quillet::TFileIo files(&settings);
    quillet::TFileInfo info;
    info.path = entry.path();
    // Each file gets a fresh info and root group, so nothing from the previous logo enters its
    // title or counts.
    quillet::MdlGroup root(&settings);
    const quillet::FileResult result = files.read(info, root);
    // Printed whatever the result is, so a file that fails to read still shows up with its result
    // number.
    fmt::print("logo {}: result {}, \"{}\", {} objects, {} marking points\n",
               entry.path().filename().string(), static_cast<int>(result), platform::Utf16ToUtf8(info.title),
               root.children()->size(), quillet::MarkingPointCount(root));
  }
}

}  // namespace

int main() {
  quillet::RegInfo& environment = quillet::RegInfo::GetEnvironment();
  // The two start-up checks run before anything is printed to standard output, so an incomplete
  // environment leaves just the failure text on stderr.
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
  // Unlike the checks above, a bad model list prints its own message, after the folders have been
  // listed.
  if (!LoadMachineModels(machines, environment.SetupDataFolder())) {
    fmt::print(stderr, "{}\n", quillet::kInvalidModelListMessage);
    return 1;
  }
  const std::u16string lastModel = environment.Settings().lastModel;
  // When the stored name is not in the list, the first model is selected instead; front() needs
  // the list to hold at least one model.
  if (!machines.SelectModel(lastModel)) machines.SelectModel(machines.models.front().name);
  fmt::print("models ({}):\n", machines.models.size());
  for (const quillet::MachineModel& model : machines.models) {
    const bool current = model.name == machines.CurrentModelName();
    fmt::print("  {} {:<12} head {} area {} um, {} counts, spot {} um\n", current ? '*' : ' ',
               platform::Utf16ToUtf8(model.name), model.headType, model.workSize, model.workPixels,
               model.spotSize);
  }
  PrintFonts(environment);
  quillet::ModelSettings settings;
  // Taken over after the selection above, so the logos are read with the chosen model current.
  settings.machine = machines;
  settings.editSize = environment.Settings().editSize;
  PrintLogos(platform::Utf16ToUtf8(environment.Settings().lastLogoFolder), settings);
  // Logo results do not affect the exit code: once the model list has loaded, the program ends
  // with 0.
  return 0;
}
