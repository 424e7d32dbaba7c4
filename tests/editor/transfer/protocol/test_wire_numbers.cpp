/*
 * Turns text into numbers and timestamps and back, and compares the results with literal values. A
 * table drives ParseNumber through texts it must accept or refuse, and plain tests cover
 * FormatField, PadZero and the timestamp pair. A refusal shows as std::nullopt from the parsers
 * and from FormatTimestamp, but as an empty string from FormatField and PadZero.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "editor/transfer/protocol/wire_numbers.h"

namespace quillet::transfer {
namespace {

// A value of std::nullopt means that the text must be refused in that radix.
struct NumberCase {
  std::string text;
  int radix;
  std::optional<uint32_t> value;
};

class ParseNumberCases : public ::testing::TestWithParam<NumberCase> {};

// Compares the whole optional, so a refused text that came back as 0 would fail.
TEST_P(ParseNumberCases, ReadsOrRefuses) {
  EXPECT_EQ(ParseNumber(GetParam().text, GetParam().radix), GetParam().value) << GetParam().text;
}

// The radix decides the value: "0010" is 16 in radix 16 and 10 in radix 10. "123456789" is refused
// for its nine digits although the number fits 32 bits, and "01" for the radix 7 although both
// digits exist in it.
INSTANTIATE_TEST_SUITE_P(
    Fields, ParseNumberCases,
    ::testing::Values(NumberCase{"0001", 16, 1}, NumberCase{"0001", 10, 1}, NumberCase{"0010", 16, 16},
                      NumberCase{"0010", 10, 10}, NumberCase{"00ff", 16, 255}, NumberCase{"00FF", 16, 255},
                      NumberCase{"FFFFFFFF", 16, 0xFFFFFFFFu}, NumberCase{"17", 8, 15},
                      // refused: empty, too long, a digit above the radix, anything else
                      NumberCase{"", 16, std::nullopt}, NumberCase{"123456789", 10, std::nullopt},
                      NumberCase{"00A1", 10, std::nullopt}, NumberCase{"8", 8, std::nullopt},
                      NumberCase{"00G1", 16, std::nullopt}, NumberCase{" 001", 10, std::nullopt},
                      NumberCase{"-001", 10, std::nullopt}, NumberCase{"+1", 16, std::nullopt},
                      NumberCase{"01", 7, std::nullopt}));

TEST(WireNumbers, FieldsAreZeroPaddedUpperCase) {
  EXPECT_EQ(FormatField(0xABC, 16, 8), "00000ABC");
  EXPECT_EQ(FormatField(42, 10, 4), "0042");
  EXPECT_EQ(FormatField(8, 8, 3), "010");
  EXPECT_EQ(FormatField(0xFFFF, 16, 4), "FFFF");
  // A value wider than its field gives an empty field rather than a longer one.
  EXPECT_EQ(FormatField(0x10000, 16, 4), "");
  EXPECT_EQ(PadZero("12345", 4), "");
}

// 2024 - 1980 gives the leading 44, and the other five parts follow with two digits each.
TEST(WireNumbers, TimestampCarriesYearsSince1980) {
  const Timestamp stamp{.year = 2024, .month = 2, .day = 29, .hour = 23, .minute = 5, .second = 9};
  EXPECT_EQ(FormatTimestamp(stamp), "440229230509");
  EXPECT_EQ(ParseTimestamp("440229230509"), stamp);
  EXPECT_EQ(ParseTimestamp("000101000000"), (Timestamp{.year = 1980, .month = 1, .day = 1}));
}

// Two digits hold the years 1980 to 2079: 2080 would need the offset 100, and 1979 the offset -1.
// Parsing takes exactly twelve digits, so eleven, thirteen or a letter are refused.
TEST(WireNumbers, TimestampRefusesWhatDoesNotFit) {
  EXPECT_EQ(FormatTimestamp({.year = 1979}), std::nullopt);
  EXPECT_EQ(FormatTimestamp({.year = 2080}), std::nullopt);
  EXPECT_EQ(FormatTimestamp({.year = 2000, .month = -1}), std::nullopt);
  EXPECT_EQ(ParseTimestamp("44022923050"), std::nullopt);
  EXPECT_EQ(ParseTimestamp("4402292305099"), std::nullopt);
  EXPECT_EQ(ParseTimestamp("44022923050A"), std::nullopt);
}

}  // namespace
}  // namespace quillet::transfer
