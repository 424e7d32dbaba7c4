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

#include "editor/model/bold_generator.h"
#include "editor/model/model_settings.h"
#include "editor/model/params.h"
#include "editor/model/vec_point.h"

namespace quillet {

class BoldMaker {
 public:
  enum class TErrCode : uint8_t {
    Ok = 0,
    DuplicateLine = 10,  // two segments join the same two points (spiral)
    TooManyPoints = 12,  // the input or the result does not fit the buffer
    ZeroLength = 13,     // a segment of length 0 where a direction is needed
    OutOfArea = 14,      // a bold point lies outside the editing area
    AcuteAngle = 15,     // an offset corner cannot be formed
  };

  struct FaultPosition {
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const FaultPosition&, const FaultPosition&) = default;
  };

  struct Fault {
    TErrCode code = TErrCode::Ok;
    // Where the geometry fails; none for TooManyPoints and OutOfArea.
    std::optional<FaultPosition> position;
  };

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
