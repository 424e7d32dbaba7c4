// The numeric edit control without a window: what a commit of typed text
// stores and shows, which keystrokes the field lets through, the limits, and
// the "+" and "-" buttons held down.
#include "editor/shell/num_edit_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillet {
namespace {

// Each table case carries a Field, which MakeField turns into a fresh NumEditRules, so no state
// passes from one case to the next. Typed text goes through Commit, which settles the number that
// Value and Text then report. A held button goes through a press, a run of Tick calls and one
// Release, in that order. Values are whole numbers counted in units of the last shown decimal, so
// 1234 with three decimals reads "1.234". The key filter is a plain function that needs only the
// text, the caret and the selection.
struct Field {
  uint16_t decimal;
  int32_t min;
  int32_t max;
  int32_t value;
};

// The value goes in last and is not clamped, so a case can start outside its own limits, as the
// one with 20 in a field of 0 to 10 does. SetMin and SetMax can move each other, so a case needs
// min no greater than max to get both limits as written.
NumEditRules MakeField(const Field& field) {
  NumEditRules rules;
  rules.SetDecimal(field.decimal);
  rules.SetMin(field.min);
  rules.SetMax(field.max);
  rules.SetValue(field.value);
  return rules;
}

// value and shown are what the field holds and displays after the commit, while onChange is the
// result of Commit itself. The two are independent: a commit may report a change and still leave
// the stored integer as it was.
struct CommitCase {
  const char* name;
  Field field;
  const char* typed;
  char separator;
  int32_t value;
  bool onChange;
  const char* shown;
};

class NumEditCommit : public ::testing::TestWithParam<CommitCase> {};

TEST_P(NumEditCommit, StoresAndShows) {
  const CommitCase& c = GetParam();
  NumEditRules rules = MakeField(c.field);
  // Commit has to run first, since it changes what the next two lines read. The same separator
  // serves for parsing and for showing, so "3,5" comes back as "3,50".
  EXPECT_EQ(rules.Commit(c.typed, c.separator), c.onChange);
  EXPECT_EQ(rules.Value(), c.value);
  EXPECT_EQ(rules.Text(c.separator), c.shown);
}

// Surplus digits are cut, not rounded: 1.29 at one decimal stores 12, and -1.29 stores -12. At
// four decimals a fifth digit does round, so 1.00005 stores 10001. The change report looks at the
// typed number before the cut: 1.25 over a stored 12 fires although 12 stays, while "5.0" over 5
// does not. Eleven nines are still a number and clamp to 55000, but twenty nines are refused like
// letters and leave the 3. Each name becomes part of a test name, so it must be unique and free of
// blanks.
INSTANTIATE_TEST_SUITE_P(
    Typed, NumEditCommit,
    ::testing::Values(
        CommitCase{"MoreDigitsAreCutOff", {3, 0, 55000, 200}, "1.23456", '.', 1234, true, "1.234"},
        CommitCase{"OneDigitBeyondIsCut", {1, 0, 10000, 0}, "1.29", '.', 12, true, "1.2"},
        CommitCase{"BelowMinTakesMin", {1, 1, 10000, 50}, "0", '.', 1, true, "0.1"},
        CommitCase{"AboveMaxTakesMax", {1, 1, 10000, 50}, "5000", '.', 10000, true, "1000.0"},
        CommitCase{"LettersKeepTheValue", {1, 1, 10000, 50}, "abc", '.', 50, false, "5.0"},
        CommitCase{"EmptyKeepsTheValue", {0, 0, 100, 7}, "", '.', 7, false, "7"},
        CommitCase{"LoneSignKeepsTheValue", {0, -10, 100, 7}, "-", '.', 7, false, "7"},
        CommitCase{"TwoSeparatorsAreNoNumber", {2, 0, 1000, 7}, "1.2.3", '.', 7, false, "0.07"},
        CommitCase{"SameNumberOtherFormNoChange", {0, 0, 100, 5}, "5.0", '.', 5, false, "5"},
        CommitCase{"FractionBelowDecimalFires", {1, 0, 100, 12}, "1.25", '.', 12, true, "1.2"},
        CommitCase{"CommaSeparator", {2, 0, 1000, 0}, "3,5", ',', 350, true, "3,50"},
        CommitCase{"PointIsNoNumberWithComma", {2, 0, 1000, 0}, "3.5", ',', 0, false, "0,00"},
        CommitCase{"NegativeTruncatesTowardsZero", {1, -100, 100, 0}, "-1.29", '.', -12, true, "-1.2"},
        CommitCase{"SmallNegativeShowsSign", {3, -100, 100, 0}, "-0.005", '.', -5, true, "-0.005"},
        CommitCase{"FifthDecimalRounds", {4, 0, 100000, 0}, "1.00005", '.', 10001, true, "1.0001"},
        CommitCase{"SpacesAroundAreIgnored", {0, 0, 100, 0}, " 42 ", '.', 42, true, "42"},
        CommitCase{"HugeNumberIsClamped", {4, 0, 55000, 3}, "99999999999", '.', 55000, true, "5.5000"},
        CommitCase{"TooLongIsNoNumber", {0, 0, 55000, 3}, "99999999999999999999", '.', 3, false, "3"},
        CommitCase{"OutsideValueClampsOnCommit", {0, 0, 10, 20}, "20", '.', 10, true, "10"}),
    [](const ::testing::TestParamInfo<CommitCase>& info) { return info.param.name; });

// caret is the index where the selection begins and selection is its length, with 0 for none. In
// "1.25" caret 2 and selection 2 therefore cover the "25" and leave the separator outside.
struct KeyCase {
  const char* name;
  char32_t ch;
  const char* text;
  int caret;
  int selection;
  bool accepted;
};

class NumEditKeyFilter : public ::testing::TestWithParam<KeyCase> {};

TEST_P(NumEditKeyFilter, LetsThroughOrRefuses) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(NumEditAcceptsChar(c.ch, c.text, c.caret, c.selection, '.'), c.accepted);
}

