#pragma once
// DXF drawings as input: the ASCII file read into memory, its sections
// parsed, and its entities drawn in three passes into strokes of points in
// drawing units (taken as millimetres). Binary DXF is not read.
#include <cstddef>

#include "convlib/strokes/converter.h"

namespace farrow {

class TDxfCnv : public TConverter {
 public:
  // Larger files are taken as unreadable: the drawing is held in memory.
  static constexpr std::size_t kMaxFileBytes = std::size_t{512} * 1024 * 1024;

  // Raises FARROW3_STATUS_UNREADABLE when the file cannot be read,
  // FARROW3_STATUS_DXF_SYNTAX for a malformed (or binary) drawing,
  // FARROW3_STATUS_DXF_BLOCK_MISSING for a block reference that cannot be
  // resolved, FARROW3_STATUS_TOO_MANY_POINTS past the limits. Stores the
  // warnings of complex linetypes and of entity types not converted.
  void Convert(TMcResult& result) override;
};

}  // namespace farrow
