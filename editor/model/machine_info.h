#pragma once
// The marker models the editor can work for, the current model's marking-area
// values and the defaults that new objects and dialogs take: a plain record,
// filled from the setup software's files by editor/settings/machine_models.h.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct MachineModel {
  std::u16string name;
  int32_t headType = 0;
  int32_t workSize = 0;    // side of the square marking area, micrometres
  int32_t workPixels = 0;  // range of the device's file coordinates across the area
  int32_t spotSize = 0;    // micrometres
};

struct MachineInfo {
  std::vector<MachineModel> models;
  int32_t currentIndex = 0;
  int32_t areaSize = 0;  // micrometres
  int32_t halfArea = 0;
  int32_t workPixels = 0;
  int32_t halfWorkPixels = 0;
  int32_t spotSize = 0;
  int32_t minimum = 0;        // -areaSize / 2
  int32_t maximum = 0;        // +areaSize / 2
  int32_t rectangleTilt = 0;  // thousandths of a degree
  int32_t ellipseTilt = 0;
  int32_t textHeight = 5000;
  int32_t textWidth = 5000;  // also the default space width
  int32_t textX = 0;
  int32_t textY = 0;
  int32_t textSpacing = 5000;
  int32_t textTilt = 0;
  int32_t textRadius = 10000;
  int32_t textStartAngle = 180000;
  int32_t textIntervalAngle = 30000;
  std::u16string trueTypeFace;
  int16_t boldLineCount = 1;
  int16_t boldInterval = 200;
  int16_t hatchMargin = 0;
  int16_t hatchReserved = 0;
  int16_t hatchInterval = 500;
  int16_t gridDecimalsFlag = 1;  // grid width shown with one decimal when non-zero
  int16_t lengthDecimals = 3;
  uint8_t metricUnits = 1;  // 1: "[mm]" and "[dpi]" labels; 0: "[pt]" and none

  // Makes the model of that exact name current; an unknown name changes
  // nothing and gives false.
  bool SelectModel(const std::u16string& name);
  bool HasModel(std::u16string_view name) const;
  std::u16string CurrentModelName() const;

  // The values of the font-file preview: a 1024-unit glyph square.
  void SetGlyphValues();

 private:
  void TakeAreaValues(int32_t area, int32_t pixels, int32_t spot);
};

}  // namespace quillet
