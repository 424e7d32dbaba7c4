/*
 * Turns typed text into a bounded integer with implied decimals and back, and steps it while a
 * button is held. Commit parses to 1/10000 units, scales by the decimal places, clamps and
 * truncates; Text does the reverse with integer arithmetic only. A press starts a repetition that
 * Tick carries on and accelerates until a limit is met, and Release ends it. SetMax and SetMin
 * keep min_ <= max_, which the clamp in Commit relies on.
 */
#include "editor/shell/num_edit_rules.h"

#include <algorithm>
#include <cstdlib>

namespace quillet {

namespace {

constexpr int64_t kFixedOne = 10000;  // the parse's units: 1/10000
// The largest whole part a 64-bit number in 1/10000 units holds.
constexpr int64_t kMaxWholePart = INT64_MAX / kFixedOne - 1;

bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

int64_t PowerOfTen(int exponent) {
  int64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The text outside the selection, in which a second sign or separator is
// looked for.
bool ContainsOutsideSelection(std::string_view text, int caret, int selectionLength, char ch) {
  const size_t start = std::min<size_t>(std::max(caret, 0), text.size());
  const size_t end = std::min<size_t>(start + std::max(selectionLength, 0), text.size());
  return text.substr(0, start).find(ch) != std::string_view::npos ||
         text.substr(end).find(ch) != std::string_view::npos;
}

}  // namespace

// Fraction digits are padded to four: "1.5" gives 10000 + 5 * 1000 = 15000. The fifth digit alone
// decides the rounding, so "1.23456" gives 12346; later ones are only checked to be digits.
// Rounding acts on the magnitude, so it goes away from zero for negative numbers.
std::optional<int64_t> ParseFixedPoint4(std::string_view text, char separator) {
  text = Trimmed(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int64_t whole = 0;
  int64_t fraction = 0;
  int fractionDigits = 0;
  bool roundUp = false;
  bool anyDigit = false;
  bool afterSeparator = false;
  for (char ch : text) {
    if (ch == separator && !afterSeparator) {
      afterSeparator = true;
      continue;
    }
    if (!IsDigit(static_cast<unsigned char>(ch))) return std::nullopt;
    anyDigit = true;
    const int digit = ch - '0';
    if (!afterSeparator) {
      whole = whole * 10 + digit;
      // Tested after each digit, so the next multiplication and the final scaling stay within 64
      // bits.
      if (whole > kMaxWholePart) return std::nullopt;
    } else if (fractionDigits < 4) {
      fraction = fraction * 10 + digit;
      ++fractionDigits;
    } else if (fractionDigits == 4) {
      roundUp = digit >= 5;
      ++fractionDigits;
    }
  }
  if (!anyDigit) return std::nullopt;
  const int64_t magnitude =
      whole * kFixedOne + fraction * PowerOfTen(4 - std::min(fractionDigits, 4)) + (roundUp ? 1 : 0);
  return negative ? -magnitude : magnitude;
}

bool NumEditAcceptsChar(char32_t ch, std::string_view text, int caret, int selectionLength, char separator) {
  if (ch == U'-' && caret != 0) return false;
  if (ch == U'-' || ch == static_cast<unsigned char>(separator)) {
    return !ContainsOutsideSelection(text, caret, selectionLength, static_cast<char>(ch));
  }
  // A digit typed in front of a leading minus would give "5-3"; a selection from 0 replaces the
  // minus, so the digit is let through.
  if (IsDigit(ch)) return !(caret == 0 && selectionLength == 0 && !text.empty() && text.front() == '-');
  // Control characters such as Backspace (8) must reach the field.
  return ch < 32;
}

bool NumEditRules::SetValue(int32_t value) {
  if (value == value_) return false;
  value_ = value;
  return true;
}

bool NumEditRules::SetDecimal(uint16_t decimal) {
  decimal = std::min(decimal, kMaxDecimal);
  if (decimal == decimal_) return false;
  decimal_ = decimal;
  return true;
}

bool NumEditRules::SetMax(int32_t max) {
  if (max == max_) return false;
  if (max < min_) min_ = max;
  max_ = max;
  return true;
}

bool NumEditRules::SetMin(int32_t min) {
  if (min == min_) return false;
  min_ = min;
  if (max_ < min) max_ = min;
  return true;
}

std::string NumEditRules::Text(char separator) const {
  if (decimal_ == 0) return std::to_string(value_);
  const int64_t scale = PowerOfTen(decimal_);
  const int64_t magnitude = std::llabs(static_cast<int64_t>(value_));
  std::string fraction = std::to_string(magnitude % scale);
  // Restores zeros lost by the remainder: -5 with two decimals gives 5, then "05", and the
  // separate sign makes "-0.05".
  fraction.insert(0, decimal_ - fraction.size(), '0');
  return (value_ < 0 ? "-" : "") + std::to_string(magnitude / scale) + separator + fraction;
}

bool NumEditRules::Commit(std::string_view typed, char separator) {
  const std::optional<int64_t> parsed = ParseFixedPoint4(typed, separator);
  if (!parsed) return false;
  // Exact in 128 bits: a 64-bit number of 1/10000 units times up to 10^4.
  __int128 scaled = static_cast<__int128>(*parsed) * PowerOfTen(decimal_);
  scaled = std::clamp<__int128>(scaled, static_cast<__int128>(min_) * kFixedOne,
                                static_cast<__int128>(max_) * kFixedOne);
  // Compared before truncation: over a value of 5 with no decimals, "5.3" is 53000 against 50000,
  // so it counts as a change although 5 is stored again.
  if (scaled == static_cast<__int128>(value_) * kFixedOne) return false;
  value_ = static_cast<int32_t>(scaled / kFixedOne);
  return true;
}

void NumEditRules::StepUp() {
  if (value_ < max_) ++value_;
}

void NumEditRules::StepDown() {
  if (value_ > min_) --value_;
}

bool NumEditRules::StartRepeat(int32_t step) {
  value_ += step;
  step_ = step;
  counter_ = 1;
  timerRunning_ = true;
  return true;
}

bool NumEditRules::PressUp() { return value_ < max_ && StartRepeat(+1); }

bool NumEditRules::PressDown() { return value_ > min_ && StartRepeat(-1); }

void NumEditRules::Tick() {
  if (step_ == 0) return;
  // From 0, the press and nine ticks reach 10, nine ticks by 10 reach 100, and so on.
  if (counter_ >= 10) {
    step_ *= 10;
    counter_ = 1;
  }
  const int64_t candidate = static_cast<int64_t>(value_) + step_;
  if (min_ < candidate && candidate < max_) {
    value_ = static_cast<int32_t>(candidate);
    ++counter_;
  } else {
    value_ = step_ > 0 ? max_ : min_;
    // timerRunning_ stays set, so Release still reports the end of the repetition.
    step_ = 0;
  }
}

bool NumEditRules::Release() {
  if (!timerRunning_) return false;
  timerRunning_ = false;
  step_ = 0;
  return true;
}

}  // namespace quillet