// A key is judged against the text that remains once the selection is replaced. A second minus is
// refused in "-12", yet accepted when the old minus is selected. A digit at caret 0 of "-12" is
// refused because it would give "5-12". Backspace and the copy shortcut arrive as control
// characters and must pass, or editing and copying would stop working in the field.
INSTANTIATE_TEST_SUITE_P(Keys, NumEditKeyFilter,
                         ::testing::Values(KeyCase{"MinusAtStart", U'-', "12", 0, 0, true},
                                           KeyCase{"MinusInside", U'-', "12", 1, 0, false},
                                           KeyCase{"SecondMinus", U'-', "-12", 0, 0, false},
                                           KeyCase{"MinusReplacingSelectedMinus", U'-', "-12", 0, 1, true},
                                           KeyCase{"SeparatorFirst", U'.', "12", 1, 0, true},
                                           KeyCase{"SecondSeparator", U'.', "1.2", 3, 0, false},
                                           KeyCase{"SeparatorReplacingSelectedOne", U'.', "1.2", 0, 3, true},
                                           KeyCase{"SeparatorOutsideSelection", U'.', "1.25", 2, 2, false},
                                           KeyCase{"DigitBeforeSign", U'5', "-12", 0, 0, false},
                                           KeyCase{"DigitOverSelectedSign", U'5', "-12", 0, 1, true},
                                           KeyCase{"DigitAfterSign", U'5', "-12", 1, 0, true},
                                           KeyCase{"DigitIntoEmpty", U'5', "", 0, 0, true},
                                           KeyCase{"Letter", U'a', "12", 2, 0, false},
                                           KeyCase{"Space", U' ', "12", 2, 0, false},
                                           KeyCase{"Comma", U',', "12", 2, 0, false},
                                           KeyCase{"Plus", U'+', "12", 0, 0, false},
                                           KeyCase{"NonLatinCharacter", U'\u00b5', "12", 2, 0, false},
                                           KeyCase{"Backspace", U'\b', "12", 2, 0, true},
                                           KeyCase{"CopyShortcut", U'\x03', "12", 0, 2, true}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// values needs one entry more than ticks, because the press itself already makes the first step.
// timerStarts is also the result expected from Release.
struct HoldCase {
  const char* name;
  Field field;
  bool up;
  int ticks;
  std::vector<int32_t> values;  // after the press, then after each tick
  bool timerStarts;
};

class NumEditHold : public ::testing::TestWithParam<HoldCase> {};

TEST_P(NumEditHold, StepsWhileHeldAndFiresOnceAtRelease) {
  const HoldCase& c = GetParam();
  NumEditRules rules = MakeField(c.field);
  // A press at the limit starts no timer and returns false. The assertion ends the case here,
  // since the values that follow mean nothing when the press itself went wrong.
  ASSERT_EQ(c.up ? rules.PressUp() : rules.PressDown(), c.timerStarts);
  std::vector<int32_t> seen{rules.Value()};
  for (int i = 0; i < c.ticks; ++i) {
    // Ticks go on after the limit is reached, to show that further ones leave the value there.
    rules.Tick();
    seen.push_back(rules.Value());
  }
  EXPECT_EQ(seen, c.values);
  // Release reports the change even when the limit was reached some ticks earlier. After it the
  // step is back to 0, so the next press does not begin with a grown step.
  EXPECT_EQ(rules.Release(), c.timerStarts);
  EXPECT_FALSE(rules.TimerRunning());
  EXPECT_EQ(rules.RepeatStep(), 0);
}

// From 0 the step is 1 up to 10, then 10 up to 100, then 100, so twenty ticks after the press end
// at 300. A grown step is shortened at the limit: with a maximum of 25 the step from 20 lands on
// 25 and not on 30.
INSTANTIATE_TEST_SUITE_P(
    Buttons, NumEditHold,
    ::testing::Values(
        HoldCase{"EndsExactlyAtMax", {0, 0, 100, 97}, true, 5, {98, 99, 100, 100, 100, 100}, true},
        HoldCase{"AtMaxDoesNothing", {0, 0, 100, 100}, true, 2, {100, 100, 100}, false},
        HoldCase{"AtMinDoesNothing", {0, 5, 100, 5}, false, 2, {5, 5, 5}, false},
        HoldCase{"DownEndsAtMin", {0, -2, 100, 0}, false, 3, {-1, -2, -2, -2}, true},
        HoldCase{"StepsGrowByTen",
                 {0, 0, 100000, 0},
                 true,
                 20,
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200, 300},
                 true},
        HoldCase{"GrownStepStopsAtMax",
                 {0, 0, 25, 0},
                 true,
                 12,
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 25, 25},
                 true}),
    [](const ::testing::TestParamInfo<HoldCase>& info) { return info.param.name; });

