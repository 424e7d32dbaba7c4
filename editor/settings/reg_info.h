#pragma once
// The editor's environment: "ToolsInfo.ini" names two registry keys, their
// values give the data folders of the editor and of the setup software, and
// the editor's folder holds its settings file, marker fonts and temporary
// folder. One instance lives for the whole process (GetEnvironment); tests
// build their own from a given environment.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "editor/settings/ini_file.h"
#include "platform/code_page.h"
#include "platform/environment_expansion.h"
#include "platform/wide_mem_ini_file.h"

namespace quillet {

// What "ToolsInfo.ini" said about the two registry keys. The start-up failure
// text is followed by the marker of the failure.
enum class ToolsInfoCheck { Ok, NoRegistryKeys, OneRegistryKeyMissing };
std::string_view StartupFailureMarker(ToolsInfoCheck check);  // "(2)", "(3)", ""
inline constexpr char kIncompleteEnvironmentMarker[] = "(1)";

// Locale number of Simplified Chinese (PRC): the system locale that makes
// marker language 9 choose the Chinese font set.
inline constexpr int kLcidChinesePrc = 2052;

class RegInfo {
 public:
  struct Sources {
    platform::EnvironmentLookup environment;  // variables, for folders and %NAME%
    int systemLcid = 1033;                    // the system's default locale
  };

  // The process-wide environment, created on first use from the process's
  // environment variables and locale.
  static RegInfo& GetEnvironment();

  explicit RegInfo(const Sources& sources);

  ToolsInfoCheck CheckToolsInfo() const;
  // The keys of "ToolsInfo.ini" behind a failed check ("RegistryKelv",
  // "RegistryQuillet" or both joined by "and"), or empty.
  std::string MissingRegistryKeys() const;
  // True when the editor's AppDataPath and DrivePath and the setup software's
  // AppDataPath are all non-empty.
  bool EnvironmentComplete() const;
  // The first of those three that is empty, as "[key] value", or empty.
  std::string MissingFolderValue() const;

  // Where "ToolsInfo.ini" and the registry file were looked for, and whether
  // they were there to read.
  const std::filesystem::path& ToolsInfoFile() const { return toolsInfoFile_; }
  const std::filesystem::path& RegistryFile() const { return registryFile_; }
  bool ToolsInfoRead() const { return toolsInfoRead_; }
  bool RegistryRead() const { return registryRead_; }

  int DisplayLanguage() const { return displayLanguage_; }
  // 9 in "ToolsInfo.ini" resolves to 2 on a Chinese (PRC) system, else 0.
  int MarkerLanguage() const { return markerLanguage_; }

  IniFile& Settings() { return settings_; }
  const IniFile& Settings() const { return settings_; }
  // Writes every setting (except EditSize) and flushes the file; a failure
  // says why.
  platform::IniUpdate SaveSettings();

  const std::filesystem::path& EditorDataFolder() const { return editorDataFolder_; }
  const std::filesystem::path& InstallFolder() const { return driveFolder_; }
  const std::filesystem::path& SetupDataFolder() const { return setupDataFolder_; }
  std::filesystem::path SettingsFilePath() const;
  std::filesystem::path FontFolder() const;
  std::filesystem::path TempFolder() const;
  // The install folder followed by the catalogue's manual path, whose
  // backslashes name folders.
  std::filesystem::path ManualPath(std::u16string_view catalogueManualPath) const;
  std::filesystem::path ModelListPath() const;
  std::filesystem::path ModelDataPath(const std::u16string& model) const;
  std::filesystem::path ModelCadFolder(const std::u16string& model) const;
  // The setup software's data folder followed by `relative` without its first
  // two characters (".\" of the setup software's relative paths); none when
  // that leads out of the folder.
  std::optional<std::filesystem::path> SetupRelativePath(std::u16string_view relative) const;

  // Narrow text of files and the wire: code page 936 when the display
  // language is Simplified Chinese (2), otherwise 932.
  platform::CodePage NarrowCodePage() const;
  std::string NarrowText(std::u16string_view text) const;

 private:
  std::filesystem::path toolsInfoFile_;
  std::filesystem::path registryFile_;
  bool toolsInfoRead_ = false;
  bool registryRead_ = false;
  std::string registryKeySetup_;
  std::string registryKeyEditor_;
  int markerLanguage_ = 0;
  int displayLanguage_ = 0;
  std::filesystem::path editorDataFolder_;
  std::filesystem::path driveFolder_;
  std::filesystem::path setupDataFolder_;
  std::unique_ptr<platform::TWideMemIniFile> settingsFile_;
  IniFile settings_;
};

// A folder path written with backslashes (as the setup software and the
// catalogue write them) in native form.
std::filesystem::path NativeRelativePath(std::u16string_view windowsPath);

// `folder` followed by the backslash path `relative`, normalised; none when
// the result lies outside `folder` (a ".." too many), so that a path from
// another program reaches nothing but the folder's own files.
std::optional<std::filesystem::path> PathInsideFolder(const std::filesystem::path& folder,
                                                      std::u16string_view relative);

// The file a "-f" value of the setup software names: `dataFolder` followed by
// the value without its first two characters (".\"); none outside the folder.
std::optional<std::filesystem::path> SetupFolderFile(const std::filesystem::path& dataFolder,
                                                     std::u16string_view value);

}  // namespace quillet
