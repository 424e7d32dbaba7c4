/*
 * Turns a bitmap file into a picture in two stages: the head of the file is parsed into a layout,
 * which then decides how the pixel data are read. Plain rows pass through a block buffer,
 * run-coded data through DecodeBmpRuns, and both use the same palette lookup. A read that fails
 * part-way can leave the picture allocated and partly filled, so its content counts only when Ok
 * is returned.
 */
#include "convlib/picture/bmp_reader.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "convlib/picture/bmp_header.h"
#include "convlib/picture/bmp_runs.h"
#include "convlib/strokes/file_utils_w.h"

namespace farrow {
namespace {

// A short read sets the stream's fail state, so a file that ends too early gives false, as a
// failed seek does.
bool ReadAt(std::ifstream& file, uint64_t offset, std::size_t bytes, char* target) {
  return static_cast<bool>(file.seekg(static_cast<std::streamoff>(offset)) &&
                           file.read(target, static_cast<std::streamsize>(bytes)));
}

// Works from the last byte down, so the first ends up lowest: bytes 34 12 (hex) give 0x1234.
uint32_t LittleEndian(const uint8_t* bytes, uint32_t count) {
  uint32_t value = 0;
  for (uint32_t i = count; i-- > 0;) value = value << 8 | bytes[i];
  return value;
}

// Palette indices of one stored row of 1, 4 or 8 bits, leftmost pixel in
// the high bits.
void UnpackIndices(const uint8_t* stored, uint32_t width, uint32_t bits, uint8_t* indices) {
  if (bits == 8) {
    std::copy(stored, stored + width, indices);
    return;
  }
  const uint32_t perByte = 8 / bits;
  const uint32_t mask = (1u << bits) - 1;
  uint32_t x = 0;
  // Whole bytes only: with 4 bits, 0xA3 gives 10 then 3. A partly used last byte is left to the
  // loop below, so nothing is written past `width`.
  for (; x + perByte <= width; ++stored) {
    const uint32_t byte = *stored;
    for (uint32_t k = 0; k < perByte; ++k)
      indices[x++] = static_cast<uint8_t>(byte >> (8 - bits * (k + 1)) & mask);
  }
  // Five pixels of 4 bits take two whole bytes and the high nibble of a third. When no pixel is
  // left, `stored` is not read.
  for (uint32_t k = 0; x < width; ++k)
    indices[x++] = static_cast<uint8_t>(*stored >> (8 - bits * (k + 1)) & mask);
}

void MapIndices(const uint8_t* indices, uint32_t width, const TBmpLayout& layout, TPicture& picture,
                uint8_t* out) {
  // One channel means a grey palette, where the three components are equal, so red alone is the
  // level.
  if (picture.channels == 1) {
    for (uint32_t x = 0; x < width; ++x) out[x] = layout.palette[indices[x]].red;
    return;
  }
  for (uint32_t x = 0; x < width; ++x, out += 3) {
    const TBmpColour& colour = layout.palette[indices[x]];
    out[0] = colour.red;
    out[1] = colour.green;
    out[2] = colour.blue;
  }
}

// One stored row of 16, 24 or 32 bits into red-green-blue.
void UnpackTrueColour(const uint8_t* stored, const TBmpLayout& layout, uint8_t* rgb) {
  const uint32_t bytes = layout.bitsPerPixel / 8;
  for (uint32_t x = 0; x < layout.width; ++x, stored += bytes, rgb += 3) {
    if (bytes == 3) {  // blue, green, red
      rgb[0] = stored[2];
      rgb[1] = stored[1];
      rgb[2] = stored[0];
      continue;
    }
    // With 16 or 32 bits the layout says where each channel lies, so the pixel is first put
    // together as one number.
    const uint32_t pixel = LittleEndian(stored, bytes);
    for (int c = 0; c < 3; ++c) rgb[c] = layout.channels[c].Of(pixel);
  }
}

void Allocate(const TBmpLayout& layout, TPicture& picture) {
  picture.width = layout.width;
  picture.height = layout.height;
  picture.channels = layout.bitsPerPixel <= 8 && layout.greyPalette ? 1 : 3;
  picture.pixels.assign(picture.RowBytes() * picture.height, 0);
}

// Plain rows, read a block of rows at a time so that only the picture and
// one block are held.
TPictureLoad ReadPlainRows(std::ifstream& file, const TBmpLayout& layout, TPicture& picture) {
  constexpr uint64_t kBlockBytes = 256 * 1024;
  Allocate(layout, picture);
  // At least one row, even when a row is longer than a block. Rows of 1000 bytes give 262 a block,
  // so 600 rows are read as 262, 262 and 76.
  const uint64_t rowsPerBlock = std::max<uint64_t>(1, kBlockBytes / layout.rowBytes);
  std::vector<uint8_t> block(std::min<uint64_t>(rowsPerBlock, layout.height) * layout.rowBytes);
  std::vector<uint8_t> indices(layout.bitsPerPixel <= 8 ? layout.width : 0);
  // One seek is enough, because the blocks follow each other without gaps.
  if (!file.seekg(static_cast<std::streamoff>(layout.dataOffset))) return TPictureLoad::Unreadable;
  for (uint32_t first = 0; first < layout.height;) {
    const auto rows = static_cast<uint32_t>(std::min<uint64_t>(rowsPerBlock, layout.height - first));
    if (!file.read(reinterpret_cast<char*>(block.data()),
                   static_cast<std::streamsize>(rows * layout.rowBytes))) {
      return TPictureLoad::Unreadable;
    }
    for (uint32_t k = 0; k < rows; ++k) {
      const uint32_t r = first + k;
      const uint8_t* stored = block.data() + k * layout.rowBytes;
      // Of 600 rows stored from the bottom, stored row 0 becomes picture row 599.
      uint8_t* out = picture.Row(layout.topDown ? r : layout.height - 1 - r);
      if (layout.bitsPerPixel <= 8) {
        UnpackIndices(stored, layout.width, layout.bitsPerPixel, indices.data());
        MapIndices(indices.data(), layout.width, layout, picture, out);
      } else {
        UnpackTrueColour(stored, layout, out);
      }
    }
    first += rows;
  }
  return TPictureLoad::Ok;
}

// Runs are read whole; the indices become the picture's pixels in place
// when the palette is grey.
TPictureLoad ReadRuns(std::ifstream& file, const TBmpLayout& layout, TPicture& picture) {
  std::string data(layout.dataBytes, '\0');
  if (!ReadAt(file, layout.dataOffset, data.size(), data.data())) return TPictureLoad::Unreadable;
  // Zeroed because the decoder leaves skipped pixels alone: they take the colour of palette entry
  // 0.
  std::vector<uint8_t> indices(std::size_t{layout.width} * layout.height, 0);
  const bool fourBit = layout.compression == TBmpCompression::Rle4;
  if (!DecodeBmpRuns(data, fourBit, layout.width, layout.height, indices.data()))
    return TPictureLoad::Unreadable;
  data = std::string();
  if (layout.greyPalette) {
    picture.width = layout.width;
    picture.height = layout.height;
    picture.channels = 1;
    for (uint8_t& index : indices) index = layout.palette[index].red;
    // Index and grey level both take one byte a pixel, so the index buffer itself can become the
    // picture's storage.
    picture.pixels = std::move(indices);
    return TPictureLoad::Ok;
  }
  Allocate(layout, picture);
  for (uint32_t y = 0; y < layout.height; ++y) {
    MapIndices(indices.data() + std::size_t{y} * layout.width, layout.width, layout, picture, picture.Row(y));
  }
  return TPictureLoad::Ok;
}

}  // namespace

TPictureLoad LoadBmpPicture(const std::filesystem::path& path, TPicture& picture) {
  if (!IsRegularFile(path)) return TPictureLoad::Unreadable;
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return TPictureLoad::Unreadable;
  const std::streamoff size = file.tellg();
  // The file was opened at its end, so tellg gives its size, or -1 on failure.
  if (size <= 0) return TPictureLoad::Unreadable;
  const auto fileSize = static_cast<uint64_t>(size);
  std::string head(std::min<uint64_t>(fileSize, kBmpHeadBytes), '\0');
  if (!ReadAt(file, 0, head.size(), head.data())) return TPictureLoad::Unreadable;

  TBmpLayout layout;
  const TPictureLoad parsed = ParseBmpLayout(head, fileSize, layout);
  if (parsed != TPictureLoad::Ok) return parsed;
  if (layout.compression == TBmpCompression::Rle8 || layout.compression == TBmpCompression::Rle4) {
    return ReadRuns(file, layout, picture);
  }
  return ReadPlainRows(file, layout, picture);
}

}  // namespace farrow
