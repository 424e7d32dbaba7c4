/*
 * Checks the marker vector format, a 64-byte header followed by five-byte records, by comparing
 * Encode with hand-built bytes and by feeding Decode whole, damaged and extreme files. HeaderBytes
 * builds the headers, and the count mismatches come from a table shared through vec_count_cases.h.
 * Decode demands a count in range and exactly that many records, while DecodeHeader and
 * DecodeRecord each look at their own bytes only.
 */
#include "formats/vec/vec_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/formats/vec_count_cases.h"

namespace formats::vec {
namespace {

using namespace std::string_literals;

// A header by hand: title field, count, grid byte, zeros.
std::string HeaderBytes(const std::string& title, int32_t count, uint8_t grid = 1) {
  std::string bytes = title;
  bytes.resize(32, '\0');
  // The count lies at bytes 32 to 35, lowest byte first. It is made unsigned before shifting, so
  // -1 gives FF FF FF FF.
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(static_cast<uint32_t>(count) >> (8 * i)));
  bytes.push_back(static_cast<char>(grid));
  bytes.resize(64, '\0');
  return bytes;
}

TEST(VecFile, WritesTheHeaderAndLittleEndianRecords) {
  const std::vector<Record> records{{1, -2, 0x04}, {-32768, 32767, 0x0E}};
  const std::string bytes = Encode("logo", 1, records);
  // Coordinates are signed 16-bit values: -2 is FE FF, and the second record holds both extremes,
  // 00 80 and FF 7F.
  EXPECT_EQ(bytes, HeaderBytes("logo", 2) + "\x01\x00\xFE\xFF\x04"s + "\x00\x80\xFF\x7F\x0E"s);
}

TEST(VecFile, CutsTheTitleAtTwentyBytes) {
  const std::string bytes = Encode(std::string(25, 'T'), 0, {});
  EXPECT_EQ(bytes, HeaderBytes(std::string(20, 'T'), 0, 0));
}

TEST(VecFile, ReadsBackWhatItWrites) {
  const std::vector<Record> records{{-5, 7, 0x05}, {300, -300, 0x0C}, {0, 0, 0x0F}};
  File file;
  ASSERT_EQ(Decode(Encode("\x83\x8D\x83\x53", 0, records), file), ReadResult::Done);
  EXPECT_EQ(file.title, "\x83\x8D\x83\x53");
  EXPECT_EQ(file.grid, 0);
  EXPECT_EQ(file.records, records);
}

TEST(VecFile, ReadsTheTitleUpToItsTerminatorWithinTwentyOneBytes) {
  File file;
  // With no terminator in the field the reader stops after 21 bytes, one more than the writer ever
  // fills.
  ASSERT_EQ(Decode(HeaderBytes(std::string(32, 'A'), 0), file), ReadResult::Done);
  EXPECT_EQ(file.title, std::string(21, 'A'));
  ASSERT_EQ(Decode(HeaderBytes("AB\0CD"s, 0), file), ReadResult::Done);
  EXPECT_EQ(file.title, "AB");
}

TEST(VecFile, TakesOnlyAHeaderAndExactlyItsCountOfRecords) {
  // Inside formats::vec the name testing means formats::vec::testing, not GoogleTest's namespace.
  for (const testing::CountCase& c : testing::CountCases()) {
    File file;
    EXPECT_EQ(Decode(testing::CountCaseBytes(c), file) == ReadResult::Done, c.whole) << c.name;
  }
  File file;
  // "spare" is five bytes, the size of a whole record, and still counts as trailing.
  EXPECT_EQ(Decode(HeaderBytes("", 1) + "\x02\x00\x03\x00\x0C"s + "spare", file), ReadResult::TrailingBytes);
}

TEST(VecFile, ReadsThePositionAndAttributeBitsOfTheFlagByte) {
  File file;
  ASSERT_EQ(Decode(HeaderBytes("", 2) + "\x02\x00\x03\x00\x15"s + "\x04\x00\x05\x00\xFE"s, file),
            ReadResult::Done);
  // Only the low four bits of the flag byte are kept: 0x15 becomes 0x05 and 0xFE becomes 0x0E.
  EXPECT_EQ(file.records, (std::vector<Record>{{2, 3, 0x05}, {4, 5, 0x0E}}));
}

TEST(VecFile, RefusesDamagedFiles) {
  // The count's range is checked before the length: one past the limit is CountOutOfRange although
  // the records are missing too, while the limit itself gets as far as Truncated. Two records need
  // ten bytes, so nine cut the last one short.
  const struct {
    const char* what;
    std::string bytes;
    ReadResult expected;
  } cases[] = {
      {"empty", "", ReadResult::Truncated},
      {"header cut short", HeaderBytes("", 0).substr(0, 63), ReadResult::Truncated},
      {"negative count", HeaderBytes("", -1), ReadResult::CountOutOfRange},
      {"count past the limit", HeaderBytes("", kMaxPoints + 1), ReadResult::CountOutOfRange},
      {"largest count", HeaderBytes("", INT32_MAX), ReadResult::CountOutOfRange},
      {"last record cut short", HeaderBytes("", 2) + std::string(9, '\0'), ReadResult::Truncated},
      {"limit count without records", HeaderBytes("", kMaxPoints), ReadResult::Truncated},
  };
  for (const auto& c : cases) {
    File file;
    EXPECT_EQ(Decode(c.bytes, file), c.expected) << c.what;
  }
}

TEST(VecFile, TakesTheLargestCount) {
  File file;
  const std::string bytes = HeaderBytes("", kMaxPoints) + std::string(kRecordSize * kMaxPoints, '\0');
  ASSERT_EQ(Decode(bytes, file), ReadResult::Done);
  EXPECT_EQ(file.records.size(), static_cast<std::size_t>(kMaxPoints));
}

TEST(VecFile, TheHeaderAloneKeepsTheCountAsStored) {
  Header header;
  // Neither the negative count nor the bytes after the header matter to DecodeHeader; a caller has
  // to check the range itself.
  ASSERT_EQ(DecodeHeader(HeaderBytes("x", -7, 0) + "records", header), ReadResult::Done);
  EXPECT_EQ(header.count, -7);
  EXPECT_EQ(header.grid, 0);
  EXPECT_EQ(header.title, "x");
  EXPECT_EQ(DecodeHeader(std::string(63, '\0'), header), ReadResult::Truncated);
  EXPECT_EQ(DecodeRecord("\xFF\xFF\x10\x27\x09"s), (Record{-1, 10000, 9}));
}

}  // namespace
}  // namespace formats::vec
