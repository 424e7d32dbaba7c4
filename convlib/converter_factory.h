#pragma once
// The converters of the file types the library reads.
#include <memory>

#include "convlib/strokes/converter.h"
#include "convlib/strokes/file_utils_w.h"

namespace farrow {

// The converter of a file type, or null when the library has none for it
// (the driver then raises FARROW3_STATUS_UNSUPPORTED_TYPE).
std::unique_ptr<TConverter> MakeConverter(FileType type);

}  // namespace farrow
