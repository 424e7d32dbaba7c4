#include "convlib/dxf/dxf_tokens.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "convlib/farrow3.h"
#include "convlib/strokes/conv_status.h"

namespace farrow {
namespace {

[[noreturn]] void SyntaxError() { RaiseStatus(FARROW3_STATUS_DXF_SYNTAX); }

// Drops a leading '+'; false when another sign follows it.
bool StripPlus(std::string_view& text) {
  if (text.empty() || text.front() != '+') return true;
  text.remove_prefix(1);
  return text.empty() || (text.front() != '-' && text.front() != '+');
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// For a number the double range cannot hold: whether it lies below one in
// magnitude (it underflows) rather than above. The decimal exponent of its
// first significant digit plus the written exponent tells.
bool BelowOne(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  std::size_t i = 0, integerDigits = 0;
  long long magnitude = 0;
  bool found = false;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++integerDigits) {
    if (!found && text[i] != '0') found = true, magnitude = -static_cast<long long>(integerDigits);
  }
  if (found) magnitude += static_cast<long long>(integerDigits) - 1;
  if (i < text.size() && text[i] == '.') ++i;
  for (long long position = -1; i < text.size() && IsDigit(text[i]); ++i, --position) {
    if (!found && text[i] != '0') found = true, magnitude = position;
  }
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::string_view digits = text.substr(i + 1);
    if (!StripPlus(digits)) return false;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    if (error == std::errc::result_out_of_range) return !digits.empty() && digits.front() == '-';
  }
  return magnitude + exponent < 0;
}

double ParseDecimal(std::string_view text) {
  if (!StripPlus(text) || text.empty()) SyntaxError();
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size()) SyntaxError();
  if (error == std::errc::result_out_of_range) {
    if (!BelowOne(text)) SyntaxError();
    return text.front() == '-' ? -0.0 : 0.0;
  }
  if (error != std::errc{} || !std::isfinite(value)) SyntaxError();
  return value;
}

}  // namespace

TDxfGroup TDxfList::Next() {
  std::string_view code, value;
  for (;;) {
    if (!lines_.Next(code) || !lines_.Next(value)) SyntaxError();
    const int32_t number = DxfInteger(code);
    if (number != kDxfCommentCode) return TDxfGroup{number, value};
  }
}

void TDxfList::SkipSection() {
  while (!Next().Is(0, "ENDSEC")) {}
}

double DxfNumber(std::string_view value) {
  value = TrimDxfBlanks(value);
  const std::size_t comma = value.find(',');
  if (comma == std::string_view::npos) return ParseDecimal(value);
  // The first comma is the decimal point. Numbers are short; a copy is
  // made only for this rare spelling.
  std::string copy(value);
  copy[comma] = '.';
  return ParseDecimal(copy);
}

int32_t DxfInteger(std::string_view value) {
  std::string_view digits = TrimDxfBlanks(value);
  if (!StripPlus(digits) || digits.empty()) SyntaxError();
  int32_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc{} || end != digits.data() + digits.size()) SyntaxError();
  return number;
}

}  // namespace farrow
