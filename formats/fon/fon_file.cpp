/*
 * Converts stroke font files between bytes and records of packed points. Reading takes two steps:
 * Decode splits the file into records that are views into the caller's bytes, so those bytes must
 * outlive them, and UnpackPoints then expands one record's points. Writing goes through Encode,
 * which checks the whole input before it produces a byte.
 */
#include "formats/fon/fon_file.h"

#include <algorithm>

#include "formats/bytes/byte_reader.h"
#include "formats/bytes/byte_writer.h"

namespace formats::fon {
namespace {

// Needs three bytes. The largest coordinate is 255 * 4 + 3 = 1023, so a point read from a file is
// inside the em square without a check.
Point Unpack(std::string_view bytes) {
  const auto b0 = static_cast<uint8_t>(bytes[0]);
  const auto b1 = static_cast<uint8_t>(bytes[1]);
  const auto f = static_cast<uint8_t>(bytes[2]);
  return {b0 * 4 + (f >> 6), b1 * 4 + ((f >> 4) & 3), static_cast<uint8_t>(f & 0x0F)};
}

bool InsideEm(const Point& p) { return p.x >= 0 && p.x <= kMaxUnit && p.y >= 0 && p.y <= kMaxUnit; }

// x and y are 10 bits each: the high 8 in their own bytes, the low 2 of each
// in the top nibble of the flag byte next to the position and attribute.
void Pack(ByteWriter& out, const Point& p) {
  // For x 513, y 6 and flags 5 the bytes are 128, 1 and 0x65. The point must have passed InsideEm,
  // since a larger coordinate would lose its high bits in the one-byte casts.
  const auto x = static_cast<unsigned>(p.x);
  const auto y = static_cast<unsigned>(p.y);
  out.U8(static_cast<uint8_t>(x >> 2));
  out.U8(static_cast<uint8_t>(y >> 2));
  out.U8(static_cast<uint8_t>(((x & 3) << 6) | ((y & 3) << 4) | (p.flags & 0x0F)));
}

// Keeps the uint16 casts in Encode lossless: the 21843 points allowed make a record of 4 + 3 *
// 21843 = 65533 bytes.
WriteOutcome Check(std::string_view title, const std::vector<Glyph>& glyphs) {
  if (title.size() > kTitleBytes) return {WriteResult::TitleTooLong, {}};
  if (glyphs.size() > kMaxGlyphs) return {WriteResult::TooManyGlyphs, {}};
  for (const Glyph& glyph : glyphs) {
    if (glyph.points.size() > kMaxRecordPoints) return {WriteResult::TooManyPoints, {}};
    const auto outside = std::find_if_not(glyph.points.begin(), glyph.points.end(), InsideEm);
    if (outside != glyph.points.end()) return {WriteResult::PointOutsideEm, *outside};
  }
  return {};
}

}  // namespace

ReadResult DecodeHeader(std::string_view bytes, Header& header) {
  if (bytes.size() < kHeaderSize) return ReadResult::Truncated;
  header.title = TerminatedField(bytes.substr(0, kTitleField));
  ByteReader count(bytes.substr(kCountOffset, 2));
  header.count = count.U16();
  return ReadResult::Done;
}

// Every size is held against the bytes that remain before it is trusted, so
// a hostile count or size costs no more than the file's own bytes.
ReadResult Decode(std::string_view bytes, Header& header, std::vector<Record>& records) {
  records.clear();
  if (DecodeHeader(bytes, header) != ReadResult::Done) return ReadResult::Truncated;
  ByteReader in(bytes.substr(kHeaderSize));
  records.reserve(std::min<std::size_t>(header.count, in.remaining() / kRecordHead));
  try {
    for (uint16_t i = 0; i < header.count; ++i) {
      const uint16_t size = in.U16();
      const uint16_t code = in.U16();
      // Without this, a size of 3 would wrap around in the subtraction below and be reported as
      // Truncated.
      if (size < kRecordHead) return ReadResult::RecordTooSmall;
      records.push_back({code, in.Take(size - kRecordHead)});
    }
  } catch (const FileDamage&) {
    return ReadResult::Truncated;
  }
  return ReadResult::Done;
}

std::vector<Point> UnpackPoints(std::string_view packedPoints) {
  std::vector<Point> points;
  points.reserve(packedPoints.size() / kPointSize);
  for (std::size_t at = 0; at + kPointSize <= packedPoints.size(); at += kPointSize) {
    points.push_back(Unpack(packedPoints.substr(at, kPointSize)));
  }
  return points;
}

WriteOutcome Encode(std::string_view title, const std::vector<Glyph>& glyphs, std::string& bytes) {
  const WriteOutcome checked = Check(title, glyphs);
  if (checked.result != WriteResult::Done) return checked;
  ByteWriter out;
  // Check has limited the title to 31 bytes, so the padding to 32 leaves at least one terminating
  // zero and puts the count at its offset.
  out.Field(title, kCountOffset);
  out.U16(static_cast<uint16_t>(glyphs.size()));
  out.Zeros(kHeaderSize - kCountOffset - 2);
  for (const Glyph& glyph : glyphs) {
    out.U16(static_cast<uint16_t>(kRecordHead + kPointSize * glyph.points.size()));
    out.U16(glyph.code);
    for (const Point& p : glyph.points) Pack(out, p);
  }
  bytes = std::move(out.bytes());
  return checked;
}

}  // namespace formats::fon
