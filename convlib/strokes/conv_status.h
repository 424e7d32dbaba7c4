#pragma once
// A conversion that cannot go on raises its status code; the code unwinds to
// the exported function, which returns it. Warnings are stored instead (see
// TConversion::StoreWarning) and never raised.
#include <cstdint>

namespace farrow {

struct TConvError {
  int32_t status;
  uint8_t detail = 0;  // FARROW3_DETAIL_*, for a status of more than one cause
};

[[noreturn]] inline void RaiseStatus(int32_t status, uint8_t detail = 0) { throw TConvError{status, detail}; }

}  // namespace farrow
