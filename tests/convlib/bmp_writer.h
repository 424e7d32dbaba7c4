#pragma once
// Windows bitmap files for tests, written byte by byte: every bit depth,
// the core, 40-byte, V4 and V5 info headers, both row orders, colour masks
// and hand-made run-length data. Pictures are drawn as rows of characters,
// each standing for a colour of a legend.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace farrow::testing {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb Grey(uint8_t level) { return {level, level, level}; }

struct TestPicture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // rows from the top

  const Rgb& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// '#' black and '.' white unless the legend says otherwise.
inline TestPicture Drawn(const std::vector<std::string>& rows, std::map<char, Rgb> legend = {}) {
  legend.emplace('#', kBlack);
  legend.emplace('.', kWhite);
  TestPicture picture;
  picture.height = static_cast<int>(rows.size());
  picture.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  for (const std::string& row : rows) {
    for (char c : row) picture.pixels.push_back(legend.at(c));
  }
  return picture;
}

inline TestPicture Filled(int width, int height, Rgb colour) {
  return {width, height, std::vector<Rgb>(static_cast<std::size_t>(width) * height, colour)};
}

enum class BmpHeader { Core, Info, V4, V5 };

inline int HeaderSize(BmpHeader header) {
  switch (header) {
    case BmpHeader::Core: return 12;
    case BmpHeader::Info: return 40;
    case BmpHeader::V4: return 108;
    case BmpHeader::V5: return 124;
  }
  return 40;
}

struct BmpFormat {
  int bits = 24;
  BmpHeader header = BmpHeader::Info;
  bool topDown = false;
  std::array<uint32_t, 3> masks{};  // red, green, blue; set: compression 3
  std::vector<Rgb> palette;         // 1, 4 and 8 bits: every pixel's colour must be in it
};

inline void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

inline void SetLe(std::string& out, std::size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// File header, info header, masks (compression 3 with a 40-byte header)
// and palette; the pixel offset and file size are patched by the caller.
inline std::string BmpHeaders(int width, int height, const BmpFormat& format, uint32_t compression,
                              std::size_t paletteCount) {
  std::string out = "BM";
  PutLe(out, 0, 4);  // file size, patched
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);  // pixel offset, patched
  const int headerSize = HeaderSize(format.header);
  PutLe(out, headerSize, 4);
  if (format.header == BmpHeader::Core) {
    PutLe(out, width, 2);
    PutLe(out, height, 2);
    PutLe(out, 1, 2);
    PutLe(out, format.bits, 2);
  } else {
    PutLe(out, width, 4);
    PutLe(out, static_cast<uint32_t>(format.topDown ? -height : height), 4);
    PutLe(out, 1, 2);
    PutLe(out, format.bits, 2);
    PutLe(out, compression, 4);
    PutLe(out, 0, 4);  // image size: may be 0 for plain pictures
    PutLe(out, 2835, 4);
    PutLe(out, 2835, 4);
    PutLe(out, static_cast<uint32_t>(paletteCount), 4);
    PutLe(out, 0, 4);
    if (format.header != BmpHeader::Info) {
      for (uint32_t mask : format.masks) PutLe(out, mask, 4);
      out.append(headerSize - 52, '\0');  // alpha mask, colour space and the rest
    } else if (compression == 3) {
      for (uint32_t mask : format.masks) PutLe(out, mask, 4);
    }
  }
  for (std::size_t i = 0; i < paletteCount; ++i) {
    const Rgb& c = format.palette[i];
    out.push_back(static_cast<char>(c.b));
    out.push_back(static_cast<char>(c.g));
    out.push_back(static_cast<char>(c.r));
    if (format.header != BmpHeader::Core) out.push_back('\0');
  }
  return out;
}

inline void FinishBmp(std::string& out, std::size_t pixelOffset) {
  SetLe(out, 10, static_cast<uint32_t>(pixelOffset), 4);
  SetLe(out, 2, static_cast<uint32_t>(out.size()), 4);
}

inline uint32_t PackChannel(uint8_t value, uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while ((mask >> shift & 1) == 0) ++shift;
  const uint32_t maximum = mask >> shift;
  return static_cast<uint32_t>(std::lround(value * static_cast<double>(maximum) / 255.0)) << shift;
}

// The picture stored plainly in `format`.
inline std::string BmpBytes(const TestPicture& picture, const BmpFormat& format) {
  const bool paletted = format.bits <= 8;
  const bool masked = format.masks != std::array<uint32_t, 3>{};
  std::string out =
      BmpHeaders(picture.width, picture.height, format, masked ? 3 : 0, paletted ? format.palette.size() : 0);
  const std::size_t pixelOffset = out.size();
  std::array<uint32_t, 3> masks = format.masks;
  if (!masked)
    masks = format.bits == 16 ? std::array<uint32_t, 3>{0x7C00, 0x03E0, 0x001F}
                              : std::array<uint32_t, 3>{0xFF0000, 0xFF00, 0xFF};
  const std::size_t rowBytes = (static_cast<std::size_t>(picture.width) * format.bits + 31) / 32 * 4;
  for (int r = 0; r < picture.height; ++r) {
    const int y = format.topDown ? r : picture.height - 1 - r;
    std::string row(rowBytes, '\0');
    for (int x = 0; x < picture.width; ++x) {
      const Rgb& c = picture.At(x, y);
      if (paletted) {
        const auto found = std::find(format.palette.begin(), format.palette.end(), c);
        EXPECT_NE(found, format.palette.end()) << "colour not in the palette";
        const auto index = static_cast<uint32_t>(found - format.palette.begin());
        const int bitOffset = x * format.bits;
        const int shift = 8 - format.bits - bitOffset % 8;
        row[bitOffset / 8] = static_cast<char>(static_cast<uint8_t>(row[bitOffset / 8]) | index << shift);
      } else if (format.bits == 24) {
        row[3 * x] = static_cast<char>(c.b);
        row[3 * x + 1] = static_cast<char>(c.g);
        row[3 * x + 2] = static_cast<char>(c.r);
      } else {
        const uint32_t value =
            PackChannel(c.r, masks[0]) | PackChannel(c.g, masks[1]) | PackChannel(c.b, masks[2]);
        SetLe(row, static_cast<std::size_t>(x) * format.bits / 8, value, format.bits / 8);
      }
    }
    out += row;
  }
  FinishBmp(out, pixelOffset);
  return out;
}

// A run-length picture (`bits` 8 or 4) with the given palette and run data.
inline std::string RleBmpBytes(int width, int height, int bits, const std::vector<Rgb>& palette,
                               const std::vector<uint8_t>& runs) {
  BmpFormat format;
  format.bits = bits;
  format.palette = palette;
  std::string out = BmpHeaders(width, height, format, bits == 8 ? 1 : 2, palette.size());
  const std::size_t pixelOffset = out.size();
  out.append(runs.begin(), runs.end());
  FinishBmp(out, pixelOffset);
  return out;
}

// Grey pictures as 8-bit files with a palette of 256 greys.
inline std::vector<Rgb> GreyPalette() {
  std::vector<Rgb> palette;
  for (int i = 0; i < 256; ++i) palette.push_back(Grey(static_cast<uint8_t>(i)));
  return palette;
}

inline std::string GreyBmpBytes(const TestPicture& picture) {
  BmpFormat format;
  format.bits = 8;
  format.palette = GreyPalette();
  return BmpBytes(picture, format);
}

}  // namespace farrow::testing
