/*
 * Checks how failure codes turn into the text shown to the user. FailureMessage maps a code to a
 * text id, and FailureText adds the code number to that text in the current display language. The
 * expected strings pin the wording for chosen codes, while the last test walks through all 256
 * codes and compares the four languages. The display language is shared state, so each check sets
 * it through a scoped object that must stay alive while the text is fetched.
 */
#include "editor/editing/failure_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "editor/commands/failure_messages.h"
#include "editor/texts/resource_data.h"
#include "tests/support/scoped_display_language.h"

namespace quillet {
namespace {

using testing::ScopedDisplayLanguage;

// The expected strings include the ending with the code, such as "(80 )" with its space before the
// bracket. The code is kept as an int and narrowed to uint8_t only for the call.
struct FailureTextCase {
  int code;
  std::u16string english;
  std::u16string japanese;
};

class FailureTextTest : public ::testing::TestWithParam<FailureTextCase> {};

TEST_P(FailureTextTest, ShowsMessageAndCodeInTheDisplayLanguage) {
  const FailureTextCase& c = GetParam();
  const auto code = static_cast<uint8_t>(c.code);
  {
    // The inner braces end the English scope before the Japanese one begins, so the two settings
    // never overlap.
    ScopedDisplayLanguage english(DisplayLanguage::English);
    EXPECT_EQ(FailureText(code), c.english);
  }
  ScopedDisplayLanguage japanese(DisplayLanguage::Japanese);
  EXPECT_EQ(FailureText(code), c.japanese);
}

// Several codes share a message and differ only in the number, such as 130 and 180. Code 83 has a
// line break only in English and 198 only in Japanese, so both directions are covered.
INSTANTIATE_TEST_SUITE_P(
    Codes, FailureTextTest,
    ::testing::Values(
        FailureTextCase{80, u"The Object(s) is out of area. (80 )", u"エリア外に移動しました。 (80 )"},
        FailureTextCase{101, u"Point is out of area. (101 )", u"構成点の入力がエリア外です。 (101 )"},
        FailureTextCase{10, u"Selected Object(s) is already at bottom. (10 )",
                        u"すでに、最下部に移動しています。 (10 )"},
        FailureTextCase{83,
                        u"The Object(s) cannot be modified, \nbecause it includes the object that has no "
                        u"element. (83 )",
                        u"空の部品が存在するため、編集できません。 (83 )"},
        FailureTextCase{115, u"Fail to create Object(s). (115 )", u"部品の作成に失敗しました。 (115 )"},
        FailureTextCase{130, u"Selected Object(s) is out of area. (130 )",
                        u"選択部品が範囲外になりました。 (130 )"},
        FailureTextCase{180, u"Selected Object(s) is out of area. (180 )",
                        u"選択部品が範囲外になりました。 (180 )"},
        FailureTextCase{131, u"Cannot move/modify selected Object(s). (131 )",
                        u"選択部品を移動/変形できませんでした。 (131 )"},
        FailureTextCase{182, u"Cannot move/modify selected Object(s). (182 )",
                        u"選択部品を移動/変形できませんでした。 (182 )"},
        FailureTextCase{198, u"Cannot fill. Please check the parameter. (198 )",
                        u"ハッチングができません。\nハッチングのパラメータを確認してください。 (198 )"},
        FailureTextCase{220, u"Too many points for optimize (220 )",
                        u"構成点が多すぎるため最適化できません。 (220 )"},
        // Codes without a message of their own.
        FailureTextCase{255, u"Other error (255 )", u"その他のエラー (255 )"},
        FailureTextCase{0, u"Other error (0 )", u"その他のエラー (0 )"},
        FailureTextCase{132, u"Other error (132 )", u"その他のエラー (132 )"}));

TEST(FailureText, CodesWhoseReporterOrCallerSpeaksHaveNoText) {
  for (const DisplayLanguage language : {DisplayLanguage::Japanese, DisplayLanguage::English}) {
    ScopedDisplayLanguage scoped(language);
    // The result is no value at all rather than an empty string, so a caller can tell that there
    // is nothing to show.
    EXPECT_EQ(FailureText(kCodeNoMessage), std::nullopt);
    EXPECT_EQ(FailureText(kCodeCallerTells), std::nullopt);
  }
}

TEST(FailureText, ChineseAndGermanFollowTheDisplayLanguage) {
  {
    ScopedDisplayLanguage chinese(DisplayLanguage::Chinese);
    EXPECT_EQ(FailureText(255), u"其他错误 (255 )");
  }
  ScopedDisplayLanguage german(DisplayLanguage::German);
  EXPECT_EQ(FailureText(255), u"Sonstiger Fehler (255 )");
}

// Every message exists in all four languages, and the translations keep the
// line break of the original that has one (the Japanese or the English).
TEST(FailureMessage, EveryCodeHasAllFourLanguagesWithTheSameLineBreaks) {
  // The text is copied into a string of its own while the chosen language is still in force.
  const auto textIn = [](DisplayLanguage language, TextId id) {
    ScopedDisplayLanguage scoped(language);
    return std::u16string(Text(id));
  };
  const auto lineBreaks = [](std::u16string_view text) { return std::ranges::count(text, u'\n'); };
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int code = 0; code <= 255; ++code) {
    SCOPED_TRACE(code);
    const std::optional<TextId> message = FailureMessage(static_cast<uint8_t>(code));
    if (code == kCodeNoMessage || code == kCodeCallerTells) {
      EXPECT_FALSE(message.has_value());
      continue;
    }
    // This must stop the test on failure, since the lines below dereference the optional.
    ASSERT_TRUE(message.has_value());
    const std::u16string japanese = textIn(DisplayLanguage::Japanese, *message);
    const std::u16string english = textIn(DisplayLanguage::English, *message);
    const std::u16string chinese = textIn(DisplayLanguage::Chinese, *message);
    const std::u16string german = textIn(DisplayLanguage::German, *message);
    for (const std::u16string& text : {japanese, english, chinese, german}) EXPECT_FALSE(text.empty());
    // A translation equal to the English text would mean that the entry was never translated.
    EXPECT_NE(chinese, english);
    EXPECT_NE(german, english);
    // Taking the larger count finds the break whichever original has it. For code 83 the counts
    // are 0 in Japanese and 1 in English, so Chinese and German need 1.
    const auto originalBreaks = std::max(lineBreaks(japanese), lineBreaks(english));
    EXPECT_EQ(lineBreaks(chinese), originalBreaks);
    EXPECT_EQ(lineBreaks(german), originalBreaks);
  }
}

}  // namespace
}  // namespace quillet
