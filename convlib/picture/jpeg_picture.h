#pragma once
// Baseline and progressive JPEG files decoded with libjpeg.
#include <filesystem>

#include "convlib/picture/picture.h"

namespace farrow {

// Grey pictures stay grey (one channel), all others become red-green-blue.
// False when the file cannot be opened or decoded, is larger than
// TPicture::kMaxPixels, or is too short to hold the frame its header
// claims (both found before the pixels are allocated); the decoder's
// warnings (a file that ends a little early, for one) are not failures.
bool LoadJpegPicture(const std::filesystem::path& path, TPicture& picture);

// As LoadJpegPicture, telling a picture beyond TPicture::kMaxPixels
// (TooLarge, found from the header before the pixels are allocated) from
// one that cannot be read.
TPictureLoad ReadJpegPicture(const std::filesystem::path& path, TPicture& picture);

}  // namespace farrow
