#pragma once
// The bold settings as the generator uses them. A ParamBold can come from a
// damaged file with any int16 in its fields; each value is held to the range
// the settings allow, so that no period, width or count can make the
// construction degenerate (a zero period would never advance).
#include <cstdint>

#include "editor/model/params.h"

namespace quillet::bold {

enum class BoldMethod : uint8_t { Parallel = 0, Spiral = 1 };

// Optimisation modes of parallel bold (high nibble of the flags byte).
enum class BoldOptimisation : uint8_t {
  None = 0,         // the source is only rid of lone curve points
  SourceOrder = 1,  // the source strokes are cleaned and reordered
  Full = 2,         // the copies are cleaned and reordered as well
};

struct BoldSettings {
  bool on = false;
  bool knownMethod = true;  // false for a method byte other than 0 or 1
  BoldMethod method = BoldMethod::Parallel;
  bool junctionAtProperty1 = false;  // flags bit 2
  BoldOptimisation optimisation = BoldOptimisation::None;
  int32_t lineCount = 1;   // 1..20
  int32_t interval = 200;  // µm, 10..2000
  bool spiralAdjust = false;
  int32_t spiralWidth = 600;   // µm, 10..4000
  int32_t spiralPeriod = 450;  // µm, 10..2000

  // Offsets of the parallel copies: -h + k·interval, h = (n-1)·interval / 2
  // in integer division.
  int32_t FirstOffset() const { return -((lineCount - 1) * interval / 2); }
  int32_t Offset(int32_t copy) const { return FirstOffset() + copy * interval; }
  int32_t LastOffset() const { return Offset(lineCount - 1); }
};

// Any non-zero state counts as on; optimisation modes above 2 count as none.
BoldSettings BoldSettingsOf(const ParamBold& param);

}  // namespace quillet::bold
