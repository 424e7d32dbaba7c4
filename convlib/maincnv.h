#pragma once
// The conversion driver: one TMainCnv per call of MultiConvertExt. It
// makes its conversion current (see TConversion), runs the converter of the
// file type, fits the points into the marking field and post-processes them
// into the caller's result.
#include <cstddef>
#include <cstdint>

#include "convlib/farrow3.h"
#include "convlib/strokes/conversion.h"

namespace farrow {

class TMainCnv {
 public:
  // `extended`: the caller asked for 32-bit points as well.
  TMainCnv(TConvOptions options, bool extended);

  // Makes the conversion current and converts into `result` (and
  // `extPoints`, FARROW3_MAX_POINTS entries, when extended). Returns the
  // status word; a failure raises its status (TConvError) with the result
  // filled as far as the conversion came.
  int32_t Run(TMcResult& result, TMcExtVect* extPoints, int32_t* extCount);

 private:
  void CheckSizeRequest() const;
  void ConvertSource(TMcResult& result);
  bool OrderingRuns() const;
  bool Joining() const;
  std::size_t PostProcess(std::size_t count) const;
  void CheckField(std::size_t count);
  const TConvOptions& Options() const { return conversion_.Options(); }

  TConversion conversion_;
};

// The library's output array, FARROW3_MAX_POINTS entries, which
// TMcResult.points refers to; overwritten by every conversion.
TMcVect* OutputPoints();

}  // namespace farrow
