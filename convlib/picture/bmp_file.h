#pragma once
// Windows bitmap files: 8-bit with a palette of 256 greys, or 24-bit.
#include <filesystem>
#include <string>

#include "convlib/picture/picture.h"

namespace farrow {

// The file's bytes: a 14-byte file header, a 40-byte info header, the
// palette of grey pictures, then the rows bottom-up, each padded to four
// bytes, colours in blue-green-red order.
std::string EncodeBmp(const TPicture& picture);

// Writes the picture to `path` through a temporary file, so an existing
// file is replaced only by a complete one.
bool WriteBmpFile(const std::filesystem::path& path, const TPicture& picture);

}  // namespace farrow
