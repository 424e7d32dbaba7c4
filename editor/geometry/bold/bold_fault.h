#pragma once
// The faults of the bold generator and how they leave it: a step returns no
// fault when it succeeded, or the fault that ends the generation; the
// generator hands that fault to its reporter, which the program supplies.
#include <cstdint>
#include <optional>

#include "editor/model/vec_point.h"

namespace quillet {

enum class BoldFaultCode : uint8_t {
  Ok = 0,
  DuplicateLine = 10,  // two segments join the same two points (spiral)
  TooManyPoints = 12,  // the input or the result does not fit the buffer
  ZeroLength = 13,     // a segment of length 0 where a direction is needed
  OutOfArea = 14,      // a bold point lies outside the editing area
  AcuteAngle = 15,     // an offset corner cannot be formed
};

struct BoldFaultPosition {
  int32_t x = 0;
  int32_t y = 0;

  friend bool operator==(const BoldFaultPosition&, const BoldFaultPosition&) = default;
};

struct BoldFault {
  BoldFaultCode code = BoldFaultCode::Ok;
  // Where the geometry fails; none for TooManyPoints and OutOfArea.
  std::optional<BoldFaultPosition> position;
};

// Where a fault goes: the editor shows a marker at its position and its
// message; the generator only hands it over.
class BoldFaultReporter {
 public:
  virtual ~BoldFaultReporter() = default;
  virtual void Report(const BoldFault& fault) = 0;
};

namespace bold {

using TErrCode = BoldFaultCode;
using Fault = BoldFault;
using StepFault = std::optional<Fault>;

inline Fault FaultAt(TErrCode code, const VecPoint& point) {
  return {code, BoldFaultPosition{point.x, point.y}};
}

inline Fault FaultWithoutPosition(TErrCode code) { return {code, std::nullopt}; }

}  // namespace bold
}  // namespace quillet
