#include "convlib/picture/bmp_header.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace farrow {
namespace {

constexpr uint64_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
// Masks follow the 40-byte header, or lie inside the longer ones, here.
constexpr uint64_t kMasksOffset = kFileHeaderSize + kInfoHeaderSize;
constexpr uint64_t kMasksSize = 12;

enum : uint32_t { kPlain = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

class THeadBytes {
 public:
  explicit THeadBytes(std::string_view bytes) : bytes_(bytes) {}
  bool Has(uint64_t end) const { return end <= bytes_.size(); }
  uint8_t U8(uint64_t at) const { return static_cast<uint8_t>(bytes_[at]); }
  uint32_t U16(uint64_t at) const { return uint32_t{U8(at)} | uint32_t{U8(at + 1)} << 8; }
  uint32_t U32(uint64_t at) const { return U16(at) | U16(at + 2) << 16; }
  int32_t I32(uint64_t at) const { return static_cast<int32_t>(U32(at)); }

 private:
  std::string_view bytes_;
};

bool KnownInfoHeaderSize(uint32_t size) {
  return size == kCoreHeaderSize || size == kInfoHeaderSize || size == 52 || size == 56 || size == 108 ||
         size == 124;
}

bool KnownBitsPerPixel(uint32_t bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// A mask must be one run of set bits inside the pixel.
bool MakeChannel(uint32_t mask, uint32_t bitsPerPixel, TBmpChannel& channel) {
  if (mask == 0 || (bitsPerPixel < 32 && (mask >> bitsPerPixel) != 0)) return false;
  const int shift = std::countr_zero(mask);
  const uint32_t run = mask >> shift;
  if ((run & (run + 1)) != 0) return false;
  channel = {mask, shift, run};
  return true;
}

// The stored fields of the info header that the reader needs.
struct TInfoFields {
  int64_t width = 0;
  int64_t height = 0;
  uint32_t planes = 0;
  uint32_t bitsPerPixel = 0;
  uint32_t compression = kPlain;
  uint32_t coloursUsed = 0;
};

TInfoFields ReadInfoFields(const THeadBytes& head, uint32_t infoSize) {
  TInfoFields info;
  if (infoSize == kCoreHeaderSize) {
    info.width = head.U16(18);
    info.height = head.U16(20);
    info.planes = head.U16(22);
    info.bitsPerPixel = head.U16(24);
    return info;
  }
  info.width = head.I32(18);
  info.height = head.I32(22);
  info.planes = head.U16(26);
  info.bitsPerPixel = head.U16(28);
  info.compression = head.U32(30);
  info.coloursUsed = head.U32(46);
  return info;
}

bool ReadCompression(const TInfoFields& info, TBmpLayout& layout) {
  const bool bottomUp = !layout.topDown;
  switch (info.compression) {
    case kPlain: layout.compression = TBmpCompression::None; return true;
    case kRle8: layout.compression = TBmpCompression::Rle8; return info.bitsPerPixel == 8 && bottomUp;
    case kRle4: layout.compression = TBmpCompression::Rle4; return info.bitsPerPixel == 4 && bottomUp;
    case kBitFields:
      layout.compression = TBmpCompression::BitFields;
      return info.bitsPerPixel == 16 || info.bitsPerPixel == 32;
    default: return false;
  }
}

// Masks of 16 and 32-bit pixels: from the file with compression 3, else
// 5-5-5 and 8-8-8.
bool ReadChannels(const THeadBytes& head, TBmpLayout& layout) {
  std::array<uint32_t, 3> masks{};
  if (layout.compression == TBmpCompression::BitFields) {
    if (!head.Has(kMasksOffset + kMasksSize)) return false;
    masks = {head.U32(kMasksOffset), head.U32(kMasksOffset + 4), head.U32(kMasksOffset + 8)};
    if ((masks[0] & masks[1]) != 0 || (masks[0] & masks[2]) != 0 || (masks[1] & masks[2]) != 0) return false;
  } else if (layout.bitsPerPixel == 16) {
    masks = {0x7C00, 0x03E0, 0x001F};
  } else {
    masks = {0xFF0000, 0x00FF00, 0x0000FF};
  }
  for (int c = 0; c < 3; ++c) {
    if (!MakeChannel(masks[c], layout.bitsPerPixel, layout.channels[c])) return false;
  }
  return true;
}

// Entries as the header counts them, but no more than fit before the pixel
// data when the file says where that is; a picture without any is refused.
bool ReadPalette(const THeadBytes& head, const TInfoFields& info, uint64_t start, uint64_t offBits,
                 uint32_t entrySize, TBmpLayout& layout, uint64_t& end) {
  const uint64_t possible = uint64_t{1} << layout.bitsPerPixel;
  uint64_t count = info.coloursUsed == 0 ? possible : std::min<uint64_t>(info.coloursUsed, possible);
  if (offBits != 0 && offBits >= start) count = std::min<uint64_t>(count, (offBits - start) / entrySize);
  end = start + count * entrySize;
  if (count == 0 || !head.Has(end)) return false;
  for (uint64_t i = 0; i < count; ++i) {
    const uint64_t at = start + i * entrySize;  // blue, green, red
    layout.palette[i] = {head.U8(at + 2), head.U8(at + 1), head.U8(at)};
  }
  layout.greyPalette = std::all_of(layout.palette.begin(), layout.palette.begin() + possible,
                                   [](const TBmpColour& c) { return c.red == c.green && c.green == c.blue; });
  return true;
}

// Plain runs need at most two bytes a pixel and an end-of-row code a row;
// twice that leaves room for moves and empty codes. Bytes beyond it are not
// read (a picture that needs them is unreadable).
uint64_t MaxRunBytes(const TBmpLayout& layout) {
  const uint64_t pixels = uint64_t{layout.width} * layout.height;
  return 4 * pixels + 4 * uint64_t{layout.height} + 64;
}

}  // namespace

TPictureLoad ParseBmpLayout(std::string_view bytes, uint64_t fileSize, TBmpLayout& layout) {
  const THeadBytes head(bytes);
  layout = TBmpLayout{};
  if (!head.Has(kFileHeaderSize + 4) || bytes[0] != 'B' || bytes[1] != 'M') return TPictureLoad::Unreadable;
  const uint64_t offBits = head.U32(10);
  const uint32_t infoSize = head.U32(14);
  if (!KnownInfoHeaderSize(infoSize) || !head.Has(kFileHeaderSize + infoSize))
    return TPictureLoad::Unreadable;

  const TInfoFields info = ReadInfoFields(head, infoSize);
  if (info.width <= 0 || info.height == 0 || info.height == std::numeric_limits<int32_t>::min() ||
      info.planes != 1 || !KnownBitsPerPixel(info.bitsPerPixel)) {
    return TPictureLoad::Unreadable;
  }
  layout.width = static_cast<uint32_t>(info.width);
  layout.height = static_cast<uint32_t>(info.height < 0 ? -info.height : info.height);
  layout.topDown = info.height < 0;
  layout.bitsPerPixel = info.bitsPerPixel;
  if (!ReadCompression(info, layout)) return TPictureLoad::Unreadable;
  if (uint64_t{layout.width} * layout.height > TPicture::kMaxPixels) return TPictureLoad::TooLarge;

  // The headers and masks end at `fixedEnd`; the palette follows them.
  uint64_t fixedEnd = kFileHeaderSize + infoSize;
  uint64_t headersEnd = fixedEnd;
  if (layout.bitsPerPixel > 8) {
    if (!ReadChannels(head, layout)) return TPictureLoad::Unreadable;
    if (layout.compression == TBmpCompression::BitFields && infoSize == kInfoHeaderSize)
      fixedEnd += kMasksSize;
    headersEnd = fixedEnd;
  } else {
    const uint32_t entrySize = infoSize == kCoreHeaderSize ? 3 : 4;
    if (!ReadPalette(head, info, fixedEnd, offBits, entrySize, layout, headersEnd))
      return TPictureLoad::Unreadable;
  }

  // A zero offset (left out by some writers) means right after the headers.
  if (offBits != 0 && offBits < fixedEnd) return TPictureLoad::Unreadable;
  layout.dataOffset = offBits != 0 ? offBits : headersEnd;
  if (layout.dataOffset > fileSize) return TPictureLoad::Unreadable;
  const uint64_t available = fileSize - layout.dataOffset;
  if (layout.compression == TBmpCompression::Rle8 || layout.compression == TBmpCompression::Rle4) {
    layout.dataBytes = std::min(available, MaxRunBytes(layout));
    return TPictureLoad::Ok;
  }
  layout.rowBytes = (uint64_t{layout.width} * layout.bitsPerPixel + 31) / 32 * 4;
  layout.dataBytes = layout.rowBytes * layout.height;
  return layout.dataBytes <= available ? TPictureLoad::Ok : TPictureLoad::Unreadable;
}

}  // namespace farrow
