#pragma once
// The marker vector file as input: a 64-byte header and n point records of
// five bytes (int16 x, int16 y, attribute), n being the int32 at offset 32.
// The byte at offset 36 tells the grid: non-zero, counts of the caller's
// field (`areaPixel` counts across `workSize`); zero, counts of a field of
// 10922 counts across `workSize`.
#include "convlib/strokes/converter.h"
#include "formats/vec/vec_file.h"

namespace farrow {

class TVecCnv : public TConverter {
 public:
  static constexpr int kHeaderSize = static_cast<int>(formats::vec::kHeaderSize);
  static constexpr int kRecordSize = static_cast<int>(formats::vec::kRecordSize);
  static constexpr int kFixedGridCounts = formats::vec::kFixedGridCounts;

  // Raises FARROW3_STATUS_UNREADABLE when the file cannot be read, its
  // count is negative or its size is not 64 + 5n (the format's one rule),
  // FARROW3_STATUS_TOO_MANY_POINTS for a count past the limit. The flag
  // byte keeps its position and attribute bits.
  void Convert(TMcResult& result) override;
};

}  // namespace farrow
