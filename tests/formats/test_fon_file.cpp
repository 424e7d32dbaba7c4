/*
 * Checks the encoder and decoder of the font file against bytes put together by hand. HeaderBytes
 * and RecordBytes spell out the layout without calling Encode: a header of 64 bytes, then records
 * of size, code and packed points. With them the tests cover exact output, the way there and back,
 * spare bytes, damaged input and refused output. A damaged file keeps the records read before the
 * damage, while a refused write leaves the output string alone.
 */
#include "formats/fon/fon_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace formats::fon {
namespace {

using namespace std::string_literals;

// The title fills bytes 0 to 31, the count follows at 32 with its low byte first, and zeros fill
// the rest.
std::string HeaderBytes(const std::string& title, uint16_t count) {
  std::string bytes = title;
  bytes.resize(32, '\0');
  bytes.push_back(static_cast<char>(count & 0xFF));
  bytes.push_back(static_cast<char>(count >> 8));
  bytes.resize(64, '\0');
  return bytes;
}

// The size is given and not worked out, so a test can state a wrong one. A right one includes the
// head of four bytes: two points of three bytes make 10.
std::string RecordBytes(uint16_t size, uint16_t code, const std::string& points) {
  std::string bytes;
  for (const uint16_t v : {size, code}) {
    bytes.push_back(static_cast<char>(v & 0xFF));
    bytes.push_back(static_cast<char>(v >> 8));
  }
  return bytes + points;
}

std::vector<Point> PointsOf(const Record& record) { return UnpackPoints(record.packedPoints); }

// The third byte holds the low two bits of x, those of y and the four flag bits: 3, 2 and 4 give
// binary 11 10 0100, which is E4.
TEST(FonFile, PacksTenBitCoordinatesWithTheFlagsByteForByte) {
  // x 1023 = 255·4 + 3, y 6 = 1·4 + 2; then the origin, last, attribute 1.
  const std::vector<Glyph> glyphs{{0x8250, {{1023, 6, 0x04}, {0, 0, 0x0D}}}};
  std::string bytes;
  ASSERT_EQ(Encode("AB", glyphs, bytes).result, WriteResult::Done);
  EXPECT_EQ(bytes, HeaderBytes("AB", 1) + RecordBytes(10, 0x8250, "\xFF\x01\xE4"s + "\x00\x00\x0D"s));
}

// Uses the longest title, 31 characters, and both ends of the coordinate range. Glyphs without
// points are kept, and so is the second glyph with the code 0x41.
TEST(FonFile, ReadsBackWhatItWrites) {
  const std::vector<Glyph> glyphs{
      {0x41, {{0, 1023, 0x04}, {512, 204, 0x09}, {3, 7, 0x0E}}}, {0x20, {}}, {0x41, {}}};
  std::string bytes;
  ASSERT_EQ(Encode(std::string(31, 'T'), glyphs, bytes).result, WriteResult::Done);
  Header header;
  std::vector<Record> records;
  ASSERT_EQ(Decode(bytes, header, records), ReadResult::Done);
  EXPECT_EQ(header.title, std::string(31, 'T'));
  EXPECT_EQ(header.count, 3);
  ASSERT_EQ(records.size(), 3u);
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].code, glyphs[i].code);
    EXPECT_EQ(PointsOf(records[i]), glyphs[i].points);
  }
}

// The size 9 less the head of 4 leaves five bytes: 01 02 0C is the point (4, 8) with the flags
// 0x0C, and "ab" is spare. The literal is split before "ab" because those letters would otherwise
// count as digits of the hex escape.
TEST(FonFile, IgnoresSpareBytesOfARecordAndAfterTheLast) {
  // A record of 9 bytes holds one point and two spare bytes.
  const std::string bytes = HeaderBytes("t", 1) +
                            RecordBytes(9, 7,
                                        "\x01\x02\x0C"
                                        "ab"s) +
                            "tail";
  Header header;
  std::vector<Record> records;
  ASSERT_EQ(Decode(bytes, header, records), ReadResult::Done);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].packedPoints.size(), 5u);
  EXPECT_EQ(PointsOf(records[0]), (std::vector<Point>{{4, 8, 0x0C}}));
}

