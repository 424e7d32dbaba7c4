/*
 * Checks the conversions between UTF-16 and the Windows code pages, and between UTF-8 and UTF-16.
 * Tables of cases drive the well-formed text, and each row is run in both directions, so a row has
 * to be reversible. Separate tests cover what can't round-trip: characters the target page lacks,
 * broken surrogates and damaged byte sequences. In those the number of substitutes matters as much
 * as their presence, because it shows how much input was consumed per error.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

struct CodePageCase {
  const char* name;
  CodePage codePage;
  std::u16string wide;
  std::string bytes;
};

// gtest finds this overload by argument-dependent lookup and uses it in failure messages; without
// it the parameter would be shown as a dump of raw object bytes.
void PrintTo(const CodePageCase& c, std::ostream* os) { *os << c.name; }

class CodePageRoundTrip : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageRoundTrip, EncodesToTheWindowsBytes) {
  EXPECT_EQ(WideToCodePage(GetParam().wide, GetParam().codePage), GetParam().bytes);
}

TEST_P(CodePageRoundTrip, DecodesTheWindowsBytes) {
  EXPECT_EQ(CodePageToWide(GetParam().bytes, GetParam().codePage), GetParam().wide);
}

// Several double-byte rows have a trail byte in the ASCII range: ゴ is 0x83 0x53, and 0x53 alone is
// 'S', so bytes can't be classified without their lead. The literal for Grüße is split after \xDF
// because 'e' is a hex digit and would otherwise be read as part of the escape. Names become test
// names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Characters, CodePageRoundTrip,
    ::testing::Values(CodePageCase{"Katakana", CodePage::Cp932, u"ロゴ", "\x83\x8D\x83\x53"},
                      CodePageCase{"HalfWidthKatakana", CodePage::Cp932, u"ｶﾅ", "\xB6\xC5"},
                      CodePageCase{"FullWidthLatin", CodePage::Cp932, u"Ａ１", "\x82\x60\x82\x50"},
                      // Characters where Windows' table differs from plain Shift-JIS.
                      CodePageCase{"FullWidthTilde", CodePage::Cp932, u"\uFF5E", "\x81\x60"},
                      CodePageCase{"ParallelTo", CodePage::Cp932, u"\u2225", "\x81\x61"},
                      CodePageCase{"FullWidthMinus", CodePage::Cp932, u"\uFF0D", "\x81\x7C"},
                      CodePageCase{"NecCircledDigit", CodePage::Cp932, u"①", "\x87\x40"},
                      CodePageCase{"AsciiBackslashStays", CodePage::Cp932, u"a\\~", "a\\~"},
                      CodePageCase{"MixedWithAscii", CodePage::Cp932, u"A-ロゴ.VEC",
                                   "A-\x83\x8D\x83\x53.VEC"},
                      CodePageCase{"GbkChinese", CodePage::Cp936, u"中文", "\xD6\xD0\xCE\xC4"},
                      CodePageCase{"GbkEuro", CodePage::Cp936, u"€", "\x80"},
                      CodePageCase{"Cp1252Euro", CodePage::Cp1252, u"€", "\x80"},
                      CodePageCase{"Cp1252Latin", CodePage::Cp1252, u"Grüße",
                                   "Gr\xFC\xDF"
                                   "e"},
                      CodePageCase{"Empty", CodePage::Cp932, u"", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WideToCodePage, UnrepresentableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(WideToCodePage(u"a€b", CodePage::Cp932), "a?b");
  EXPECT_EQ(WideToCodePage(u"ロゴ", CodePage::Cp1252), "??");
  EXPECT_EQ(WideToCodePage(u"x한y", CodePage::Cp936), "x?y");
}

TEST(WideToCodePage, CharacterOutsideTheBmpIsOneQuestionMark) {
  EXPECT_EQ(WideToCodePage(u"a\U0001F600b", CodePage::Cp932), "a?b");
}

TEST(WideToCodePage, UnpairedSurrogatesBecomeQuestionMarks) {
  const std::u16string loneHigh{u'a', char16_t(0xD800), u'b'};
  const std::u16string loneLow{u'a', char16_t(0xDC00), u'b'};
  const std::u16string highAtEnd{u'a', char16_t(0xD800)};
  EXPECT_EQ(WideToCodePage(loneHigh, CodePage::Cp932), "a?b");
  EXPECT_EQ(WideToCodePage(loneLow, CodePage::Cp1252), "a?b");
  EXPECT_EQ(WideToCodePage(highAtEnd, CodePage::Cp936), "a?");
}

// Each round adds two units and three bytes, giving 10000 units and 15000 bytes. A period of three
// makes round offsets awkward: 4096 mod 3 is 1, so a split there falls between 0x83 and its trail
// byte 0x8D.
TEST(WideToCodePage, LongTextCrossesTheConversionChunks) {
  std::u16string wide;
  std::string bytes;
  for (int i = 0; i < 5000; ++i) {
    wide += u"ロ€";
    bytes += "\x83\x8D?";
  }
  EXPECT_EQ(WideToCodePage(wide, CodePage::Cp932), bytes);
  // The round trip uses Cp936 because it holds both characters. In Cp932 the euro sign has already
  // become '?', which can't be decoded back.
  EXPECT_EQ(CodePageToWide(WideToCodePage(wide, CodePage::Cp936), CodePage::Cp936), wide);
}

// A lead byte with nothing after it gives one U+FFFD and is not dropped. In the second input 0xD6
// 0xD0 is a complete character, and only the final 0xCE is left alone.
TEST(CodePageToWide, TruncatedDoubleByteAtTheEndBecomesReplacement) {
  EXPECT_EQ(CodePageToWide("A\x83", CodePage::Cp932), u"A\uFFFD");
  EXPECT_EQ(CodePageToWide("\xD6\xD0\xCE", CodePage::Cp936), u"中\uFFFD");
}

TEST(CodePageToWide, InvalidByteBecomesReplacementAndDecodingGoesOn) {
  // 0x81 0x20: a lead byte followed by a byte that cannot trail it; the
  // space is decoded on its own.
  EXPECT_EQ(CodePageToWide("\x81 x", CodePage::Cp932), u"\uFFFD x");
  // The literals are split before 'b' because it is a hex digit and would extend the escape. 0xFF
  // is not a lead byte in Cp936, so 'b' must not be taken as its trail.
  EXPECT_EQ(CodePageToWide("a\xFF"
                           "b",
                           CodePage::Cp936),
            u"a\uFFFDb");
  // 0x81 has no character in Cp1252, although it is a lead byte in the two double-byte pages.
  EXPECT_EQ(CodePageToWide("a\x81"
                           "b",
                           CodePage::Cp1252),
            u"a\uFFFDb");
}

struct Utf8Case {
  const char* name;
  std::string utf8;
  std::u16string utf16;
};

void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class Utf8Valid : public ::testing::TestWithParam<Utf8Case> {};

// Running both directions on one row also proves that the UTF-8 written is the shortest form,
// since the bytes must match exactly.
TEST_P(Utf8Valid, ConvertsBothWays) {
  EXPECT_EQ(Utf8ToUtf16(GetParam().utf8), GetParam().utf16);
  EXPECT_EQ(Utf16ToUtf8(GetParam().utf16), GetParam().utf8);
}

// The rows sit on the length limits: U+FFFF is the last code point in three bytes and one unit,
// and U+10FFFF the last of all. U+1F600 shows the pair arithmetic: 0x1F600 - 0x10000 = 0xF600,
// whose upper and lower ten bits give 0xD83D and 0xDE00.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8Valid,
                         ::testing::Values(Utf8Case{"Empty", "", u""},
                                           Utf8Case{"Ascii", "logo.VEC", u"logo.VEC"},
                                           Utf8Case{"TwoBytes", "\xC3\xBC", u"\u00FC"},
                                           Utf8Case{"ThreeBytes", "\xE3\x83\xAD", u"ロ"},
                                           Utf8Case{"LastBmp", "\xEF\xBF\xBF", u"\uFFFF"},
                                           Utf8Case{"SurrogatePair", "\xF0\x9F\x98\x80", u"\U0001F600"},
                                           Utf8Case{"LargestCodePoint", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"}),
                         [](const auto& info) { return std::string(info.param.name); });

class Utf8Malformed : public ::testing::TestWithParam<Utf8Case> {};

// Only decoding is checked, because U+FFFD encodes to EF BF BD and never to the damaged input.
TEST_P(Utf8Malformed, BecomesReplacementCharacters) {
  EXPECT_EQ(Utf8ToUtf16(GetParam().utf8), GetParam().utf16);
}

// The count of U+FFFD follows from where a sequence stops being possible. After 0xE0 the next byte
// must be at least 0xA0, so E0 80 AF fails at once and yields three; ED A0 and F4 90 fail at their
// second byte in the same way. E3 83 is a proper start that merely ends early, so it yields one.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Malformed,
    ::testing::Values(Utf8Case{"LoneContinuation",
                               "a\x80"
                               "b",
                               u"a\uFFFDb"},
                      Utf8Case{"InvalidLead", "\xFF\xC0", u"\uFFFD\uFFFD"},
                      Utf8Case{"OverlongSlash", "\xC0\xAF", u"\uFFFD\uFFFD"},
                      Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
                      Utf8Case{"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                      Utf8Case{"AboveUnicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                      // A truncated sequence is one replacement for its valid prefix.
                      Utf8Case{"TruncatedAtEnd", "a\xE3\x83", u"a\uFFFD"},
                      Utf8Case{"TruncatedBeforeAscii", "\xF0\x9F\x98z", u"\uFFFDz"}),
    [](const auto& info) { return std::string(info.param.name); });

// 0xD83D and 0xDE00 form a pair only in that order. Reversed, each is an error of its own and
// gives its own EF BF BD.
TEST(Utf16ToUtf8, UnpairedSurrogatesBecomeReplacementCharacters) {
  const std::u16string loneHigh{u'a', char16_t(0xD83D), u'b'};
  const std::u16string loneLow{char16_t(0xDE00)};
  const std::u16string reversedPair{char16_t(0xDE00), char16_t(0xD83D)};
  EXPECT_EQ(Utf16ToUtf8(loneHigh),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(Utf16ToUtf8(loneLow), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf16ToUtf8(reversedPair), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace platform
