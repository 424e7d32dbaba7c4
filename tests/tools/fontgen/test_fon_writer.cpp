#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tools/fontgen/fon_writer.h"

namespace fontgen {
namespace {

using quillet::VecPoint;

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes.push_back(static_cast<char>(v));
  return bytes;
}

unsigned Uint16At(const std::string& bytes, std::size_t offset) {
  return static_cast<uint8_t>(bytes[offset]) | static_cast<uint8_t>(bytes[offset + 1]) << 8;
}

TEST(FonWriter, WritesHeaderRecordsAndPackedPoints) {
  const std::vector<FonGlyph> glyphs{
      {0x8260, {{{0, 0, 0}, {513, 1022, 1}, {1023, 3, 0}}, {{6, 9, 0}}}},
      {0x8140, {}},
  };
  const std::string bytes = EncodeFon("AB", glyphs);

  std::string header = "AB" + std::string(30, '\0') + Bytes({2, 0}) + std::string(30, '\0');
  const std::string first = Bytes({
      19,   0,    0x60, 0x82,  // 4 + 5 points × 3 bytes, code 0x8260
      0x00, 0x00, 0x04,        // (0, 0) first point
      0x80, 0xFF, 0x69,        // (513, 1022): low bits 1 and 2 in the top nibble, interior, spline
      0xFF, 0x00, 0xFC,        // (1023, 3) last point
      0x01, 0x02, 0x94,        // the dot (6, 9) as a first point ...
      0x01, 0x02, 0x9C,        // ... and again as a last point
  });
  const std::string second = Bytes({4, 0, 0x40, 0x81});
  EXPECT_EQ(bytes, header + first + second);
}

TEST(FonWriter, ThinsAGlyphBeyondWhatARecordHolds) {
  quillet::Line longStroke;
  for (int i = 0; i < 30000; ++i) longStroke.push_back({i % 1024, i / 1024, 0});
  const std::string bytes = EncodeFon("", {{0x8250, {longStroke}}});
  const unsigned size = Uint16At(bytes, kFonHeaderSize);
  EXPECT_EQ(bytes.size(), kFonHeaderSize + size);
  EXPECT_EQ((size - kFonRecordHead) % kFonPointSize, 0u);
  EXPECT_LE(size, 0xFFFFu);
  // The stroke still runs from its first point to its last.
  EXPECT_EQ(bytes.substr(kFonHeaderSize + 4, 3), Bytes({0, 0, 0x04}));
  // The last point (303, 29): 303 = 75 × 4 + 3, 29 = 7 × 4 + 1.
  EXPECT_EQ(bytes.substr(bytes.size() - 3), Bytes({75, 7, 0xC0 | 0x10 | 0x0C}));
}

TEST(FonWriter, RefusesWhatTheFormatCannotHold) {
  EXPECT_THROW(EncodeFon(std::string(32, 'T'), {}), std::invalid_argument);
  EXPECT_NO_THROW(EncodeFon(std::string(31, 'T'), {}));
  EXPECT_THROW(EncodeFon("", {{1, {{{1024, 0, 0}, {0, 0, 0}}}}}), std::invalid_argument);
  EXPECT_THROW(EncodeFon("", {{1, {{{0, -1, 0}, {0, 0, 0}}}}}), std::invalid_argument);
  EXPECT_THROW(EncodeFon("", std::vector<FonGlyph>(0x10000)), std::invalid_argument);
}

}  // namespace
}  // namespace fontgen
