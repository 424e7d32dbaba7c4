/*
 * Turns the setup software's INI files into plain structs. The path functions build each file's
 * place under one data folder; a Read function then loads its file afresh on each call, so nothing
 * is cached in between. ReadModelData keeps absent numbers as nullopt, ReadModelGeometry puts
 * defaults in their place and records which ones, and DefaultedValuesText turns that record into
 * text for a warning.
 */
#include "editor/transfer/setup_software_files.h"

#include <algorithm>

#include "platform/ini_document.h"
#include "platform/private_profile.h"

namespace setup_software {

using platform::IniDocument;

std::filesystem::path ModelListPath(const std::filesystem::path& dataFolder) {
  return dataFolder / kModelListFileName;
}

std::filesystem::path ModelFolder(const std::filesystem::path& dataFolder, const std::string& model) {
  return dataFolder / model;
}

std::filesystem::path ModelDataPath(const std::filesystem::path& dataFolder, const std::string& model) {
  return ModelFolder(dataFolder, model) / kModelDataFileName;
}

std::filesystem::path CommonSettingsPath(const std::filesystem::path& dataFolder) {
  return dataFolder / kCommonFileName;
}

std::optional<ModelList> ReadModelList(const std::filesystem::path& file) {
  const std::optional<IniDocument> document = IniDocument::Load(file);
  if (!document) return std::nullopt;
  ModelList list;
  // Clamped before the loop uses it: 5000 in the file becomes 1000 and -3 becomes 0.
  list.modelCount =
      std::clamp(platform::ProfileInt(*document, "SupportModel", "ModelCnt", 0), 0, kMaxModelCount);
  // Keys count from 1 but the vector from 0, so Model1 lands in modelNames[0]. A missing key still
  // pushes its nullopt, which keeps the later names at their own positions.
  for (int n = 1; n <= list.modelCount; ++n) {
    list.modelNames.push_back(document->Get("SupportModel", "Model" + std::to_string(n)));
  }
  list.selectModel = document->Get("SupportModel", "SelectModel");
  list.cad = platform::ProfileString(*document, "System", "CAD", "");
  return list;
}

std::optional<ModelData> ReadModelData(const std::filesystem::path& file) {
  const std::optional<IniDocument> document = IniDocument::Load(file);
  if (!document) return std::nullopt;
  ModelData data;
  data.headType = platform::ProfileInt(*document, "System", "HeadType", 0);
  // HeadType has to be read first because it names the section of the other three values: 3
  // selects [HeadType3].
  const std::string section = "HeadType" + std::to_string(data.headType);
  data.workSize = platform::ProfileIntIfPresent(*document, section, "WorkSize");
  data.workPixel = platform::ProfileIntIfPresent(*document, section, "WorkPixel");
  data.spotSize = platform::ProfileIntIfPresent(*document, section, "SpotSize");
  return data;
}

namespace {

// A present value comes back as it is, 0 included; only nullopt takes the fallback. The list
// therefore follows the order of the calls in ReadModelGeometry.
int ValueOrDefault(const std::optional<int>& value, const char* name, int fallback,
                   std::vector<std::string>& defaulted) {
  if (value) return *value;
  defaulted.push_back(std::string(name) + "=" + std::to_string(fallback));
  return fallback;
}

}  // namespace

std::optional<ModelGeometry> ReadModelGeometry(const std::filesystem::path& file) {
  const std::optional<ModelData> data = ReadModelData(file);
  if (!data) return std::nullopt;
  ModelGeometry geometry;
  geometry.headType = data->headType;
  geometry.workSize = ValueOrDefault(data->workSize, "WorkSize", kDefaultWorkSize, geometry.defaulted);
  geometry.workPixel = ValueOrDefault(data->workPixel, "WorkPixel", kDefaultWorkPixel, geometry.defaulted);
  geometry.spotSize = ValueOrDefault(data->spotSize, "SpotSize", kDefaultSpotSize, geometry.defaulted);
  return geometry;
}

std::string DefaultedValuesText(const ModelGeometry& geometry) {
  if (geometry.defaulted.empty()) return {};
  std::string text = "[HeadType" + std::to_string(geometry.headType) + "] ";
  for (std::size_t i = 0; i < geometry.defaulted.size(); ++i) {
    if (i > 0) text += ", ";
    text += geometry.defaulted[i];
  }
  return text;
}

CommonSettings ReadCommonSettings(const std::filesystem::path& file) {
  CommonSettings settings;
  const std::optional<IniDocument> document = IniDocument::Load(file);
  if (!document) return settings;
  const int displayInch = platform::ProfileInt(*document, "User", "DisplayInch", 170);
  // The default in the call above covers a missing key; this line covers a written 0. A value of
  // 190 stays 190.
  settings.displayInch = displayInch == 0 ? 170 : displayInch;
  settings.font = platform::ProfileString(*document, "System", "FONT", "");
  return settings;
}

}  // namespace setup_software
