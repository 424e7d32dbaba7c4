#pragma once
// A bound on the work one drawing may take. Drawings can describe far more
// than a conversion can hold (block arrays of billions of copies, splines
// of huge order); the work is counted where it could grow without bound,
// and a drawing that needs more than the budget fails like one with too
// many points.
#include <cstdint>

#include "convlib/farrow3.h"
#include "convlib/strokes/conv_status.h"

namespace farrow {

class TWorkBudget {
 public:
  explicit TWorkBudget(uint64_t units) : remaining_(units) {}

  // Raises FARROW3_STATUS_TOO_MANY_POINTS when `units` exceed what is left.
  void Spend(uint64_t units) {
    if (units > remaining_) RaiseStatus(FARROW3_STATUS_TOO_MANY_POINTS);
    remaining_ -= units;
  }

 private:
  uint64_t remaining_;
};

}  // namespace farrow
