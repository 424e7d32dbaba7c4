/*
 * Builds a complete bitmap file in memory and hands it to the atomic writer. Sizes are worked out
 * first, because the headers state them ahead of the pixels. A picture with one channel is written
 * as grey with a palette; otherwise three bytes are read per pixel.
 */
#include "convlib/picture/bmp_file.h"

#include "platform/atomic_file.h"

namespace farrow {
namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kPixelsPerMetre = 2835;  // 72 dpi

// Shifts out the lowest byte first, so the output does not depend on the host's byte order: 2835
// (0x0B13) in four bytes is 13 0B 00 00.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Rounds up to a multiple of four: 9 bytes become 12, while 8 stay 8.
std::size_t PaddedRowBytes(const TPicture& picture) { return (picture.RowBytes() + 3) / 4 * 4; }

}  // namespace

std::string EncodeBmp(const TPicture& picture) {
  const uint32_t paletteSize = picture.channels == 1 ? 256 * 4 : 0;
  // 14 + 40 + 1024 = 1078 for grey pictures, 54 for colour ones.
  const uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + paletteSize;
  const std::size_t rowBytes = PaddedRowBytes(picture);
  const std::size_t imageSize = rowBytes * picture.height;
  std::string out;
  out.reserve(pixelOffset + imageSize);
  out += "BM";
  PutLittleEndian(out, static_cast<uint32_t>(pixelOffset + imageSize), 4);
  PutLittleEndian(out, 0, 4);  // reserved
  PutLittleEndian(out, pixelOffset, 4);
  PutLittleEndian(out, kInfoHeaderSize, 4);
  PutLittleEndian(out, picture.width, 4);
  PutLittleEndian(out, picture.height, 4);  // positive: rows bottom-up
  PutLittleEndian(out, 1, 2);               // planes
  PutLittleEndian(out, picture.channels * 8, 2);
  PutLittleEndian(out, 0, 4);  // no compression
  PutLittleEndian(out, static_cast<uint32_t>(imageSize), 4);
  PutLittleEndian(out, kPixelsPerMetre, 4);
  PutLittleEndian(out, kPixelsPerMetre, 4);
  PutLittleEndian(out, paletteSize / 4, 4);  // colours used
  PutLittleEndian(out, 0, 4);                // all important
  // Entry n is the grey n, so grey pixel bytes can be written unchanged as palette indexes.
  for (uint32_t grey = 0; paletteSize != 0 && grey < 256; ++grey) {
    out.append(3, static_cast<char>(grey));
    out.push_back('\0');
  }
  const std::string padding(rowBytes - picture.RowBytes(), '\0');
  // Tests before decrementing, so the unsigned counter still reaches row 0, and a height of 0
  // writes no rows.
  for (uint32_t row = picture.height; row-- > 0;) {
    const uint8_t* source = picture.pixels.data() + row * picture.RowBytes();
    if (picture.channels == 1) {
      out.append(reinterpret_cast<const char*>(source), picture.RowBytes());
    } else {
      for (uint32_t x = 0; x < picture.width; ++x, source += 3) {
        out.push_back(static_cast<char>(source[2]));
        out.push_back(static_cast<char>(source[1]));
        out.push_back(static_cast<char>(source[0]));
      }
    }
    out += padding;
  }
  return out;
}

bool WriteBmpFile(const std::filesystem::path& path, const TPicture& picture) {
  return platform::WriteFileAtomically(path, EncodeBmp(picture)) == platform::WriteFileResult::Ok;
}

}  // namespace farrow
