/*
 * Rebuilds the machine's model list from the setup software's files: the list file gives the
 * names, each name leads to a data file, and the geometry read there becomes one model.
 */
#include "editor/settings/machine_models.h"

#include "editor/transfer/setup_software_files.h"
#include "platform/code_page.h"

namespace quillet {
namespace {

// Takes the place of a list entry without a name; it then needs a data file like any other name.
constexpr char kMissingModelName[] = "ERR";

}  // namespace

bool LoadMachineModels(MachineInfo& machine, const std::filesystem::path& setupDataFolder,
                       std::vector<ModelDefaults>* defaulted) {
  std::vector<MachineModel>& models = machine.models;
  // Cleared before reading, so a failed load leaves no models of an earlier one.
  models.clear();
  const auto list = setup_software::ReadModelList(setup_software::ModelListPath(setupDataFolder));
  if (list) {
    for (const auto& listedName : list->modelNames) {
      const std::string name = listedName.value_or(kMissingModelName);
      const std::filesystem::path file = setup_software::ModelDataPath(setupDataFolder, name);
      const auto geometry = setup_software::ReadModelGeometry(file);
      if (!geometry) continue;  // a model without its data file is not offered
      models.push_back(MachineModel{platform::Utf8ToUtf16(name), geometry->headType, geometry->workSize,
                                    geometry->workPixel, geometry->spotSize});
      if (defaulted != nullptr && !geometry->defaulted.empty())
        defaulted->push_back({file, setup_software::DefaultedValuesText(*geometry)});
    }
  }
  // Must precede the selection, since front() on an empty vector is undefined.
  if (models.empty()) return false;
  machine.SelectModel(models.front().name);
  return true;
}

}  // namespace quillet
