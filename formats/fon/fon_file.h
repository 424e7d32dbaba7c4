#pragma once
// The marker stroke font, little-endian throughout, no padding.
//
// Header (64 bytes): the title (narrow text, zero-terminated, in the first
// 32 bytes), the uint16 number of records at 32, the other bytes zero.
// Record: its uint16 size in bytes (these four bytes included), its uint16
// code, and (size - 4) / 3 packed points of three bytes b0, b1, f:
// x = b0·4 + (f >> 6), y = b1·4 + ((f >> 4) & 3), and in f's low nibble the
// place in the stroke (bits 2-3, stroke_position.h) and the attribute (0-1).
// Points lie in the em square 0..1023 on both axes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace formats::fon {

inline constexpr std::size_t kHeaderSize = 64;
inline constexpr std::size_t kTitleField = 32;
inline constexpr std::size_t kTitleBytes = kTitleField - 1;  // and the terminator
inline constexpr std::size_t kCountOffset = 32;
inline constexpr std::size_t kRecordHead = 4;
inline constexpr std::size_t kPointSize = 3;
inline constexpr int32_t kMaxUnit = 1023;
// The most points a record's uint16 size leaves room for.
inline constexpr std::size_t kMaxRecordPoints = (0xFFFF - kRecordHead) / kPointSize;
inline constexpr std::size_t kMaxGlyphs = 0xFFFF;
// No record reaches past this many bytes of a file; later bytes never count.
inline constexpr uint64_t kMaxUsedBytes = kHeaderSize + uint64_t{kMaxGlyphs} * 0xFFFF;

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  uint8_t flags = 0;  // place in the stroke and attribute

  friend bool operator==(const Point&, const Point&) = default;
};

// One record as read: its packed points are a view into the file's bytes.
struct Record {
  uint16_t code = 0;
  std::string_view packedPoints;  // a trailing part of less than one point included
};

struct Header {
  std::string_view title;  // the bytes before the terminator
  uint16_t count = 0;
};

enum class ReadResult : uint8_t {
  Done,
  Truncated,       // less than a header, or a record running past the end
  RecordTooSmall,  // a record size below the four bytes of size and code
};

// The header from the first kHeaderSize bytes; Truncated when fewer.
ReadResult DecodeHeader(std::string_view bytes, Header& header);
// The header and the records it counts, as views into `bytes`. On a fault
// `records` holds those before it. Bytes after the last record are ignored.
ReadResult Decode(std::string_view bytes, Header& header, std::vector<Record>& records);

// The points of a record's packed bytes; a trailing part of less than one
// point is ignored.
std::vector<Point> UnpackPoints(std::string_view packedPoints);

struct Glyph {
  uint16_t code = 0;
  std::vector<Point> points;
};

enum class WriteResult : uint8_t {
  Done,
  TitleTooLong,    // more than kTitleBytes
  TooManyGlyphs,   // more than kMaxGlyphs
  TooManyPoints,   // a glyph with more than kMaxRecordPoints
  PointOutsideEm,  // a coordinate outside 0..kMaxUnit
};

struct WriteOutcome {
  WriteResult result = WriteResult::Done;
  Point point;  // the point outside the em
};

// The file's bytes into `bytes`, untouched unless Done.
WriteOutcome Encode(std::string_view title, const std::vector<Glyph>& glyphs, std::string& bytes);

}  // namespace formats::fon
