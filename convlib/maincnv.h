#pragma once
// The conversion driver: one TMainCnv per call of MultiConvertExt. It
// resolves the source, runs the converter of the file type, fits the points
// into the marking field and post-processes them into the caller's result.
//
// While a conversion runs, the driver and its point list are the current
// ones: converters reach them through CurrentMainCnv() and CurrentVectMg().
// This module-global state is why the library is not reentrant.
#include <cstdint>
#include <filesystem>

#include "convlib/farrow3.h"
#include "convlib/file_utils_w.h"
#include "convlib/vect_mg.h"

namespace farrow {

class TMainCnv {
 public:
  // `extended`: the caller asked for 32-bit points as well.
  TMainCnv(const TMcParam& param, bool extended);

  const TMcParam& Param() const { return param_; }
  const std::filesystem::path& SourcePath() const { return sourcePath_; }
  FileType Type() const { return type_; }
  bool Extended() const { return extended_; }

  // The status word: 0, or the first warning stored.
  int32_t Status() const { return status_; }
  void StoreWarning(int32_t status);

  // Makes this driver and a fresh point list current and converts into
  // `result` (and `extPoints`, FARROW3_MAX_POINTS entries, when extended).
  // Returns the status word; a failure raises its status (TConvError) with
  // the result filled as far as the conversion came.
  int32_t Run(TMcResult& result, TMcExtVect* extPoints, int32_t* extCount);

 private:
  void CheckSizeRequest() const;
  void ConvertSource(TMcResult& result);
  bool OrderingRuns() const;
  bool Joining() const;
  std::size_t PostProcess(std::size_t count) const;
  void CheckField(std::size_t count);

  const TMcParam& param_;
  bool extended_;
  std::filesystem::path sourcePath_;
  FileType type_;
  int32_t status_ = 0;
};

// The driver and point list of the running conversion. Only valid while a
// conversion runs (inside a converter).
TMainCnv& CurrentMainCnv();
TVectMg& CurrentVectMg();

// The library's output array, FARROW3_MAX_POINTS entries, which
// TMcResult.points refers to; overwritten by every conversion.
TMcVect* OutputPoints();

}  // namespace farrow
