/*
 * Tests filling %s fields in UTF-16 patterns and comparing UTF-16 texts without regard to case.
 * Both areas run from tables of cases, each followed by a plain test for what a table row cannot
 * express: the variadic call form of FormatText, and texts built around kCompareTextLimit.
 */
#include "platform/text_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/code_page.h"

namespace platform {
namespace {

struct FormatCase {
  const char* label;
  std::u16string pattern;
  // These are views, so the characters must outlive the case; the table passes string literals,
  // which last for the whole run.
  std::vector<std::u16string_view> args;
  std::u16string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in place of a dump of
// the struct's bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.label; }

class FormatTextTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTextTable, FillsFieldsInOrder) {
  const FormatCase& c = GetParam();
  // Converting both sides to UTF-8 lets a mismatch print as readable text.
  EXPECT_EQ(Utf16ToUtf8(FormatText(c.pattern, c.args)), Utf16ToUtf8(c.expected));
}

// A pattern is read once from left to right. In %%s the first two characters become one percent
// sign, so the s is plain text and the argument goes unused. %d is copied and takes no argument,
// which leaves a for the %s after it. Inserted text is not searched for fields: %s%s with the
// arguments %s and x gives %sx.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatTextTable,
    ::testing::Values(FormatCase{"OneField",
                                 u"Cannot Open [ %s ] as background image.",
                                 {u"bg.bmp"},
                                 u"Cannot Open [ bg.bmp ] as background image."},
                      FormatCase{"TwoFields",
                                 u"%s(%s)にアップロード中です。",
                                 {u"QX-R7", u"Line 2"},
                                 u"QX-R7(Line 2)にアップロード中です。"},
                      FormatCase{"FieldsAtBothEnds", u"%s-%s", {u"a", u"b"}, u"a-b"},
                      FormatCase{"MissingArgumentIsEmpty", u"[%s] [%s]", {u"a"}, u"[a] []"},
                      FormatCase{"NoArguments", u"[%s]", {}, u"[]"},
                      FormatCase{"ExtraArgumentIgnored", u"%s", {u"a", u"b"}, u"a"},
                      FormatCase{"PercentPercent", u"100%% of %s", {u"a"}, u"100% of a"},
                      FormatCase{"PercentPercentBeforeS", u"%%s", {u"a"}, u"%s"},
                      FormatCase{"OtherConversionKept", u"%d %s", {u"a"}, u"%d a"},
                      FormatCase{"LonePercentAtEnd", u"50%", {u"a"}, u"50%"},
                      FormatCase{"ArgumentIsNotRescanned", u"%s%s", {u"%s", u"x"}, u"%sx"},
                      FormatCase{"EmptyPattern", u"", {u"a"}, u""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FormatText, AcceptsArgumentsDirectly) {
  const std::u16string model = u"QX-R7";
  EXPECT_EQ(FormatText(u"%s(%s)", model, u"Line 2"), u"QX-R7(Line 2)");
  EXPECT_EQ(FormatText(u"[%s]"), u"[]");
}

struct CompareCase {
  std::u16string a;
  std::u16string b;
  int sign;
};

class CompareTextNoCaseTable : public ::testing::TestWithParam<CompareCase> {};

// Reduces a result to -1, 0 or 1, since the tests rely on the sign and not on the size of the
// difference.
int Sign(int value) { return (value > 0) - (value < 0); }

TEST_P(CompareTextNoCaseTable, OrdersIgnoringCase) {
  const CompareCase& c = GetParam();
  EXPECT_EQ(Sign(CompareTextNoCase(c.a, c.b)), c.sign);
  // Swapping the operands must flip the sign, which would expose folding applied to one side only.
  EXPECT_EQ(Sign(CompareTextNoCase(c.b, c.a)), -c.sign);
}

// ÷ and × lie 0x20 apart (U+00F7 and U+00D7), like the Latin-1 letter pairs, so folding by offset
// alone would wrongly make them equal. ÿ and Ÿ are a pair that this offset does not link. Hiragana
// and katakana stay distinct: ろ (U+308D) sorts before ロ (U+30ED).
INSTANTIATE_TEST_SUITE_P(Texts, CompareTextNoCaseTable,
                         ::testing::Values(CompareCase{u"Logo.VEC", u"LOGO.vec", 0}, CompareCase{u"", u"", 0},
                                           CompareCase{u"abc", u"ABD", -1}, CompareCase{u"ab", u"ABC", -1},
                                           CompareCase{u"", u"a", -1},
                                           CompareCase{u"Grüße", u"GRÜSSE", 1},  // ß has no single upper case
                                           CompareCase{u"àéîõü", u"ÀÉÎÕÜ", 0}, CompareCase{u"ÿ", u"Ÿ", 0},
                                           CompareCase{u"łódź", u"ŁÓDŹ", 0}, CompareCase{u"ĳ", u"Ĳ", 0},
                                           CompareCase{u"ｌｏｇｏ", u"ＬＯＧＯ", 0},
                                           CompareCase{u"÷", u"×", 1},  // signs, not letters
                                           CompareCase{u"ロゴ", u"ロゴ", 0},
                                           CompareCase{u"ろご", u"ロゴ", -1}));

TEST(CompareTextNoCase, IgnoresDifferencesBeyondTheLimit) {
  // One unit short of the limit, so the first character appended is the last one compared. In aa
  // against AB the difference falls just past it and the texts count as equal.
  const std::u16string prefix(kCompareTextLimit - 1, u'x');
  EXPECT_LT(CompareTextNoCase(prefix + u"a", prefix + u"b"), 0);
  EXPECT_EQ(CompareTextNoCase(prefix + u"aa", prefix + u"AB"), 0);
  EXPECT_EQ(CompareTextNoCase(prefix + u"a", prefix + u"a" + u"tail"), 0);
}

}  // namespace
}  // namespace platform
