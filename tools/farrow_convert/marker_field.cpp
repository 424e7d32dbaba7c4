/*
 * Follows a chain of files to the field of one marker model: an ini file gives a registry key, the
 * key a data folder, the folder a model list, and the chosen model its settings file. Each link
 * needs the one before, so the first that fails ends the lookup with a text naming the file or key
 * at fault. Nothing is thrown for these cases here; the caller tests whether the result holds a
 * field.
 */
#include "tools/farrow_convert/marker_field.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "editor/transfer/setup_software_files.h"
#include "platform/ini_document.h"
#include "platform/private_profile.h"
#include "platform/program_folder.h"
#include "platform/registry.h"

namespace farrow_convert {
namespace {

MarkerFieldLookup Failure(std::string error, bool unknownModel = false) {
  return {std::nullopt, std::move(error), unknownModel, {}};
}

// Reports failure through `error`, which the caller must pass in empty and test afterwards. An ini
// file that cannot be loaded and one without the key end in the same message.
std::filesystem::path SetupDataFolder(const platform::EnvironmentLookup& environment, std::string& error) {
  const std::filesystem::path toolsInfo = platform::ToolsInfoPath(environment);
  const std::optional<platform::IniDocument> tools = platform::IniDocument::Load(toolsInfo);
  const std::string key = tools ? platform::ProfileString(*tools, "General", "RegistryKelv", "") : "";
  if (key.empty()) {
    error = fmt::format(
        "no setup software in the environment: {} names no RegistryKelv "
        "(set MARKSUITE_HOME, or give --work-size, --area-pixel and --spot-size)",
        toolsInfo.string());
    return {};
  }
  const platform::RegistryFile registry =
      platform::RegistryFile::Load(platform::RegistryFilePath(environment));
  const std::string folder = registry.ReadExpandedString(key, "AppDataPath", environment);
  if (folder.empty()) error = fmt::format("the registry key {} has no AppDataPath", key);
  return folder;
}

std::vector<std::string> NamedModels(const setup_software::ModelList& list) {
  std::vector<std::string> names;
  for (const std::optional<std::string>& name : list.modelNames) {
    // Entries of the list without a name, or with an empty one, are left out, so models.front() is
    // the first usable name.
    if (name && !name->empty()) names.push_back(*name);
  }
  return names;
}

}  // namespace

MarkerFieldLookup ReadMarkerField(const platform::EnvironmentLookup& environment,
                                  const std::optional<std::string>& model) {
  std::string error;
  const std::filesystem::path dataFolder = SetupDataFolder(environment, error);
  if (!error.empty()) return Failure(error);
  const std::filesystem::path listPath = setup_software::ModelListPath(dataFolder);
  const std::optional<setup_software::ModelList> list = setup_software::ReadModelList(listPath);
  if (!list) return Failure(fmt::format("cannot read the model list {}", listPath.string()));
  const std::vector<std::string> models = NamedModels(*list);
  if (models.empty()) return Failure(fmt::format("the model list {} names no model", listPath.string()));

  const auto listed = [&](const std::string& name) {
    return std::find(models.begin(), models.end(), name) != models.end();
  };
  std::string chosen;
  if (model) {
    // A model asked for by name is never replaced by another; the flag lets the caller tell a
    // wrong name from a broken environment.
    if (!listed(*model))
      return Failure(fmt::format("the model {} is not in {}", *model, listPath.string()), true);
    chosen = *model;
  } else {
    // With the models A and B listed, a selection of B gives B, while a selection of C, or none,
    // gives A.
    chosen = list->selectModel && listed(*list->selectModel) ? *list->selectModel : models.front();
  }

  const std::filesystem::path dataPath = setup_software::ModelDataPath(dataFolder, chosen);
  const std::optional<setup_software::ModelGeometry> geometry = setup_software::ReadModelGeometry(dataPath);
  if (!geometry) return Failure(fmt::format("cannot read the settings of {}: {}", chosen, dataPath.string()));
  const MarkerField field{chosen, geometry->workSize, geometry->workPixel, geometry->spotSize};
  // Size and counts must both be positive to describe a field. The spot size is not tested here.
  if (field.workSize <= 0 || field.areaPixel <= 0) {
    return Failure(fmt::format("the settings of {} ({}) give no marking field", chosen, dataPath.string()));
  }
  std::string defaultsTaken;
  if (!geometry->defaulted.empty()) {
    defaultsTaken = fmt::format("{} lacks values, defaults taken: {}", dataPath.string(),
                                setup_software::DefaultedValuesText(*geometry));
  }
  return {field, {}, false, defaultsTaken};
}

}  // namespace farrow_convert
