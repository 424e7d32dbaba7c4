#include "editor/settings/machine_models.h"

#include "editor/transfer/setup_software_files.h"
#include "platform/code_page.h"

namespace quillet {
namespace {

// The editor's defaults for a model data file that lacks a value.
constexpr int32_t kDefaultWorkSize = 110000;
constexpr int32_t kDefaultWorkPixel = 55000;
constexpr int32_t kDefaultSpotSize = 180;
constexpr char kMissingModelName[] = "ERR";

}  // namespace

bool LoadMachineModels(MachineInfo& machine, const std::filesystem::path& setupDataFolder) {
  std::vector<MachineModel>& models = machine.models;
  models.clear();
  const auto list = setup_software::ReadModelList(setup_software::ModelListPath(setupDataFolder));
  if (list) {
    for (const auto& listedName : list->modelNames) {
      const std::string name = listedName.value_or(kMissingModelName);
      const auto data = setup_software::ReadModelData(setup_software::ModelDataPath(setupDataFolder, name));
      if (!data) continue;  // a model without its data file is not offered
      models.push_back(MachineModel{
          platform::Utf8ToUtf16(name), data->headType, data->workSize.value_or(kDefaultWorkSize),
          data->workPixel.value_or(kDefaultWorkPixel), data->spotSize.value_or(kDefaultSpotSize)});
    }
  }
  if (models.empty()) return false;
  machine.SelectModel(models.front().name);
  return true;
}

}  // namespace quillet
