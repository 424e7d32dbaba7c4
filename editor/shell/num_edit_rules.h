#pragma once
// The numeric edit control's behaviour without a window: an integer value
// with implied decimal places, its limits, the text a user types and commits,
// the characters the field lets through, and the stepping of the "+" and "-"
// buttons while they are held.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// A typed number in units of 1/10000, or none when the text is not a number.
// The text is an optional sign, digits and at most one `separator` with
// digits after it; spaces around it are ignored; a fifth decimal rounds.
std::optional<int64_t> ParseFixedPoint4(std::string_view text, char separator);

// Whether a typed character may enter the field. `caret` is the selection's
// start (the caret when nothing is selected); the text outside the selection
// is what the character joins.
bool NumEditAcceptsChar(char32_t ch, std::string_view text, int caret, int selectionLength, char separator);

class NumEditRules {
 public:
  static constexpr uint16_t kMaxDecimal = 4;
  static constexpr int32_t kInitialMax = 55000;
  static constexpr int kRepeatIntervalMs = 200;

  int32_t Value() const { return value_; }
  uint16_t Decimal() const { return decimal_; }
  int32_t Max() const { return max_; }
  int32_t Min() const { return min_; }

  // Each returns whether anything changed (the field then needs a refresh).
  // None checks the value against the limits or reports a change.
  bool SetValue(int32_t value);
  bool SetDecimal(uint16_t decimal);  // above 4 counts as 4
  bool SetMax(int32_t max);           // a `Max` below `Min` takes `Min` along
  bool SetMin(int32_t min);           // a `Min` above `Max` takes `Max` along

  // Whether `Min` <= `Value` <= `Max`: the text shows in the in-range colour.
  bool InRange() const { return min_ <= value_ && value_ <= max_; }
  // `Value` / 10^`Decimal` with exactly `Decimal` digits after the separator.
  std::string Text(char separator) const;

  // Takes typed text (`SetText`): on Enter, on focus loss and before each
  // step. A number is scaled, clamped onto the limits and, when it differs
  // from `Value` (fraction included), truncated into `Value`. Returns whether
  // `OnChange` fires; text that is no number changes nothing.
  bool Commit(std::string_view typed, char separator);

  // The arrow keys (after a commit): one unit towards the limit.
  void StepUp();
  void StepDown();

  // The "+" and "-" buttons. A press (after a commit) steps by one and
  // returns whether the repeat timer starts; at the limit it changes nothing.
  bool PressUp();
  bool PressDown();
  // One timer tick while the button is held (`cntByTimer`): every tenth
  // step multiplies the step by ten; a limit met ends the repetition.
  void Tick();
  // The button's release: returns whether the timer ran, which stops it
  // and fires `OnChange`.
  bool Release();

  bool TimerRunning() const { return timerRunning_; }
  int32_t RepeatStep() const { return step_; }

 private:
  bool StartRepeat(int32_t step);

  uint16_t decimal_ = 0;
  int32_t value_ = 0;
  int32_t max_ = kInitialMax;
  int32_t min_ = 0;
  int32_t step_ = 0;  // 0: no repetition
  int32_t counter_ = 0;
  bool timerRunning_ = false;
};

}  // namespace quillet
