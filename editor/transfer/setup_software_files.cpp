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
  list.modelCount =
      std::clamp(platform::ProfileInt(*document, "SupportModel", "ModelCnt", 0), 0, kMaxModelCount);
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
  const std::string section = "HeadType" + std::to_string(data.headType);
  data.workSize = platform::ProfileIntIfPresent(*document, section, "WorkSize");
  data.workPixel = platform::ProfileIntIfPresent(*document, section, "WorkPixel");
  data.spotSize = platform::ProfileIntIfPresent(*document, section, "SpotSize");
  return data;
}

CommonSettings ReadCommonSettings(const std::filesystem::path& file) {
  CommonSettings settings;
  const std::optional<IniDocument> document = IniDocument::Load(file);
  if (!document) return settings;
  const int displayInch = platform::ProfileInt(*document, "User", "DisplayInch", 170);
  settings.displayInch = displayInch == 0 ? 170 : displayInch;
  settings.font = platform::ProfileString(*document, "System", "FONT", "");
  return settings;
}

}  // namespace setup_software