// The limit set last wins and the other one follows, so min never ends above max. The value stays
// at 60 and is merely out of range, because clamping is left to the commit.
TEST(NumEditLimits, MaxBelowMinTakesMinAlongAndKeepsTheValue) {
  NumEditRules rules = MakeField({0, 50, 100, 60});
  EXPECT_TRUE(rules.SetMax(40));
  EXPECT_EQ(rules.Min(), 40);
  EXPECT_EQ(rules.Max(), 40);
  EXPECT_EQ(rules.Value(), 60);
  EXPECT_FALSE(rules.InRange());
}

TEST(NumEditLimits, MinAboveMaxTakesMaxAlong) {
  NumEditRules rules = MakeField({0, 0, 100, 60});
  EXPECT_TRUE(rules.SetMin(200));
  EXPECT_EQ(rules.Max(), 200);
  EXPECT_FALSE(rules.InRange());
  // Setting the limit that is already in force reports no change.
  EXPECT_FALSE(rules.SetMin(200));
}

TEST(NumEditLimits, StartsWithTheInitialProperties) {
  NumEditRules rules;
  EXPECT_EQ(rules.Decimal(), 0);
  EXPECT_EQ(rules.Value(), 0);
  EXPECT_EQ(rules.Min(), 0);
  EXPECT_EQ(rules.Max(), 55000);
  EXPECT_TRUE(rules.InRange());
}

TEST(NumEditDecimal, AboveFourBecomesFour) {
  NumEditRules rules;
  // The result is true because the decimals change from 0 to 4, although 7 itself is not what gets
  // stored.
  EXPECT_TRUE(rules.SetDecimal(7));
  EXPECT_EQ(rules.Decimal(), 4);
  rules.SetValue(200);
  EXPECT_EQ(rules.Text('.'), "0.0200");
}

// The second step up and the third step down meet a limit and do nothing: 1, 2, 2, then 1, 0, 0.
TEST(NumEditArrows, StepOneUnitAndStopAtTheLimits) {
  NumEditRules rules = MakeField({0, 0, 2, 1});
  rules.StepUp();
  rules.StepUp();
  EXPECT_EQ(rules.Value(), 2);
  rules.StepDown();
  rules.StepDown();
  rules.StepDown();
  EXPECT_EQ(rules.Value(), 0);
}

// INT32_MIN has no positive counterpart in 32 bits, so formatting must not simply negate it. It is
// also far below the default minimum of 0, and SetValue still keeps it. Changing the decimals
// afterwards moves only the separator, not the stored number.
TEST(NumEditFormat, ShowsTheExtremeValues) {
  NumEditRules rules;
  rules.SetDecimal(4);
  rules.SetValue(INT32_MIN);
  EXPECT_EQ(rules.Text('.'), "-214748.3648");
  rules.SetDecimal(0);
  EXPECT_EQ(rules.Text('.'), "-2147483648");
}

}  // namespace
}  // namespace quillet
