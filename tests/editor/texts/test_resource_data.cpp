// The message catalogue as the user meets it: the language chosen at
// start-up decides every text, the font names and the character set.
#include "editor/texts/resource_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/scoped_display_language.h"

namespace quillet {
namespace {

using testing::ScopedDisplayLanguage;

// A catalogue object holds one current text per slot, together with the fonts and character set,
// and SetLanguage replaces them in place. A fresh object is English, and several tests use one as
// the reference for comparison. Most tests work on a local catalogue and cannot disturb each
// other. Text and FormatCatalogueText instead read the process-wide one, so their tests choose its
// language with ScopedDisplayLanguage. Loops over all slots then check that no language leaves a
// gap where English has a text.
TEST(ResourceData, StartsInEnglish) {
  const TResourceData catalogue;
  EXPECT_EQ(catalogue.language(), 1);
  EXPECT_EQ(catalogue.charSet(), 0);
  EXPECT_EQ(catalogue.uiFontName(), "Tahoma");
  EXPECT_EQ(catalogue.fixedFontName(), "Courier New");
  EXPECT_EQ(catalogue.text(TextId::MenuFile), u"&File");
  EXPECT_EQ(catalogue.text(TextId::ProgramTitle), u"Logo data editing");
}

// number is what SetLanguage receives and language() must return, and the remaining fields are
// what the catalogue holds after that switch.
struct LanguageCase {
  int number;
  uint8_t charSet;
  const char* uiFont;
  const char* fixedFont;
  const char16_t* fileMenu;
  const char16_t* manualPath;
  const char16_t* otherError;
};

class ResourceDataLanguage : public ::testing::TestWithParam<LanguageCase> {};

// The catalogue starts in English, so the case for language 1 shows that choosing the current
// language again changes nothing.
TEST_P(ResourceDataLanguage, SetLanguageReplacesFontsAndTexts) {
  const LanguageCase& c = GetParam();
  TResourceData catalogue;
  catalogue.SetLanguage(c.number);
  EXPECT_EQ(catalogue.language(), c.number);
  EXPECT_EQ(catalogue.charSet(), c.charSet);
  EXPECT_EQ(catalogue.uiFontName(), c.uiFont);
  EXPECT_EQ(catalogue.fixedFontName(), c.fixedFont);
  EXPECT_EQ(catalogue.text(TextId::MenuFile), c.fileMenu);
  EXPECT_EQ(catalogue.text(TextId::ManualPath), c.manualPath);
  EXPECT_EQ(catalogue.text(TextId::FailureOther), c.otherError);
}

// Chinese and German show the English text where no translation exists yet.
INSTANTIATE_TEST_SUITE_P(
    Languages, ResourceDataLanguage,
    ::testing::Values(LanguageCase{0, 128, "MS UI Gothic", "MS Gothic", u"ファイル(&F)",
                                   u"manual\\\\LogoDataEditing-J.pdf", u"その他のエラー"},
                      LanguageCase{1, 0, "Tahoma", "Courier New", u"&File",
                                   u"manual\\\\LogoDataEditing-E.pdf", u"Other error"},
                      LanguageCase{2, 134, "Tahoma", "Courier New", u"&File",
                                   u"manual\\\\LogoDataEditing-C.pdf", u"其他错误"},
                      LanguageCase{3, 0, "Tahoma", "Courier New", u"&File",
                                   u"manual\\\\LogoDataEditing-E.pdf", u"Sonstiger Fehler"}));

// The number and the content part ways here: language() returns the unknown number, while the
// fonts, the character set and the texts stay as they were. Code that needs to know which texts
// are loaded cannot rely on language() alone.
TEST(ResourceData, NumberOutsideTheFourLanguagesKeepsTheCurrentTexts) {
  // 4 is the first number past the valid range 0 to 3. Both -1 and 255 must come back unchanged,
  // so the number cannot be held in a single byte.
  for (const int number : {7, 4, -1, 255}) {
    SCOPED_TRACE(number);
    TResourceData catalogue;
    // Japanese is loaded first so that keeping the current texts can be told apart from falling
    // back to the English default.
    catalogue.SetLanguage(0);
    catalogue.SetLanguage(number);
    EXPECT_EQ(catalogue.language(), number);
    EXPECT_EQ(catalogue.charSet(), 128);
    EXPECT_EQ(catalogue.uiFontName(), "MS UI Gothic");
    EXPECT_EQ(catalogue.fixedFontName(), "MS Gothic");
    EXPECT_EQ(catalogue.text(TextId::MenuFile), u"ファイル(&F)");
  }
  // Without an earlier switch, the texts that are kept are the English ones the object started
  // with.
  TResourceData english;
  english.SetLanguage(7);
  EXPECT_EQ(english.text(TextId::MenuFile), u"&File");
  EXPECT_EQ(english.uiFontName(), "Tahoma");
}

TEST(ResourceData, SwitchingBackRestoresEveryText) {
  TResourceData catalogue;
  catalogue.SetLanguage(0);
  catalogue.SetLanguage(1);
  const TResourceData english;
  // Every slot is compared, since one that the switch to English skipped would still hold its
  // Japanese text.
  for (std::size_t slot = 0; slot < kTextCount; ++slot) {
    const auto id = static_cast<TextId>(slot);
    EXPECT_EQ(catalogue.text(id), english.text(id)) << "slot " << slot;
  }
}

// An empty English entry must overwrite the Japanese text that came before it. If the switch
// skipped empty entries, the Japanese sentence would stay on screen in English. German takes over
// the empty text as well.
TEST(ResourceData, SlotEmptyInEnglishShowsEmpty) {
  TResourceData catalogue;
  catalogue.SetLanguage(0);
  EXPECT_EQ(catalogue.text(TextId::SetupSoftwareNotRunningJapaneseOnly),
            u"パソコン設定ソフトが起動していません。");
  catalogue.SetLanguage(1);
  EXPECT_EQ(catalogue.text(TextId::SetupSoftwareNotRunningJapaneseOnly), u"");
  catalogue.SetLanguage(3);
  EXPECT_EQ(catalogue.text(TextId::SetupSoftwareNotRunningJapaneseOnly), u"");
}

TEST(ResourceData, FreeTextFollowsTheProcessWideCatalogue) {
  {
    // The free functions take no catalogue argument, so the language has to be set for the whole
    // process. The inner block ends this setting before the English one is made.
    ScopedDisplayLanguage japanese(DisplayLanguage::Japanese);
    EXPECT_EQ(ResourceData().language(), 0);
    EXPECT_EQ(Text(TextId::SaveChangesQuestion), u"ロゴが変更されています。保存しますか？");
  }
  ScopedDisplayLanguage english(DisplayLanguage::English);
  EXPECT_EQ(Text(TextId::SaveChangesQuestion),
            u"This Logo has been modified. Do you want to save the changes?");
}

TEST(FormatCatalogueText, FillsTheFieldsInOrder) {
  {
    ScopedDisplayLanguage english(DisplayLanguage::English);
    EXPECT_EQ(FormatCatalogueText(TextId::ChangeModelForFileQuestion, u"QX-1"),
              u"This file is for QX-1. Do you want to change the machine?");
    // The arguments fill the fields from left to right, so the count before has to be passed first
    // and the count after second.
    EXPECT_EQ(FormatCatalogueText(TextId::OptimizeReport, u"1200", u"980"),
              u"Optimization was completed.\n\nBefore : 1200[points]\nAfter : 980[points]");
    EXPECT_EQ(FormatCatalogueText(TextId::OpeningFileSaveQuestion, u"a b.LOGO"),
              u"Opening \"a b.LOGO\"\nDo you want to save the changes?");
  }
  ScopedDisplayLanguage japanese(DisplayLanguage::Japanese);
  EXPECT_EQ(FormatCatalogueText(TextId::ChangeModelSaveQuestion, u"QX-1"),
            u"機種を QX-1 へ変更します。\n現在編集中のファイルを保存しますか？");
  EXPECT_EQ(FormatCatalogueText(TextId::OptimizeReport, u"1200", u"980"),
            u"最適化が終了しました。\n\n最適化前：1200[ポイント]\n最適化後：980[ポイント]");
  // An argument that itself holds "%s" is not expanded again.
  EXPECT_EQ(FormatCatalogueText(TextId::UndoActionHint, u"%s"), u"\"%s\" を元に戻します。");
}

// The slots whose English text is empty; every other slot has a text in
// Japanese and in English.
bool EmptyInEnglish(TextId id) {
  switch (id) {
    case TextId::ProgramTitleWithVersion:
    case TextId::UnitLines:
    case TextId::SetupSoftwareNotRunningJapaneseOnly:
    case TextId::HandOverCancelledJapaneseOnly:
    case TextId::UnitTimes:  // "[倍]" has no English counterpart
    case TextId::ObsoleteMark: return true;
    default: return false;
  }
}

TEST(ResourceData, EverySlotHasItsTextInJapaneseAndEnglish) {
  TResourceData japanese;
  japanese.SetLanguage(0);
  const TResourceData english;
  for (std::size_t slot = 0; slot < kTextCount; ++slot) {
    const auto id = static_cast<TextId>(slot);
    SCOPED_TRACE(slot);
    // Japanese has no exceptions, so even the slots that are empty in English need a text here.
    EXPECT_FALSE(japanese.text(id).empty());
    // Comparing the two answers, and not just asking for a text, also fails when a listed slot
    // later receives an English text.
    EXPECT_EQ(english.text(id).empty(), EmptyInEnglish(id));
  }
}

// A missing translation has to be filled from English, or a menu entry or message would appear
// blank. The comparison works both ways, so Chinese and German may not have a text where English
// has none.
TEST(ResourceData, ChineseAndGermanShowATextWhereverEnglishHasOne) {
  const TResourceData english;
  for (const int number : {2, 3}) {
    TResourceData catalogue;
    catalogue.SetLanguage(number);
    for (std::size_t slot = 0; slot < kTextCount; ++slot) {
      const auto id = static_cast<TextId>(slot);
      EXPECT_EQ(catalogue.text(id).empty(), english.text(id).empty())
          << "language " << number << " slot " << slot;
    }
  }
}

// Both languages of a slot sit side by side, so one case checks the initial English and the switch
// to Japanese on the same object.
struct QuotedText {
  TextId id;
  const char16_t* japanese;
  const char16_t* english;
};

class ResourceDataQuotedText : public ::testing::TestWithParam<QuotedText> {};

// Texts whose exact characters matter: full-width digits, trailing blanks,
// doubled backslashes, quotes, line breaks and the shared message box words.
TEST_P(ResourceDataQuotedText, ShowsTheExactCharacters) {
  const QuotedText& c = GetParam();
  TResourceData catalogue;
  // English is read before any SetLanguage call and so relies on the language a new catalogue
  // starts with. The order matters, because the next line replaces the text.
  EXPECT_EQ(catalogue.text(c.id), c.english);
  catalogue.SetLanguage(0);
  EXPECT_EQ(catalogue.text(c.id), c.japanese);
}

// Trailing blanks belong to the text and must not be trimmed: the Japanese word for a straight
// line ends in three ordinary blanks, the one for undefined in two full-width ones, and "Cannot
// save. " in one. The four backslashes in the source stand for two in the text. A "%s" is returned
// untouched here, as it is filled in only by FormatCatalogueText. The English text need not match
// the Japanese in content, as the shorter save message shows.
INSTANTIATE_TEST_SUITE_P(
    Texts, ResourceDataQuotedText,
    ::testing::Values(QuotedText{TextId::MenuZoom10, u"０．１０倍", u"x0.10"},
                      QuotedText{TextId::MenuZoom30000, u"３００倍", u"x300"},
                      QuotedText{TextId::PointTypeStraight, u"直線   ", u"Straight"},
                      QuotedText{TextId::UndefinedLabel, u"未定義　　", u"Undefined"},
                      QuotedText{TextId::FontEditorManualPath,
                                 u"manual\\\\FontDataEditingSoftware Operation Manual.pdf",
                                 u"manual\\\\FontDataEditingSoftware Operation Manual.pdf"},
                      QuotedText{TextId::RedoActionHint, u"\"%s\" をやり直します。", u"Redo \"%s\""},
                      QuotedText{TextId::SaveTooManyCoordinates,
                                 u"ファイルを保存できません。\n最大座標数をオーバーしました。",
                                 u"Cannot save. "},
                      QuotedText{TextId::StatusSelectObjects, u"選択ツール：部品を選択してください。",
                                 u"Select Tool : Select Object(s)."},
                      QuotedText{TextId::WaitMessage, u"処理中です。", u"Making Vector Data..."},
                      QuotedText{TextId::CaptionWarning, u"ワーニング", u"Warning"},
                      QuotedText{TextId::ButtonNo, u"いいえ", u"No"},
                      QuotedText{TextId::UnnamedObject, u"名称なし", u"Unnamed Object"},
                      QuotedText{TextId::ModelLabel, u"機種", u"Model :"}));

}  // namespace
}  // namespace quillet
