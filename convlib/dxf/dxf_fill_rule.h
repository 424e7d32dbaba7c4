#pragma once
// Fill lines of areas as the caller asks for them.
#include <cstdint>

namespace farrow {

enum class TFillAxis : uint8_t {
  Horizontal,  // lines along X, stepped along Y
  Vertical,    // lines along Y, stepped along X
};

struct TFillRule {
  double pitch = 0;  // mm on the output
  TFillAxis axis = TFillAxis::Horizontal;
};

}  // namespace farrow
