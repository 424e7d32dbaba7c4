/*
 * Decodes a PNG file in two steps of libpng's simplified interface: the header gives size and
 * format, which are checked and used to size the buffer, then the pixels are decoded into it.
 */
#include "convlib/picture/png_picture.h"

#include <png.h>

#include <cstring>

#include "convlib/strokes/file_utils_w.h"

namespace farrow {
namespace {

// Frees what libpng holds for the picture, however reading ends.
struct TPngImage {
  png_image image;
  // libpng expects the structure zeroed apart from its version before reading begins.
  TPngImage() {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
  }
  ~TPngImage() { png_image_free(&image); }
};

}  // namespace

TPictureLoad ReadPngPicture(const std::filesystem::path& path, TPicture& picture) {
  if (!IsRegularFile(path)) return TPictureLoad::Unreadable;
  TPngImage png;
  if (!png_image_begin_read_from_file(&png.image, path.c_str())) return TPictureLoad::Unreadable;
  const uint64_t pixels = uint64_t{png.image.width} * png.image.height;
  if (pixels == 0) return TPictureLoad::Unreadable;
  if (pixels > TPicture::kMaxPixels) return TPictureLoad::TooLarge;
  const bool grey = (png.image.format & PNG_FORMAT_FLAG_COLOR) == 0;
  // Set between the two steps, since this is the layout the second one converts to.
  png.image.format = grey ? PNG_FORMAT_GRAY : PNG_FORMAT_RGB;
  picture.width = png.image.width;
  picture.height = png.image.height;
  picture.channels = grey ? 1 : 3;
  picture.pixels.resize(pixels * picture.channels);
  const png_color white{255, 255, 255};
  if (!png_image_finish_read(&png.image, &white, picture.pixels.data(), static_cast<png_int_32>(picture.RowBytes()),
                             nullptr)) {
    // Size, channels and storage are already changed here, so callers must go by the result, not
    // the picture.
    return TPictureLoad::Unreadable;
  }
  return TPictureLoad::Ok;
}

}  // namespace farrow
