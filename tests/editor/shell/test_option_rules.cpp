// The preferences dialog without a window: the tab shown first for each
// marker language, which font set each tab edits, the two check boxes that
// say the opposite of their settings, and the text a font field shows.
#include "editor/shell/option_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/fon/fon_file.h"
#include "platform/code_page.h"
#include "tests/platform/scratch_folder.h"
#include "tests/support/scoped_display_language.h"

namespace quillet {
namespace {

using testing::ScopedDisplayLanguage;

// Settings pass through PreferenceValues in both directions: Read copies them in, FontName gives
// access by tab and level, and Store writes them back. The description of a font field joins two
// other steps, reading the title out of the font file and padding it to a fixed number of columns
// before the file name. Its fixed messages follow the display language, so those tests set one
// explicitly. Marker languages without a font tab of their own lead to tab 0.
TEST(OptionRules, FirstTabFollowsTheMarkerLanguage) {
  struct Case {
    int markerLanguage;
    int tab;
  };
  for (const Case c : {Case{0, 1}, Case{2, 2}, Case{1, 0}, Case{3, 0}, Case{9, 0}, Case{-1, 0}})
    EXPECT_EQ(FirstFontTab(c.markerLanguage), c.tab) << "language " << c.markerLanguage;
}

// Every one of the nine names goes through its own tab and level and back
// to its own key; the check boxes show the inverse of their settings.
TEST(OptionRules, ValuesComeFromAndGoBackToTheirOwnKeys) {
  IniFile settings;
  // Nine different names make any mix-up of two keys visible, whether in the tab or in the level.
  settings.fontIso1 = u"w1.FON", settings.fontIso2 = u"w2.FON", settings.fontIso3 = u"w3.FON";
  settings.fontName1 = u"j1.FON", settings.fontName2 = u"j2.FON", settings.fontName3 = u"j3.FON";
  settings.fontGb1 = u"c1.FON", settings.fontGb2 = u"c2.FON", settings.fontGb3 = u"c3.FON";
  settings.showObjList = false;
  settings.backToSelect = true;
  PreferenceValues values = PreferenceValues::Read(settings);
  const char16_t* expected[3][3] = {{u"w1.FON", u"w2.FON", u"w3.FON"},
                                    {u"j1.FON", u"j2.FON", u"j3.FON"},
                                    {u"c1.FON", u"c2.FON", u"c3.FON"}};
  for (int tab = 0; tab < kFontTabCount; ++tab) {
    // Tabs count from 0 but levels from 1, hence the level - 1 in the table lookup.
    for (int level = 1; level <= kFontLevelCount; ++level)
      EXPECT_EQ(values.FontName(tab, level), expected[tab][level - 1]) << "tab " << tab << " level " << level;
  }
  EXPECT_TRUE(values.hideObjectList);
  EXPECT_FALSE(values.keepTool);

  // FontName hands out the stored string itself, so assigning to it or clearing it edits the
  // values that Store writes. One name per tab is changed here, and some of the others are checked
  // afterwards to have stayed.
  values.FontName(0, 3) = u"new-w3.FON";
  values.FontName(1, 1).clear();
  values.FontName(2, 2) = u"new-c2.FON";
  values.hideObjectList = false;
  values.keepTool = true;
  values.Store(settings);
  EXPECT_EQ(settings.fontIso3, u"new-w3.FON");
  // A cleared name is written back as empty and does not leave the old "j1.FON" in the settings.
  EXPECT_EQ(settings.fontName1, u"");
  EXPECT_EQ(settings.fontGb2, u"new-c2.FON");
  EXPECT_EQ(settings.fontIso1, u"w1.FON");
  EXPECT_EQ(settings.fontName2, u"j2.FON");
  EXPECT_TRUE(settings.showObjList);
  EXPECT_FALSE(settings.backToSelect);
}

TEST(OptionRules, PaddingCountsCharactersAboveCode127AsTwoColumns) {
  EXPECT_EQ(TextColumns(u"Gothic"), 6);
  // This is the boundary: code 127 takes one column and code 128 takes two, which makes 3.
  EXPECT_EQ(TextColumns(u"\u007f\u0080"), 3);
  EXPECT_EQ(TextColumns(u"ゴシック体"), 10);
  EXPECT_EQ(PadToColumns(u"Gothic", 20), u"Gothic" + std::u16string(14, u' '));
  EXPECT_EQ(PadToColumns(u"ゴシック体", 20), u"ゴシック体" + std::u16string(10, u' '));
  // Five wide characters and one narrow one fill the 11 columns exactly, so no blank is added. A
  // longer title, as on the next line, is returned whole and not cut.
  EXPECT_EQ(PadToColumns(u"ゴシック体A", 11), u"ゴシック体A");
  EXPECT_EQ(PadToColumns(u"a title longer than twenty", 20), u"a title longer than twenty");
}

class FontDescription : public ::testing::Test {
 protected:
  // The title is stored in code page 932, so the description has to convert it back before
  // counting columns. A failed assertion in this helper leaves only the helper, and the calling
  // test goes on without the file.
  void WriteFont(const char* name, std::u16string_view title) {
    std::string bytes;
    const std::string narrowTitle = platform::WideToCodePage(title, platform::CodePage::Cp932);
    ASSERT_EQ(formats::fon::Encode(narrowTitle, {}, bytes).result, formats::fon::WriteResult::Done);
    platform::testing::WriteFileBytes(folder_.path() / name, bytes);
  }
  std::u16string Describe(std::u16string_view name) { return FontFileDescription(folder_.path(), name); }

  platform::testing::ScratchFolder folder_;
};

TEST_F(FontDescription, ShowsThePaddedTitleAndTheFileName) {
  ScopedDisplayLanguage english(DisplayLanguage::English);
  WriteFont("gothic.FON", u"Gothic");
  WriteFont("mincho.FON", u"明朝体");
  // "Gothic" takes 6 columns and the three wide characters of the next title also take 6, so both
  // get 14 blanks before the bracket.
  EXPECT_EQ(Describe(u"gothic.FON"), u"Gothic              [gothic.FON]");
  EXPECT_EQ(Describe(u"mincho.FON"), u"明朝体              [mincho.FON]");
}

TEST_F(FontDescription, NamesAMissingSelectionAndAFileThatCannotBeRead) {
  // This file exists but cannot be decoded, and it must give the same message as an absent one.
  platform::testing::WriteFileBytes(folder_.path() / "short.FON", "too short for a header");
  {
    // The inner block ends this English setting before the Japanese one below is made.
    ScopedDisplayLanguage english(DisplayLanguage::English);
    EXPECT_EQ(Describe(u""), u"Not Selected");
    EXPECT_EQ(Describe(u"absent.FON"), u"Cannot Find Selected Font");
    EXPECT_EQ(Describe(u"short.FON"), u"Cannot Find Selected Font");
  }
  ScopedDisplayLanguage japanese(DisplayLanguage::Japanese);
  EXPECT_EQ(Describe(u""), u"選択なし");
  EXPECT_EQ(Describe(u"absent.FON"), u"指定フォントが見つかりません。");
}

}  // namespace
}  // namespace quillet
