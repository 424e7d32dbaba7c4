#pragma once
// One converter per input kind. The driver makes the converter of the
// file's type and runs it once; the converter reads the parameters and the
// resolved path through the current TConversion, appends its points to the
// current TVectMg, may store a warning and raises a status to fail.
#include "convlib/farrow3.h"

namespace farrow {

class TConverter {
 public:
  virtual ~TConverter() = default;
  virtual void Convert(TMcResult& result) = 0;
};

}  // namespace farrow
