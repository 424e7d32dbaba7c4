#pragma once
// The marker vector file: a 64-byte header and one 5-byte record per point,
// little-endian throughout.
//
// Header: the title (narrow text, at most 20 bytes, zero-terminated within
// the first 21) at 0, the int32 point count at 32, the grid byte at 36, the
// other bytes zero. A non-zero grid byte means the points are counts of the
// marker's own field; zero means counts of a fixed grid of 10922 counts
// across the field.
// Record: int16 x, int16 y, one flag byte (stroke_position.h: the place in
// the stroke in bits 2-3, the attribute in bits 0-1; bits 4-7 are zero and
// not read).
//
// A file is whole when it holds exactly the header and `count` records, the
// count within 0..kMaxPoints. Fewer bytes are a truncated file, more a
// damaged one: every reader applies this one rule.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace formats::vec {

inline constexpr std::size_t kHeaderSize = 64;
inline constexpr std::size_t kRecordSize = 5;
inline constexpr std::size_t kTitleField = 21;  // 20 bytes and a terminator
inline constexpr std::size_t kTitleBytes = 20;
inline constexpr std::size_t kCountOffset = 32;
inline constexpr std::size_t kGridOffset = 36;
// The most points a file holds.
inline constexpr int32_t kMaxPoints = 0x20000;
inline constexpr int32_t kFixedGridCounts = 10922;
inline constexpr uint8_t kFieldGrid = 1;

struct Header {
  std::string title;  // the bytes before the terminator
  int32_t count = 0;  // as stored: may be negative or too large
  uint8_t grid = kFieldGrid;
};

struct Record {
  int16_t x = 0;
  int16_t y = 0;
  uint8_t flags = 0;

  friend bool operator==(const Record&, const Record&) = default;
};

struct File {
  std::string title;
  uint8_t grid = kFieldGrid;
  std::vector<Record> records;
};

enum class ReadResult : uint8_t {
  Done,
  Truncated,        // the header or the declared records run past the end
  TrailingBytes,    // bytes after the declared records
  CountOutOfRange,  // a count below 0 or above kMaxPoints
};

// The header from the first kHeaderSize bytes; Truncated when fewer.
ReadResult DecodeHeader(std::string_view bytes, Header& header);
// Whether a file of `fileSize` bytes with this header is whole: the count
// is checked first, then the size against the count's records.
ReadResult CheckSize(const Header& header, uint64_t fileSize);
// One record from its kRecordSize bytes (`bytes` must hold them).
Record DecodeRecord(std::string_view bytes);
// A whole file, by the rule above.
ReadResult Decode(std::string_view bytes, File& file);

// The file's bytes: the title cut to kTitleBytes, the count of `records`.
// The caller keeps the count within kMaxPoints.
std::string Encode(std::string_view title, uint8_t grid, std::span<const Record> records);

}  // namespace formats::vec
