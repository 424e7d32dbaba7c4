#pragma once
// Fitting the drawing into the marking field: its extents, the scale the
// size request gives, the reference point, rotation, offset and the
// conversion to counts of the field.
#include <vector>

#include "convlib/farrow3.h"
#include "convlib/strokes/conv_options.h"
#include "convlib/strokes/vect_mg.h"

namespace farrow {

class TPlacement {
 public:
  // Measures `points` (not empty) and sets result.sizeX / sizeY. Raises
  // FARROW3_STATUS_NOTHING for zero extents or a zero output size and
  // FARROW3_STATUS_OUT_OF_RANGE for an output size beyond 32 bits.
  TPlacement(const std::vector<TVect>& points, const TConvOptions& options, TMcResult& result);

  struct TCounts {
    double x;
    double y;
  };

  // The point in counts of the field, each rounded to three decimals (ties
  // to even) and then away from zero. May lie outside every integer range,
  // or be NaN for degenerate parameters: the caller range-checks.
  TCounts Counts(const TVect& point) const;

 private:
  double ToCount(double millimetres) const;

  double originX_ = 0, originY_ = 0;
  double scaleX_ = 1, scaleY_ = 1;
  double cos_ = 1, sin_ = 0;
  double offsetX_ = 0, offsetY_ = 0;
  double countsPerMillimetre_ = 1;
};

}  // namespace farrow
