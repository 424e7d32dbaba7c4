#pragma once
// One converter per input kind. The driver makes the converter of the
// file's type and runs it once; the converter reads the parameters and the
// resolved path through the current TMainCnv, appends its points to the
// current TVectMg, may store a warning and raises a status to fail.
#include <memory>

#include "convlib/farrow3.h"
#include "convlib/file_utils_w.h"

namespace farrow {

class TConverter {
 public:
  virtual ~TConverter() = default;
  virtual void Convert(TMcResult& result) = 0;
};

// The converter of a file type, or null when the library has none for it
// (the driver then raises FARROW3_STATUS_UNSUPPORTED_TYPE).
std::unique_ptr<TConverter> MakeConverter(FileType type);

}  // namespace farrow
