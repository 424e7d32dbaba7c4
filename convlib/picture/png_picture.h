#pragma once
// PNG files decoded with libpng: every colour type and bit depth.
#include <filesystem>

#include "convlib/picture/picture.h"

namespace farrow {

// Grey pictures stay grey (one channel), all others become red-green-blue.
// Transparent pixels are laid over white, the colour that is not marked.
// TooLarge beyond TPicture::kMaxPixels, found from the header before the
// pixels are allocated; Unreadable when the file cannot be opened or
// decoded.
TPictureLoad ReadPngPicture(const std::filesystem::path& path, TPicture& picture);

}  // namespace farrow
