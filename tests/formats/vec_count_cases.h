#pragma once
// Marker vector files whose header count and record bytes agree or do not,
// with what each reader of the format makes of them: the format's own
// decoder, the editor's file reader (result codes) and the conversion
// library (statuses). All three keep one rule: exactly the header and
// `count` records, the count within 0..131072.
#include <cstdint>
#include <string>
#include <vector>

namespace formats::vec::testing {

struct CountCase {
  const char* name;
  int32_t count;          // in the header
  int records;            // whole records after the header
  int partialBytes;       // bytes of one more record, cut short
  bool whole;             // the format's decoder takes it
  uint8_t editorResult;   // 0 done, 2 damaged, 5 count out of range
  int32_t convertStatus;  // 0 done, 2 unreadable, 5 too many points
};

// Two strokes of two points each: records 1-2 and 3-4.
inline std::string CountCaseRecord(int index) {
  static const uint8_t kFlags[] = {0x04, 0x0C, 0x04, 0x0C};
  const auto x = static_cast<uint16_t>(100 * index), y = static_cast<uint16_t>(-50 * index);
  return {static_cast<char>(x & 0xFF), static_cast<char>(x >> 8), static_cast<char>(y & 0xFF),
          static_cast<char>(y >> 8), static_cast<char>(kFlags[index % 4])};
}

inline std::string CountCaseBytes(const CountCase& c) {
  std::string bytes(64, '\0');
  for (int i = 0; i < 4; ++i) bytes[32 + i] = static_cast<char>(static_cast<uint32_t>(c.count) >> (8 * i));
  bytes[36] = 1;
  for (int i = 0; i < c.records; ++i) bytes += CountCaseRecord(i);
  bytes += CountCaseRecord(c.records).substr(0, static_cast<std::size_t>(c.partialBytes));
  return bytes;
}

inline const std::vector<CountCase>& CountCases() {
  static const std::vector<CountCase> cases = {
      {"CountEqualsRecords", 4, 4, 0, true, 0, 0},       {"CountAboveRecords", 4, 3, 0, false, 2, 2},
      {"CountBelowRecords", 2, 4, 0, false, 2, 2},       {"NegativeCount", -2, 4, 0, false, 5, 2},
      {"TrailingPartialRecord", 4, 4, 3, false, 2, 2},   {"MissingPartOfTheLastRecord", 4, 3, 4, false, 2, 2},
      {"CountAboveTheLimit", 131073, 4, 0, false, 5, 5},
  };
  return cases;
}

}  // namespace formats::vec::testing
