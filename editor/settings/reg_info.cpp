/*
 * Finds the editor's folders and settings in a fixed chain: the tools file names two registry
 * keys, the registry file gives the folders under those keys, and the editor's folder holds the
 * settings file. The constructor runs the whole chain and does not report a broken link itself;
 * strings and paths simply stay empty. CheckToolsInfo and EnvironmentComplete read that emptiness
 * afterwards, and the two Missing methods name what was absent. The path methods join names to the
 * folders found.
 */
#include "editor/settings/reg_info.h"

#include "editor/transfer/setup_software_files.h"
#include "platform/private_profile.h"
#include "platform/program_folder.h"
#include "platform/registry.h"
#include "platform/system_locale.h"

namespace quillet {
namespace {

constexpr char kGeneral[] = "General";
constexpr char kSettingsFileName[] = "Quillet.INI";
constexpr char kFontFolderName[] = "LogoFONT";
constexpr char kTempFolderName[] = "Temp";
constexpr char kCadFolderName[] = "CAD";
constexpr int kMarkerLanguageSystemDefault = 9;
constexpr int kMarkerLanguageJapanese = 0;
constexpr int kMarkerLanguageChinese = 2;
constexpr int kDisplayLanguageChinese = 2;

// Only 9 is resolved from the system locale; any other configured number passes through without a
// range check.
int ResolveMarkerLanguage(int configured, int systemLcid) {
  if (configured != kMarkerLanguageSystemDefault) return configured;
  return systemLcid == kLcidChinesePrc ? kMarkerLanguageChinese : kMarkerLanguageJapanese;
}

}  // namespace

std::string_view StartupFailureMarker(ToolsInfoCheck check) {
  switch (check) {
    case ToolsInfoCheck::NoRegistryKeys: return "(2)";
    case ToolsInfoCheck::OneRegistryKeyMissing: return "(3)";
    case ToolsInfoCheck::Ok: break;
  }
  return "";
}

// Dropping the root matters to callers that append the result: joining an absolute path with the /
// operator would replace the folder instead of extending it. So "\Docs\a.pdf" becomes
// "Docs/a.pdf".
std::filesystem::path NativeRelativePath(std::u16string_view windowsPath) {
  std::string path = platform::Utf16ToUtf8(windowsPath);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return std::filesystem::path(path).relative_path();
}

// Works on the path text alone, so neither path has to exist. With folder "/data" and relative
// "a\..\..\x", the joined path normalises to "/x", which is "../x" seen from the folder, and the
// result is none. With "a\..\x" it is "/data/x".
std::optional<std::filesystem::path> PathInsideFolder(const std::filesystem::path& folder,
                                                      std::u16string_view relative) {
  std::filesystem::path base = folder.lexically_normal();
  if (base.has_parent_path() && !base.has_filename()) base = base.parent_path();  // no trailing separator
  const std::filesystem::path joined = (base / NativeRelativePath(relative)).lexically_normal();
  const std::filesystem::path inside = joined.lexically_relative(base);
  // An empty relative path means that no route from the folder to the joined path could be formed.
  // After normalising, any steps upward stand at the front, so looking at the first element is
  // enough.
  if (inside.empty() || *inside.begin() == "..") return std::nullopt;
  return joined;
}

std::optional<std::filesystem::path> SetupFolderFile(const std::filesystem::path& dataFolder,
                                                     std::u16string_view value) {
  // The first two characters are dropped whatever they are: ".\sub\a.ini" gives "sub\a.ini". The
  // length test keeps substr from throwing on a value shorter than two characters.
  return PathInsideFolder(dataFolder, value.size() > 2 ? value.substr(2) : std::u16string_view{});
}

RegInfo& RegInfo::GetEnvironment() {
  // Built once, on the first call; later changes to the environment variables or the locale are
  // not picked up.
  static RegInfo environment(
      Sources{platform::ProcessEnvironment(), static_cast<int>(platform::SystemDefaultLcid())});
  return environment;
}

RegInfo::RegInfo(const Sources& sources)
    : toolsInfoFile_(platform::ToolsInfoPath(sources.environment)),
      registryFile_(platform::RegistryFilePath(sources.environment)) {
  const std::optional<platform::IniDocument> toolsRead = platform::IniDocument::Load(toolsInfoFile_);
  toolsInfoRead_ = toolsRead.has_value();
  // An unreadable file counts as an empty document, so both key names come out empty and
  // CheckToolsInfo answers NoRegistryKeys.
  const platform::IniDocument tools = toolsRead.value_or(platform::IniDocument{});
  registryKeySetup_ = platform::ProfileString(tools, kGeneral, "RegistryKelv", "");
  registryKeyEditor_ = platform::ProfileString(tools, kGeneral, "RegistryQuillet", "");
  markerLanguage_ =
      ResolveMarkerLanguage(platform::ProfileInt(tools, kGeneral, "Language", 0), sources.systemLcid);
  displayLanguage_ = platform::ProfileInt(tools, kGeneral, "DispLanguage", 0);

  const std::optional<platform::IniDocument> registryRead = platform::IniDocument::Load(registryFile_);
  registryRead_ = registryRead.has_value();
  const platform::RegistryFile registry =
      registryRead ? platform::RegistryFile::FromDocument(*registryRead) : platform::RegistryFile{};
  // An empty key name gives an empty folder without asking the registry, which EnvironmentComplete
  // later reports as incomplete.
  auto folder = [&](const std::string& key) -> std::filesystem::path {
    if (key.empty()) return {};
    return registry.ReadExpandedString(key, "AppDataPath", sources.environment);
  };
  editorDataFolder_ = folder(registryKeyEditor_);
  setupDataFolder_ = folder(registryKeySetup_);
  if (!registryKeyEditor_.empty()) {
    driveFolder_ = registry.ReadExpandedString(registryKeyEditor_, "DrivePath", sources.environment);
  }

  // Without a data folder there is no settings file to read or to write:
  // the defaults hold, and start-up stops at the environment check anyway.
  if (!editorDataFolder_.empty()) {
    // SettingsFilePath joins onto editorDataFolder_, so that folder has to be set before this
    // line.
    settingsFile_ = std::make_unique<platform::TWideMemIniFile>(SettingsFilePath());
    settings_ = IniFile::Load(*settingsFile_);
  }
}

ToolsInfoCheck RegInfo::CheckToolsInfo() const {
  // Both empty must be tested first, because the next condition is true in that case as well.
  if (registryKeySetup_.empty() && registryKeyEditor_.empty()) return ToolsInfoCheck::NoRegistryKeys;
  if (registryKeySetup_.empty() || registryKeyEditor_.empty()) {
    return ToolsInfoCheck::OneRegistryKeyMissing;
  }
  return ToolsInfoCheck::Ok;
}

std::string RegInfo::MissingRegistryKeys() const {
  std::string keys;
  if (registryKeySetup_.empty()) keys = "RegistryKelv";
  if (registryKeyEditor_.empty()) keys += keys.empty() ? "RegistryQuillet" : " and RegistryQuillet";
  return keys;
}

bool RegInfo::EnvironmentComplete() const {
  return !editorDataFolder_.empty() && !driveFolder_.empty() && !setupDataFolder_.empty();
}

// Tests the folders in the same set as EnvironmentComplete, so the text is empty exactly when that
// returns true. A folder added to one belongs in the other.
std::string RegInfo::MissingFolderValue() const {
  if (editorDataFolder_.empty()) return "[" + registryKeyEditor_ + "] AppDataPath";
  if (driveFolder_.empty()) return "[" + registryKeyEditor_ + "] DrivePath";
  if (setupDataFolder_.empty()) return "[" + registryKeySetup_ + "] AppDataPath";
  return {};
}

platform::IniUpdate RegInfo::SaveSettings() {
  // The pointer is null when the constructor found no editor folder.
  if (!settingsFile_) return {"the editor has no data folder"};
  // Store changes only the in-memory file; UpdateFile has to follow for the values to reach the
  // disk.
  settings_.Store(*settingsFile_);
  return settingsFile_->UpdateFile();
}

std::filesystem::path RegInfo::SettingsFilePath() const { return editorDataFolder_ / kSettingsFileName; }
std::filesystem::path RegInfo::FontFolder() const { return editorDataFolder_ / kFontFolderName; }
std::filesystem::path RegInfo::TempFolder() const { return editorDataFolder_ / kTempFolderName; }

std::filesystem::path RegInfo::ManualPath(std::u16string_view catalogueManualPath) const {
  return driveFolder_ / NativeRelativePath(catalogueManualPath);
}

std::filesystem::path RegInfo::ModelListPath() const {
  return setup_software::ModelListPath(setupDataFolder_);
}

std::filesystem::path RegInfo::ModelDataPath(const std::u16string& model) const {
  return setup_software::ModelDataPath(setupDataFolder_, platform::Utf16ToUtf8(model));
}

// The model's name is converted to UTF-8 first, as in ModelDataPath, because the setup software
// helpers take narrow names.
std::filesystem::path RegInfo::ModelCadFolder(const std::u16string& model) const {
  return setup_software::ModelFolder(setupDataFolder_, platform::Utf16ToUtf8(model)) / kCadFolderName;
}

std::optional<std::filesystem::path> RegInfo::SetupRelativePath(std::u16string_view relative) const {
  return SetupFolderFile(setupDataFolder_, relative);
}

platform::CodePage RegInfo::NarrowCodePage() const {
  return displayLanguage_ == kDisplayLanguageChinese ? platform::CodePage::Cp936 : platform::CodePage::Cp932;
}

std::string RegInfo::NarrowText(std::u16string_view text) const {
  return platform::WideToCodePage(text, NarrowCodePage());
}

}  // namespace quillet
