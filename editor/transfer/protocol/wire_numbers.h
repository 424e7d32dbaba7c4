#pragma once
// Numbers and time stamps as the controller link writes them: fixed-width
// fields of decimal or hexadecimal digits, left-padded with '0'.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet::transfer {

// The value of `text` in `radix` (8, 10 or 16): at most 8 digits, each below
// the radix; hexadecimal digits in either case. Anything else, an empty text
// included, gives nullopt.
std::optional<uint32_t> ParseNumber(std::string_view text, int radix);

// `value` written in `radix` (8, 10 or 16; upper-case hexadecimal digits).
std::string FormatNumber(uint32_t value, int radix);

// `text` left-padded with '0' to `width`; a text longer than the width
// gives an empty field, as the controller's own writer does.
std::string PadZero(std::string_view text, std::size_t width);

// FormatNumber then PadZero.
std::string FormatField(uint32_t value, int radix, std::size_t width);

// A file's modification time as the link carries it: six two-digit decimal
// fields, year - 1980, month, day, hour, minute, second. `year` here is the
// full year.
struct Timestamp {
  int year = 1980;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  friend bool operator==(const Timestamp&, const Timestamp&) = default;
};

inline constexpr std::size_t kTimestampDigits = 12;
inline constexpr int kTimestampEpochYear = 1980;

// The 12 digits; nullopt when a field does not fit two digits (a year
// outside 1980..2079, or a negative field).
std::optional<std::string> FormatTimestamp(const Timestamp& stamp);
// Exactly 12 decimal digits; the fields are taken as they come (a month of
// 00 stays 0), as the controller is the authority on its own clock.
std::optional<Timestamp> ParseTimestamp(std::string_view digits);

}  // namespace quillet::transfer
