// The preferences dialog from the File menu: the font tab shown first, a
// font chosen from another folder copied into the font folder (with the
// question before one of the same name is replaced), Clear, the inverted
// check boxes, OK saving and applying, and Cancel changing nothing.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>

#include "editor/shell/desktop/obj_info_frame.h"
#include "editor/shell/desktop/qt_text.h"
#include "tests/editor/shell/desktop/window/settings_dialog_fixture.h"

namespace quillet::test {
namespace {

QString Q(const char16_t* text) { return QString::fromUtf16(text); }
QString Field(QWidget& dialog, const char* name) { return dialog.findChild<QLineEdit*>(name)->text(); }
// A click where the user clicks a check box: on its box, at the left.
void ClickBox(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

class OptionFormTest : public SettingsDialogTest {
 protected:
  // The lines of the property panel's object list with nothing selected.
  int ListedObjects() {
    // Clears the selection as a side effect. The count is that of the list, not of the document,
    // so it is 0 when the object list is switched off even though objects exist.
    controller().SetSelection({});
    controller().Refresh();
    return director().objInfoFrame().RootChildList->count();
  }
};

// The tab numbers differ from the language numbers: language 0 opens tab 1 and language 1 opens
// tab 0, while 2 is the same in both.
struct FirstTabCase {
  int markerLanguage;
  int tab;
  const char16_t* font1;  // the description of level 1 of that tab's set
};

// The settings fixture is not a parameterised one, so WithParamInterface adds the parameter to it.
class OptionFormFirstTab : public SettingsDialogTest, public ::testing::WithParamInterface<FirstTabCase> {};

TEST_P(OptionFormFirstTab, FollowsTheMarkerLanguage) {
  StartWithMarkerLanguage(GetParam().markerLanguage);
  ASSERT_TRUE(Item("Option")->isEnabled());
  ModalScript script;
  // Runs while Trigger() is held up by the modal dialog. It has to end with a button that closes
  // the dialog, or Trigger() would not return.
  script.Answer([](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Preference");
    EXPECT_EQ(dialog.findChild<QTabBar*>("FontTab")->currentIndex(), GetParam().tab);
    // The field shows the title padded to 20 characters and then the file name: "Roman Simplex"
    // has 13 and is followed by 7 spaces.
    EXPECT_EQ(Field(dialog, "EditFont1"), Q(GetParam().font1));
    EXPECT_EQ(Field(dialog, "EditFont2"), "Not Selected");
    EXPECT_EQ(Field(dialog, "EditFont3"), "Not Selected");
    // Another tab shows its own set.
    dialog.findChild<QTabBar*>("FontTab")->setCurrentIndex((GetParam().tab + 1) % 3);
    // The step wraps round, so from tab 2 the next one is (2 + 1) % 3 = 0. The three sets start
    // with different fonts, so the text has to change.
    EXPECT_NE(Field(dialog, "EditFont1"), Q(GetParam().font1));
    QTest::mouseClick(dialog.findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
  });
  Trigger("Option");
  EXPECT_EQ(script.seen().size(), 1u);
  EXPECT_EQ(script.unanswered(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, OptionFormFirstTab,
                         ::testing::Values(FirstTabCase{0, 1, u"KST32B              [JIS1.FON]"},
                                           FirstTabCase{1, 0, u"Roman Simplex       [ISO1.FON]"},
                                           FirstTabCase{2, 2, u"KST32B GB2312       [GB1.FON]"}));

// The font file dialog answers with `font`; the preferences dialog is shown
// again afterwards and checked by `then`.
void SelectFontThen(ModalScript& script, const char* selectButton, const std::filesystem::path& font) {
  // The button opens a second modal dialog. A direct click would not return until that one had
  // closed, so the press is left until the answer has finished.
  script.Answer([selectButton](QWidget& dialog) { PressLater(dialog, selectButton); });
  script.ChooseFile(PathToQString(font));
}

TEST_F(OptionFormTest, AFontFromAnotherFolderIsCopiedAndOkSavesItsName) {
  const std::filesystem::path font = WriteFont(Scratch("downloads") / "Outline.FON", u"Outline");
  ModalScript script;
  // Three windows follow in order: the preferences, the file dialog, and the preferences again
  // with the new font in the field.
  SelectFontThen(script, "BtnFont02", font);
  script.Answer([](QWidget& dialog) {
    EXPECT_EQ(Field(dialog, "EditFont2"), "Outline             [Outline.FON]");
    QTest::mouseClick(dialog.findChild<QPushButton*>("BtnOk"), Qt::LeftButton);
  });
  Trigger("Option");
  ASSERT_EQ(script.seen().size(), 3u);
  EXPECT_EQ(script.unanswered(), 0);
  EXPECT_EQ(platform::testing::ReadFileBytes(FontFolder() / "Outline.FON"), platform::testing::ReadFileBytes(font));
  const IniFile saved = SavedSettings();
  // Only the file name is saved, not the folder it came from, since the font now lies in the font
  // folder. The source folder is remembered separately as lastFontFolder.
  EXPECT_EQ(saved.fontIso2, u"Outline.FON");  // marker language 1: the Western set
  EXPECT_EQ(saved.fontIso1, u"ISO1.FON");
  EXPECT_EQ(saved.lastFontFolder, platform::Utf8ToUtf16(Scratch("downloads").string()));
  // Applied: the Western set has loaded its second font (whose title it
  // now carries) after the first.
  EXPECT_EQ(controller().fontSet(1).title(), u"Outline");
}

TEST_F(OptionFormTest, AFontOfTheSameNameIsReplacedOnlyAfterYes) {
  const std::filesystem::path font = WriteFont(Scratch("downloads") / "ISO1.FON", u"Newer Roman");
  // Read before the dialog opens, because the Yes further down overwrites the file.
  const std::string before = platform::testing::ReadFileBytes(FontFolder() / "ISO1.FON");
  ModalScript script;
  SelectFontThen(script, "BtnFont01", font);
  // After No the preferences come back with the old font in the field, and the same file is then
  // chosen a second time for the Yes.
  script.Click("TwoBtnNo");
  script.Answer([](QWidget& dialog) {
    EXPECT_EQ(Field(dialog, "EditFont1"), "Roman Simplex       [ISO1.FON]");
    PressLater(dialog, "BtnFont01");
  });
  script.ChooseFile(PathToQString(font));
  script.Click("TwoBtnYes");
  script.Answer([](QWidget& dialog) {
    EXPECT_EQ(Field(dialog, "EditFont1"), "Newer Roman         [ISO1.FON]");
    QTest::mouseClick(dialog.findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
  });
  Trigger("Option");
  // Seven windows: preferences, file dialog and question, the same three again, and the
  // preferences a last time. The first question is therefore seen()[2].
  ASSERT_EQ(script.seen().size(), 7u);
  EXPECT_EQ(script.unanswered(), 0);
  EXPECT_EQ(script.seen()[2].title, "Confirm");
  EXPECT_EQ(script.seen()[2].text, "Same name file already exists.\nDo you want to replace it?");
  EXPECT_NE(before, platform::testing::ReadFileBytes(FontFolder() / "ISO1.FON"));
  // A copied file stays copied after Cancel.
  EXPECT_EQ(platform::testing::ReadFileBytes(FontFolder() / "ISO1.FON"), platform::testing::ReadFileBytes(font));
}

// A font file of that name that may not be replaced is reported, and the
// field keeps its font.
TEST_F(OptionFormTest, ACopyThatCannotBeWrittenIsReportedAndTheFieldStays) {
  const std::filesystem::path font = WriteFont(Scratch("downloads") / "ISO1.FON", u"Newer Roman");
  // Leaves the existing file readable only, so the copy fails even though the user agrees to
  // replace it.
  std::filesystem::permissions(FontFolder() / "ISO1.FON", std::filesystem::perms::owner_read);
  ModalScript script;
  SelectFontThen(script, "BtnFont01", font);
  // The question still comes first; the error box follows the Yes, and its Ok leads back to the
  // preferences.
  script.Click("TwoBtnYes");
  script.Click("OneBtnOk");
  script.Answer([](QWidget& dialog) {
    EXPECT_EQ(Field(dialog, "EditFont1"), "Roman Simplex       [ISO1.FON]");
    QTest::mouseClick(dialog.findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
  });
  Trigger("Option");
  ASSERT_EQ(script.seen().size(), 5u);
  EXPECT_EQ(script.unanswered(), 0);
  // Index 3 is the error box, after the preferences, the file dialog and the question.
  EXPECT_EQ(script.seen()[3].title, "Error");
  EXPECT_EQ(script.seen()[3].text, "Cannot copy [ ISO1.FON ] into the font folder.");
  EXPECT_NE(platform::testing::ReadFileBytes(FontFolder() / "ISO1.FON"), platform::testing::ReadFileBytes(font));
}

TEST_F(OptionFormTest, ClearAndTheInvertedCheckBoxesAreSavedAndAppliedOnOk) {
  // One object is enough to tell a list that is switched off, which counts 0, from one that is on.
  PlaceRect({0, 0, 10000, 10000, 0});
  ASSERT_EQ(ListedObjects(), 1);
  // The starting state is asserted because the test ends by checking the opposite; without it, the
  // last checks could pass with nothing changed.
  ASSERT_TRUE(controller().returnToArrow());
  ModalScript script;
  script.Answer([](QWidget& dialog) {
    // The boxes are worded as negations while the settings are positive: unchecked stands for
    // showObjList true, and ticking the box saves false. The same holds for BackToSelect.
    auto* hideList = dialog.findChild<QCheckBox*>("ShowObjList");
    auto* keepTool = dialog.findChild<QCheckBox*>("BackToSelect");
    EXPECT_FALSE(hideList->isChecked());
    EXPECT_FALSE(keepTool->isChecked());
    EXPECT_EQ(hideList->text(), "Do not display Object List.");
    // Clears level 1 of the tab on show, the Western set. The first fonts of the other two sets
    // must still be there after OK.
    QTest::mouseClick(dialog.findChild<QPushButton*>("BtnClear1"), Qt::LeftButton);
    EXPECT_EQ(Field(dialog, "EditFont1"), "Not Selected");
    ClickBox(hideList);
    ClickBox(keepTool);
    QTest::mouseClick(dialog.findChild<QPushButton*>("BtnOk"), Qt::LeftButton);
  });
  Trigger("Option");
  EXPECT_EQ(script.unanswered(), 0);
  const IniFile saved = SavedSettings();
  EXPECT_EQ(saved.fontIso1, u"");
  EXPECT_EQ(saved.fontName1, u"JIS1.FON");
  EXPECT_EQ(saved.fontGb1, u"GB1.FON");
  EXPECT_FALSE(saved.showObjList);
  EXPECT_FALSE(saved.backToSelect);
  // The rectangle is still in the document; only the list has stopped showing it.
  EXPECT_EQ(ListedObjects(), 0) << "the object list is off";
  EXPECT_FALSE(controller().returnToArrow());
  EXPECT_EQ(controller().fontSet(1).charCount(), 0u) << "the Western set lost its font";
}

TEST_F(OptionFormTest, CancelChangesNothing) {
  PlaceRect({0, 0, 10000, 10000, 0});
  // Compared byte by byte afterwards, so a change to any setting in the file would be noticed, not
  // only to the ones clicked here.
  const std::string before = platform::testing::ReadFileBytes(SettingsFile());
  ModalScript script;
  // The same three changes as in the test for OK, so that Cancel alone makes the difference.
  script.Answer([](QWidget& dialog) {
    QTest::mouseClick(dialog.findChild<QPushButton*>("BtnClear1"), Qt::LeftButton);
    ClickBox(dialog.findChild<QCheckBox*>("ShowObjList"));
    ClickBox(dialog.findChild<QCheckBox*>("BackToSelect"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
  });
  Trigger("Option");
  EXPECT_EQ(script.unanswered(), 0);
  EXPECT_EQ(platform::testing::ReadFileBytes(SettingsFile()), before);
  // The settings in memory are checked as well: a change applied at once but not written would
  // leave the file the same.
  EXPECT_EQ(environment_->Settings().fontIso1, u"ISO1.FON");
  EXPECT_TRUE(environment_->Settings().showObjList);
  EXPECT_EQ(ListedObjects(), 1);
  EXPECT_TRUE(controller().returnToArrow());
  // The cleared font is still loaded, so Clear in the dialog does not touch the font set before
  // OK.
  EXPECT_GT(controller().fontSet(1).charCount(), 0u);
}

// The preferences in Japanese: every text from the Japanese catalogue.
TEST_F(OptionFormTest, JapaneseTextsAndTheFieldOfAFontThatIsGone) {
  // Removed before the start, so the settings name a font that no longer exists when the dialog
  // looks for it.
  std::filesystem::remove(FontFolder() / "JIS1.FON");
  Start(DisplayLanguage::Japanese);
  ModalScript script;
  script.Answer([](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), Q(u"環境設定"));
    auto* tabs = dialog.findChild<QTabBar*>("FontTab");
    EXPECT_EQ(tabs->tabText(1), Q(u"日本語"));
    // JIS1.FON belongs to the set on tab 1. Its two fields show the difference between a font that
    // was chosen but is gone and a level for which none was chosen.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(Field(dialog, "EditFont1"), Q(u"指定フォントが見つかりません。"));
    EXPECT_EQ(Field(dialog, "EditFont2"), Q(u"選択なし"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
  });
  Trigger("Option");
  EXPECT_EQ(script.unanswered(), 0);
}

}  // namespace
}  // namespace quillet::test
