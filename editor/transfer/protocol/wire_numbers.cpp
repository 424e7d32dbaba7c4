/*
 * Converts numbers and time stamps to and from the digit texts used on the link. Parsing is
 * strict: signs, spaces and digits outside the radix give nullopt. Fixed-width output is made by
 * formatting first and padding afterwards, and the time stamp functions build on these for six
 * two-digit fields.
 */
#include "editor/transfer/protocol/wire_numbers.h"

#include <fmt/core.h>

namespace quillet::transfer {
namespace {

constexpr std::size_t kMaxDigits = 8;

// Lower-case hexadecimal digits are read too, though FormatNumber writes upper-case ones.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool KnownRadix(int radix) { return radix == 8 || radix == 10 || radix == 16; }

}  // namespace

std::optional<uint32_t> ParseNumber(std::string_view text, int radix) {
  if (!KnownRadix(radix) || text.empty() || text.size() > kMaxDigits) return std::nullopt;
  uint32_t value = 0;  // eight hexadecimal digits fit 32 bits exactly
  for (const char c : text) {
    const int digit = DigitValue(c);
    // The second test refuses digits too large for the radix, such as 'A' in decimal or '8' in
    // octal.
    if (digit < 0 || digit >= radix) return std::nullopt;
    value = value * uint32_t(radix) + uint32_t(digit);
  }
  return value;
}

std::string FormatNumber(uint32_t value, int radix) {
  switch (radix) {
    case 8: return fmt::format("{:o}", value);
    case 16: return fmt::format("{:X}", value);
    // Unlike ParseNumber, which refuses an unknown radix, this writes decimal for it.
    default: return fmt::format("{}", value);
  }
}

std::string PadZero(std::string_view text, std::size_t width) {
  // A number that is too wide gives an empty text instead of losing digits, so callers must choose
  // a width that fits.
  if (text.size() > width) return {};
  return std::string(width - text.size(), '0') + std::string(text);
}

std::string FormatField(uint32_t value, int radix, std::size_t width) {
  return PadZero(FormatNumber(value, radix), width);
}

std::optional<std::string> FormatTimestamp(const Timestamp& stamp) {
  const int fields[] = {
      stamp.year - kTimestampEpochYear, stamp.month, stamp.day, stamp.hour, stamp.minute, stamp.second};
  std::string digits;
  for (const int field : fields) {
    // Only the two-digit width is checked, not the calendar: month 13 passes. The years that fit
    // are the epoch year and the 99 after it.
    if (field < 0 || field > 99) return std::nullopt;
    digits += FormatField(uint32_t(field), 10, 2);
  }
  return digits;
}

std::optional<Timestamp> ParseTimestamp(std::string_view digits) {
  // The exact length guarantees that each of the six slices below has both its digits.
  if (digits.size() != kTimestampDigits) return std::nullopt;
  int fields[6];
  for (int i = 0; i < 6; ++i) {
    const std::optional<uint32_t> field = ParseNumber(digits.substr(std::size_t(i) * 2, 2), 10);
    if (!field) return std::nullopt;
    fields[i] = int(*field);
  }
  return Timestamp{.year = kTimestampEpochYear + fields[0],
                   .month = fields[1],
                   .day = fields[2],
                   .hour = fields[3],
                   .minute = fields[4],
                   .second = fields[5]};
}

}  // namespace quillet::transfer
