#pragma once
// Plot files (.pgl, .hgl, .plt) as input: the whole file is read and its pen
// moves interpreted (THpgl) into strokes of points in millimetres.
#include <cstddef>

#include "convlib/strokes/converter.h"

namespace farrow {

class THpglCnv : public TConverter {
 public:
  // Larger files are taken as unreadable: the program is held in memory.
  static constexpr std::size_t kMaxFileBytes = std::size_t{512} * 1024 * 1024;

  // Raises FARROW3_STATUS_UNREADABLE when the file cannot be read
  // completely, FARROW3_STATUS_HPGL_ERROR for a bad number or a user window
  // without extent, FARROW3_STATUS_TOO_MANY_POINTS past the limit.
  void Convert(TMcResult& result) override;
};

}  // namespace farrow
