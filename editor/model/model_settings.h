#pragma once
// What drawing objects read from the editor's settings: the machine model's
// values (defaults of new objects, curve resolution) and the side of the
// editing area that the area check holds marking points to.
#include <cstdint>

#include "editor/shell/machine_info.h"

namespace quillet {

struct ModelSettings {
  MachineInfo machine;
  int32_t editSize = 2000000;  // µm; [General] EditSize
  uint8_t markerLanguage = 0;  // the font set new text uses: 0 Japanese, 1 Western, 2 Chinese

  // Marking points must lie within ±HalfEditSize() (inclusive).
  int32_t HalfEditSize() const { return editSize / 2; }
};

}  // namespace quillet
