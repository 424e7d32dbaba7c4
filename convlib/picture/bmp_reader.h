#pragma once
// Windows bitmap files read into pictures: 1, 4 and 8 bits with a palette
// (stored plainly or, for 8 and 4 bits, as runs), 16 bits (5-5-5, or any
// masks such as 5-6-5), 24 bits and 32 bits (8-8-8, or any masks), rows
// stored from the bottom or (plain pictures) from the top.
#include <filesystem>

#include "convlib/picture/picture.h"

namespace farrow {

// Palette pictures whose colours are all greys become grey pictures (one
// channel), all others red-green-blue. Unreadable for a missing, short or
// malformed file or any other kind of bitmap; TooLarge, before the pixels
// are read, for more than TPicture::kMaxPixels pixels.
TPictureLoad LoadBmpPicture(const std::filesystem::path& path, TPicture& picture);

}  // namespace farrow
