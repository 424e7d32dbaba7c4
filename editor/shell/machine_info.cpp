/*
 * Builds the list of machine models from the setup data folder and holds the drawing-area values
 * of the chosen one. LoadModels fills the list and selects its first entry; SelectModel finds a
 * model by name and passes its sizes to TakeAreaValues, which derives the halves and limits.
 * SetGlyphValues puts a fixed 1024-unit area in place of a model's.
 */
#include "editor/shell/machine_info.h"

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

bool MachineInfo::LoadModels(const std::filesystem::path& setupDataFolder) {
  models.clear();
  const auto list = setup_software::ReadModelList(setup_software::ModelListPath(setupDataFolder));
  if (list) {
    for (const auto& listedName : list->modelNames) {
      // A list entry without a name is looked up as "ERR" and, like the others, dropped when no
      // model data can be read for it.
      const std::string name = listedName.value_or(kMissingModelName);
      const auto data = setup_software::ReadModelData(setup_software::ModelDataPath(setupDataFolder, name));
      if (!data) continue;  // a model without its data file is not offered
      models.push_back(MachineModel{platform::Utf8ToUtf16(name), data->headType,
                                    data->workSize.value_or(kDefaultWorkSize),
                                    data->workPixel.value_or(kDefaultWorkPixel),
                                    data->spotSize.value_or(kDefaultSpotSize)});
    }
  }
  if (models.empty()) return false;
  SelectModel(models.front().name);
  return true;
}

bool MachineInfo::SelectModel(const std::u16string& name) {
  for (std::size_t i = 0; i < models.size(); ++i) {
    if (models[i].name != name) continue;
    currentIndex = static_cast<int32_t>(i);
    TakeAreaValues(models[i].workSize, models[i].workPixels, models[i].spotSize);
    return true;
  }
  return false;
}

std::u16string MachineInfo::CurrentModelName() const {
  if (currentIndex < 0 || static_cast<std::size_t>(currentIndex) >= models.size()) return {};
  return models[static_cast<std::size_t>(currentIndex)].name;
}

// An area of 110000 gives limits -55000..55000; an odd one loses its half unit, so 5 gives -2..2.
void MachineInfo::TakeAreaValues(int32_t area, int32_t pixels, int32_t spot) {
  areaSize = area;
  halfArea = area / 2;
  workPixels = pixels;
  halfWorkPixels = pixels / 2;
  spotSize = spot;
  minimum = -(area / 2);
  maximum = area / 2;
}

void MachineInfo::SetGlyphValues() {
  TakeAreaValues(1024, 1024, 4);
  // Must follow TakeAreaValues, which has just set the limits to -512..512.
  minimum = 0;
  maximum = 1023;
  boldLineCount = 2;
  boldInterval = 5;
  hatchMargin = 0;
  hatchInterval = 1;
  gridDecimalsFlag = 0;
  lengthDecimals = 0;
  metricUnits = 0;
}

}  // namespace quillet
