#pragma once
// What drawing objects read from the document they belong to: the machine
// model's values (defaults of new objects, curve resolution), the side of the
// editing area that the area check holds marking points to, and the bold
// generator the program assembled.
#include <cstdint>
#include <memory>

#include "editor/model/machine_info.h"

namespace quillet {

class BoldGenerator;
class TrueTypeServices;

struct ModelSettings {
  MachineInfo machine;
  int32_t editSize = 2000000;  // µm; [General] EditSize
  uint8_t markerLanguage = 0;  // the font set new text uses: 0 Japanese, 1 Western, 2 Chinese
  // Turns the source strokes of bold objects into their marking strokes;
  // none: the strokes pass unchanged.
  std::shared_ptr<BoldGenerator> boldGenerator;
  // Glyphs, hatching and clean-up of TrueType text; none: such text has no
  // glyphs.
  std::shared_ptr<TrueTypeServices> trueType;

  // Marking points must lie within ±HalfEditSize() (inclusive).
  int32_t HalfEditSize() const { return editSize / 2; }
};

}  // namespace quillet
