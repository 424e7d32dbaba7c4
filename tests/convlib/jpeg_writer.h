#pragma once
// JPEG files for tests, written with libjpeg at quality 100 without chroma
// subsampling, so that flat 8 × 8 blocks come back (nearly) unchanged.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <jpeglib.h>

namespace farrow::testing {

// `pixels`: rows from the top, `channels` 1 (grey) or 3 (red-green-blue).
inline bool WriteJpeg(const std::filesystem::path& path, const std::vector<uint8_t>& pixels, int width,
                      int height, int channels) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  jpeg_compress_struct encoder{};
  jpeg_error_mgr errors{};
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  jpeg_stdio_dest(&encoder, file);
  encoder.image_width = width;
  encoder.image_height = height;
  encoder.input_components = channels;
  encoder.in_color_space = channels == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, 100, TRUE);
  encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;  // no chroma subsampling
  jpeg_start_compress(&encoder, TRUE);
  while (encoder.next_scanline < encoder.image_height) {
    JSAMPROW row =
        const_cast<uint8_t*>(&pixels[static_cast<std::size_t>(encoder.next_scanline) * width * channels]);
    jpeg_write_scanlines(&encoder, &row, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  std::fclose(file);
  return true;
}

}  // namespace farrow::testing
