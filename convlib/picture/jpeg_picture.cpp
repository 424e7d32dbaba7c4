#include "convlib/picture/jpeg_picture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include <sys/stat.h>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include "convlib/strokes/file_utils_w.h"

namespace farrow {
namespace {

// Progressive files can hold any number of scans, each a full pass over the
// coefficients; past this many the file is taken as hostile.
constexpr int kMaxScans = 500;
// The decoder's own working memory (whole-image coefficient buffers of
// progressive files), beyond the picture itself.
constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;

// libjpeg reports fatal errors by calling error_exit, which must not
// return: it jumps back to LoadJpegPicture. Messages are not printed.
struct TErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void JumpOut(j_common_ptr info) {
  std::longjmp(reinterpret_cast<TErrorManager*>(info->err)->jump, 1);
}

void Silent(j_common_ptr) {}

void LimitScans(j_common_ptr info) {
  const auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
  if (decoder->is_decompressor && decoder->progressive_mode && decoder->input_scan_number > kMaxScans) {
    JumpOut(info);
  }
}

struct TFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Adobe files store CMYK inverted; both CMYK and YCCK decode to inverted
// CMYK here, so a channel times the inverted black gives the colour.
void CmykRowToRgb(const JSAMPLE* cmyk, uint8_t* rgb, uint32_t width) {
  for (uint32_t x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
    const unsigned k = cmyk[3];
    rgb[0] = static_cast<uint8_t>(cmyk[0] * k / 255);
    rgb[1] = static_cast<uint8_t>(cmyk[1] * k / 255);
    rgb[2] = static_cast<uint8_t>(cmyk[2] * k / 255);
  }
}

// Huffman-coded data spend at least one bit on every 8 × 8 block of every
// component (its DC code, in the first scan that holds the component), so
// a file of fewer bytes cannot hold its frame. Arithmetic coding can spend
// less and is not judged here.
bool TooShortForFrame(const jpeg_decompress_struct& decoder, uint64_t fileBytes) {
  if (decoder.arith_code) return false;
  uint64_t blocks = 0;
  for (int i = 0; i < decoder.num_components; ++i) {
    blocks += uint64_t{decoder.comp_info[i].width_in_blocks} * decoder.comp_info[i].height_in_blocks;
  }
  return fileBytes * 8 < blocks;
}

// The decoding itself, with nothing between setjmp and the libjpeg calls
// that a jump could skip the destruction of: `row` and the picture's
// storage are owned by the caller.
TPictureLoad Decode(std::FILE* file, uint64_t fileBytes, TPicture& picture, std::vector<JSAMPLE>& row) {
  jpeg_decompress_struct decoder{};
  TErrorManager errors{};
  jpeg_progress_mgr progress{};
  decoder.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpOut;
  errors.base.output_message = Silent;
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&decoder);
    return TPictureLoad::Unreadable;
  }
  jpeg_create_decompress(&decoder);
  decoder.mem->max_memory_to_use = kMaxDecoderMemory;
  progress.progress_monitor = LimitScans;
  decoder.progress = &progress;
  jpeg_stdio_src(&decoder, file);
  jpeg_read_header(&decoder, TRUE);
  const bool grey = decoder.jpeg_color_space == JCS_GRAYSCALE;
  const bool cmyk = decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK;
  decoder.out_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_calc_output_dimensions(&decoder);
  const uint64_t pixels = uint64_t{decoder.output_width} * decoder.output_height;
  if (pixels == 0 || pixels > TPicture::kMaxPixels) {
    jpeg_destroy_decompress(&decoder);
    return pixels == 0 ? TPictureLoad::Unreadable : TPictureLoad::TooLarge;
  }
  if (TooShortForFrame(decoder, fileBytes)) {
    jpeg_destroy_decompress(&decoder);
    return TPictureLoad::Unreadable;
  }
  picture.width = decoder.output_width;
  picture.height = decoder.output_height;
  picture.channels = grey ? 1 : 3;
  try {
    picture.pixels.resize(pixels * picture.channels);
    row.resize(std::size_t{decoder.output_width} * decoder.output_components);
  } catch (...) {
    jpeg_destroy_decompress(&decoder);
    throw;
  }
  jpeg_start_decompress(&decoder);
  while (decoder.output_scanline < decoder.output_height) {
    uint8_t* target = picture.pixels.data() + std::size_t{decoder.output_scanline} * picture.RowBytes();
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&decoder, rows, 1);
    if (cmyk) {
      CmykRowToRgb(row.data(), target, picture.width);
    } else {
      std::copy(row.begin(), row.end(), target);
    }
  }
  jpeg_finish_decompress(&decoder);
  jpeg_destroy_decompress(&decoder);
  return TPictureLoad::Ok;
}

}  // namespace

TPictureLoad ReadJpegPicture(const std::filesystem::path& path, TPicture& picture) {
  if (!IsRegularFile(path)) return TPictureLoad::Unreadable;
  const std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return TPictureLoad::Unreadable;
  struct stat info {};
  if (fstat(fileno(file.get()), &info) != 0) return TPictureLoad::Unreadable;
  std::vector<JSAMPLE> row;
  return Decode(file.get(), static_cast<uint64_t>(info.st_size), picture, row);
}

bool LoadJpegPicture(const std::filesystem::path& path, TPicture& picture) {
  return ReadJpegPicture(path, picture) == TPictureLoad::Ok;
}

}  // namespace farrow
