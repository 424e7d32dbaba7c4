#pragma once
// The picture converter of BMP and JPEG files. A picture becomes strokes in
// one of four modes (ImageMode, from TMcParam.imageMode):
//  0  scan lines: every run of dark pixels along a row (or a column) of a
//     working picture at the scan-line pitch is one stroke;
//  1  outline tracing: the borders of the dark regions become closed
//     strokes, optionally simplified;
//  2  scan lines over an ordered dither of the picture at the pitch;
//  3  scan lines over an error-diffusion dither of the picture at the pitch.
// Any other mode converts nothing.
// A pixel is 25.4 / imageDpi millimetres; the points go to the current
// point list in millimetres, Y up, and the driver fits and places them.
#include <cstddef>

#include "convlib/strokes/converter.h"

namespace farrow {

class TImgCnv : public TConverter {
 public:
  // Traced contours may hold this many points before simplification
  // (without simplification the point list's own limit applies): bounds
  // the memory and time that a hostile picture can take.
  static constexpr std::size_t kMaxTracedPoints = std::size_t{16} * FARROW3_MAX_POINTS;

  // Raises FARROW3_STATUS_UNREADABLE when the picture cannot be loaded,
  // FARROW3_STATUS_OUT_OF_RANGE when it or the working picture is too
  // large, FARROW3_STATUS_NOTHING when no pixel is marked (scan modes) or
  // the resolution is not positive, FARROW3_STATUS_TOO_MANY_POINTS past
  // the point limit.
  void Convert(TMcResult& result) override;
};

}  // namespace farrow