// There is no terminator at all, so the title has to stop at 32 bytes. The count is then two
// letters N, each 0x4E.
TEST(FonFile, ReadsTheTitleUpToItsTerminatorWithinThirtyTwoBytes) {
  const std::string bytes(64, 'N');
  Header header;
  ASSERT_EQ(DecodeHeader(bytes, header), ReadResult::Done);
  EXPECT_EQ(header.title, std::string(32, 'N'));
  EXPECT_EQ(header.count, 0x4E4E);
}

// Seven bytes are the head and one point. A size below the head's four bytes has a result of its
// own; the other cases run out of data, such as a record that states 8 bytes where 6 are left.
TEST(FonFile, StopsAtADamagedRecordKeepingThoseBefore) {
  const std::string good = RecordBytes(7, 1, "\x00\x00\x0C"s);
  const struct {
    const char* what;
    std::string bytes;
    ReadResult expected;
    std::size_t kept;
  } cases[] = {
      {"no header", "", ReadResult::Truncated, 0},
      {"header cut short", HeaderBytes("", 0).substr(0, 63), ReadResult::Truncated, 0},
      {"count beyond the records", HeaderBytes("", 3) + good + good, ReadResult::Truncated, 2},
      {"record head cut short", HeaderBytes("", 2) + good + "\x07\x00\x02"s, ReadResult::Truncated, 1},
      {"record past the end", HeaderBytes("", 2) + good + RecordBytes(8, 2, "\x00\x00"s),
       ReadResult::Truncated, 1},
      {"record smaller than its head", HeaderBytes("", 2) + good + RecordBytes(3, 2, ""),
       ReadResult::RecordTooSmall, 1},
      {"huge count", HeaderBytes("", 0xFFFF) + good, ReadResult::Truncated, 1},
  };
  for (const auto& c : cases) {
    Header header;
    std::vector<Record> records;
    EXPECT_EQ(Decode(c.bytes, header, records), c.expected) << c.what;
    EXPECT_EQ(records.size(), c.kept) << c.what;
  }
}

TEST(FonFile, RefusesWhatAFileCannotHold) {
  const struct {
    const char* what;
    std::string title;
    std::vector<Glyph> glyphs;
    WriteResult expected;
  } cases[] = {
      {"title of 32 bytes", std::string(32, 'T'), {}, WriteResult::TitleTooLong},
      {"more glyphs than a count holds", "", std::vector<Glyph>(kMaxGlyphs + 1), WriteResult::TooManyGlyphs},
      {"more points than a record holds",
       "",
       {{1, std::vector<Point>(kMaxRecordPoints + 1)}},
       WriteResult::TooManyPoints},
      {"x past the em", "", {{1, {{0, 0, 4}, {1024, 5, 12}}}}, WriteResult::PointOutsideEm},
      {"negative y", "", {{1, {{0, -1, 4}}}}, WriteResult::PointOutsideEm},
  };
  for (const auto& c : cases) {
    // The marker shows that a refused Encode has not touched the output.
    std::string bytes = "kept";
    EXPECT_EQ(Encode(c.title, c.glyphs, bytes).result, c.expected) << c.what;
    EXPECT_EQ(bytes, "kept") << c.what;
  }
  std::string bytes;
  const WriteOutcome outside = Encode("", {{1, {{0, 0, 4}, {1024, 5, 12}}}}, bytes);
  // The first point is valid and the second is not, so the outcome must name the offending point
  // and not simply the first.
  EXPECT_EQ(outside.point, (Point{1024, 5, 12}));
  // Exactly kMaxRecordPoints is still accepted; the case above with one more is refused.
  EXPECT_EQ(Encode("", {{1, std::vector<Point>(kMaxRecordPoints)}}, bytes).result, WriteResult::Done);
  EXPECT_EQ(bytes.size(), kHeaderSize + kRecordHead + kPointSize * kMaxRecordPoints);
}

}  // namespace
}  // namespace formats::fon
