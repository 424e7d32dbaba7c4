#pragma once
// Fill lines of areas as the caller asks for them.
#include "convlib/strokes/conv_options.h"

namespace farrow {

struct TFillRule {
  double pitch = 0;  // mm on the output
  TFillAxis axis = TFillAxis::Horizontal;
};

}  // namespace farrow
