#pragma once
// BoldMaker turns the source strokes of an object whose bold state is on
// into its marking strokes: n parallel copies of every stroke (method 0) or
// one looping spiral stroke per stroke (method 1).
//
// The work runs in point buffers of kPointBufferCapacity entries, so no
// setting or input can make it produce more points than that: what does not
// fit ends with TooManyPoints instead. Geometry that cannot be made bold
// ends with the fault's code and, where there is one, its position.
#include <cstdint>
#include <optional>

#include "editor/geometry/bold/bold_fault.h"
#include "editor/model/bold_generator.h"
#include "editor/model/model_settings.h"
#include "editor/model/params.h"
#include "editor/model/vec_point.h"

namespace quillet {

class BoldMaker {
 public:
  using TErrCode = BoldFaultCode;
  using FaultPosition = BoldFaultPosition;
  using Fault = BoldFault;

  struct Result {
    StrokeList strokes;  // the bold strokes; empty after a fault
    Fault fault;

    bool ok() const { return fault.code == TErrCode::Ok; }
  };

  // `settings` gives the editing area (the area check) and the corner the
  // optimisation modes start from; it must outlive the maker.
  explicit BoldMaker(const ModelSettings& settings) : settings_(settings) {}

  // The bold strokes of `source`. `figure`, the exact circle or arc behind a
  // polygon, lets the spiral follow the true curve. With the state off, or
  // with nothing to multiply (one parallel line, an unknown method), the
  // source comes back unchanged.
  Result make(const StrokeList& source, const ParamBold& bold, const std::optional<ExactArc>& figure) const;

 private:
  const ModelSettings& settings_;
};

}  // namespace quillet
