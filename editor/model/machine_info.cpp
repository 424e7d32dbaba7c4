/*
 * Switches the record of machine values between marker models and the glyph preview. Both ways go
 * through TakeAreaValues, which keeps the halves and limits in step with the area and pixel sizes.
 */
#include "editor/model/machine_info.h"

#include <algorithm>

namespace quillet {

bool MachineInfo::SelectModel(const std::u16string& name) {
  for (std::size_t i = 0; i < models.size(); ++i) {
    // Of several models with the same name, the first wins.
    if (models[i].name != name) continue;
    currentIndex = static_cast<int32_t>(i);
    TakeAreaValues(models[i].workSize, models[i].workPixels, models[i].spotSize);
    return true;
  }
  return false;
}

bool MachineInfo::HasModel(std::u16string_view name) const {
  return std::any_of(models.begin(), models.end(),
                     [name](const MachineModel& model) { return model.name == name; });
}

std::u16string MachineInfo::CurrentModelName() const {
  // The index is a public field and may point outside the list, which counts as no model.
  if (currentIndex < 0 || static_cast<std::size_t>(currentIndex) >= models.size()) return {};
  return models[static_cast<std::size_t>(currentIndex)].name;
}

void MachineInfo::TakeAreaValues(int32_t area, int32_t pixels, int32_t spot) {
  areaSize = area;
  halfArea = area / 2;
  workPixels = pixels;
  halfWorkPixels = pixels / 2;
  spotSize = spot;
  // Halving before negating keeps the limits symmetric: an area of 101 gives -50 and 50.
  minimum = -(area / 2);
  maximum = area / 2;
}

void MachineInfo::SetGlyphValues() {
  TakeAreaValues(1024, 1024, 4);
  // Glyph coordinates start at 0, so these replace the centred limits just set and must follow
  // that call.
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
