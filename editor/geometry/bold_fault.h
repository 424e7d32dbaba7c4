#pragma once
// How the steps of the bold generator report: a step returns no fault when
// it succeeded, or the fault that ends the generation.
#include <optional>

#include "editor/geometry/bold_maker.h"

namespace quillet::bold {

using TErrCode = BoldMaker::TErrCode;
using Fault = BoldMaker::Fault;
using StepFault = std::optional<Fault>;

inline Fault FaultAt(TErrCode code, const VecPoint& point) {
  return {code, BoldMaker::FaultPosition{point.x, point.y}};
}

inline Fault FaultWithoutPosition(TErrCode code) { return {code, std::nullopt}; }

}  // namespace quillet::bold
