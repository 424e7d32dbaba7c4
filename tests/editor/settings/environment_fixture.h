/*
 * Builds a small working installation on disk, of which a test then replaces or removes the parts
 * it is about. The constructor writes consistent defaults, the Write functions overwrite whole
 * files, and Sources packs the variables into the form that RegInfo takes. Variables have to be
 * set before Sources is called, because it takes a copy of them.
 */
#pragma once
// A temporary environment for one test: "ToolsInfo.ini", the registry file,
// the editor's and the setup software's data folders, and the variables that
// point the programs at them.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "editor/settings/reg_info.h"
#include "platform/program_folder.h"
#include "tests/platform/scratch_folder.h"

namespace quillet::testing {

class EnvironmentFixture {
 public:
  EnvironmentFixture() {
    variables_[platform::kProgramFolderVariable] = root().string();
    // The registry texts write their paths as %SUITE_ROOT%/..., so they hold wherever the scratch
    // folder happens to lie.
    variables_["SUITE_ROOT"] = root().string();
    std::filesystem::create_directories(EditorData());
    std::filesystem::create_directories(SetupData());
    WriteToolsInfo(
        "[General]\nRegistryKelv=SOFTWARE\\ORVA\\Kelvane\n"
        "RegistryQuillet=SOFTWARE\\ORVA\\Quillet\nLanguage=0\nDispLanguage=1\n");
    WriteRegistry(
        "[SOFTWARE\\ORVA\\Quillet]\nAppDataPath=%SUITE_ROOT%/quillet/\n"
        "DrivePath=%SUITE_ROOT%/install/\n"
        "[SOFTWARE\\ORVA\\Kelvane]\nAppDataPath=%SUITE_ROOT%/kelvane/\n");
  }

  const std::filesystem::path& root() const { return folder_.path(); }
  std::filesystem::path EditorData() const { return root() / "quillet"; }
  std::filesystem::path SetupData() const { return root() / "kelvane"; }

  void WriteToolsInfo(const std::string& text) const { Write(root() / "ToolsInfo.ini", text); }
  void WriteRegistry(const std::string& text) const { Write(root() / "registry.ini", text); }
  void SetVariable(const std::string& name, const std::string& value) { variables_[name] = value; }

  // Writes the model list and, for each model with data, its "Ostrel.ini".
  void WriteModel(const std::string& name, const std::string& ostrelIni) const {
    // Creates the model's folder and its data file. The list in "Kelvane.ini" is written
    // separately, and a model has to be named there too before it is loaded.
    std::filesystem::create_directories(SetupData() / name);
    Write(SetupData() / name / "Ostrel.ini", ostrelIni);
  }

  RegInfo::Sources Sources(int systemLcid = 1033) const {
    // The lambda owns its copy of the map, so a later SetVariable does not reach Sources already
    // handed out. An unknown name gives nullopt, which keeps it apart from a variable that is set
    // but empty.
    return RegInfo::Sources{[variables = variables_](const std::string& name) -> std::optional<std::string> {
                              const auto found = variables.find(name);
                              if (found == variables.end()) return std::nullopt;
                              return found->second;
                            },
                            systemLcid};
  }

  static void Write(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps line ends and raw bytes as given. Opening truncates an existing file but
    // creates no folders, so the parent must exist.
    std::ofstream(path, std::ios::binary) << text;
  }

 private:
  platform::testing::ScratchFolder folder_;
  std::map<std::string, std::string> variables_;
};

}  // namespace quillet::testing
