// The view settings dialog from the View menu: OK stores the grid width and
// the snap angle a hundredfold with the other values, and a restarted
// program reads them back; values outside the limits are refused; the grid
// fields follow their check boxes; a background picture shows in the
// drawing as it is chosen, a bad one is named and the previous one kept,
// and Cancel takes a previewed picture back.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include "editor/shell/desktop/kx_num_edit.h"
#include "editor/shell/desktop/model_viewer.h"
#include "editor/shell/desktop/qt_text.h"
#include "tests/editor/shell/desktop/window/settings_dialog_fixture.h"

namespace quillet::test {
namespace {

// The search goes through the whole tree of children and needs both the name and the type to fit.
// EXPECT is used because a function that returns a value cannot contain ASSERT.
template <typename Control>
Control* Find(QWidget& dialog, const char* name) {
  auto* control = dialog.findChild<Control*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}
// Reads the text inside the number field, so a test compares the value as formatted: a stored
// width of 5000 is seen as "5.0".
QString Shown(QWidget& dialog, const char* field) { return Find<TKxNumEdit>(dialog, field)->edit()->text(); }
// Selecting everything first makes the typed keys replace the old value instead of adding to it.
// Return then makes the line edit report that editing is finished.
void Type(QWidget& dialog, const char* field, const char* text) {
  QLineEdit* edit = Find<TKxNumEdit>(dialog, field)->edit();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}
// A click near the control's left end: on a check box's box, inside a button.
void Click(QWidget& dialog, const char* name) {
  // A check box reacts only on its box and label, so the centre of a wide one could miss both.
  QWidget* control = Find<QWidget>(dialog, name);
  QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
}

class ViewCfgFormTest : public SettingsDialogTest {
 protected:
  // The width of the picture under the drawing; 0 for none.
  int BackgroundWidth() {
    // Asks the viewer that draws, not the dialog, so a preview can be seen before OK. The test
    // pictures differ in width (20, 40, 50), which makes the width enough to tell them apart.
    ModelViewer& viewer = director().modelViewer();
    return viewer.backgroundPresent() ? viewer.processedBackground().width : 0;
  }
  // Changes only the settings in memory. The drawing follows after LoadBackground, and a restarted
  // window sees the picture only if SaveSettings came first.
  void StoreBackground(const std::filesystem::path& picture) {
    environment_->Settings().backGroundBmp = platform::Utf8ToUtf16(picture.string());
  }
};

TEST_F(ViewCfgFormTest, OkStoresTheFieldsAHundredfoldAndARestartReadsThemBack) {
  ASSERT_TRUE(Item("ViewSetting")->isEnabled());
  // The answers are queued before Trigger, because the dialog runs inside that call and the checks
  // after it expect it closed.
  ModalScript script;
  script.Answer([](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Configure View");
    EXPECT_EQ(Shown(dialog, "GridNumWidth"), "5.0");
    EXPECT_EQ(Shown(dialog, "GridNumSnapAngle"), "15.0");
    EXPECT_EQ(Shown(dialog, "BgNumDpi"), "100");
    EXPECT_EQ(Find<QLineEdit>(dialog, "EditBgFile")->text(), "(Not Selected)");
    Type(dialog, "GridNumWidth", "2.5");
    Type(dialog, "GridNumSnapAngle", "22.5");
    // These clicks toggle, so the results below rest on the starting state: the grid goes from on
    // to off, the write order from off to on, the framed line from on to off. Snapping is not
    // clicked and must stay on.
    Click(dialog, "GridChkShow");
    Click(dialog, "ShowWriteOrder");
    Click(dialog, "DrawLineWithFrame");
    Find<QComboBox>(dialog, "BgPosSelect")->setCurrentIndex(4);
    Click(dialog, "BtnOk");
  });
  Trigger("ViewSetting");
  EXPECT_EQ(script.unanswered(), 0);
  const IniFile saved = SavedSettings();
  // One shown unit is a thousand stored ones: 2.5 becomes 2500 and 22.5 becomes 22500.
  EXPECT_EQ(saved.gridWidth, 2500);
  EXPECT_EQ(saved.snapAngle, 22500);
  EXPECT_FALSE(saved.gridEnable);
  EXPECT_TRUE(saved.snapEnable);
  EXPECT_TRUE(saved.showWriteOrder);
  EXPECT_FALSE(saved.lineWithFrame);
  // The list counts from 0 and the setting from 1, so entry 4 is stored as 5.
  EXPECT_EQ(saved.bgPos, 5);
  EXPECT_FALSE(form().ViewGridShow->isChecked()) << "applied to the window";
  EXPECT_TRUE(form().isEnabled());

  // The restart builds a new settings object from the same folder, so what the second dialog shows
  // has come from the saved file and not from memory.
  Start(DisplayLanguage::English);
  ModalScript again;
  again.Answer([](QWidget& dialog) {
    EXPECT_EQ(Shown(dialog, "GridNumWidth"), "2.5");
    EXPECT_EQ(Shown(dialog, "GridNumSnapAngle"), "22.5");
    EXPECT_FALSE(Find<QCheckBox>(dialog, "GridChkShow")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(dialog, "ShowWriteOrder")->isChecked());
    EXPECT_EQ(Find<QComboBox>(dialog, "BgPosSelect")->currentIndex(), 4);
    Click(dialog, "BtnCancel");
  });
  Trigger("ViewSetting");
  EXPECT_EQ(again.unanswered(), 0);
}

// A stored width and the text the dialog must show for it.
struct OutOfRangeCase {
  int32_t gridWidth;  // µm
  const char* shown;
};

class ViewCfgOutOfRange : public ViewCfgFormTest, public ::testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(ViewCfgOutOfRange, GridWidthIsRefusedAndTheDialogStaysOpen) {
  // The bad width is put into memory only, past the dialog's own check. The saved value stays
  // 5000, which the last line of the test relies on.
  environment_->Settings().gridWidth = GetParam().gridWidth;
  ModalScript script;
  script.Answer([](QWidget& dialog) {
    EXPECT_EQ(Shown(dialog, "GridNumWidth"), GetParam().shown);
    // PressLater stands in for Click where the press brings up another dialog: this step has to
    // return before the script can answer the next one.
    PressLater(dialog, "BtnOk");
  });
  script.Click("OneBtnOk");
  // The third dialog is the first one met again after the warning, so the script sees three in
  // all: settings, warning, settings.
  script.Answer([](QWidget& dialog) {
    EXPECT_EQ(dialog.objectName(), "ViewCfgForm") << "OK did not close it";
    Click(dialog, "BtnCancel");
  });
  Trigger("ViewSetting");
  ASSERT_EQ(script.seen().size(), 3u);
  EXPECT_EQ(script.seen()[1].title, "Warning");
  EXPECT_EQ(script.seen()[1].text, "Setting is out of range.");
  EXPECT_EQ(SavedSettings().gridWidth, 5000) << "nothing saved";
}

// One value from each side of the range, shown divided by 1000: 0 gives "0.0" and 1000100 gives
// "1000.1".
INSTANTIATE_TEST_SUITE_P(Widths, ViewCfgOutOfRange,
                         ::testing::Values(OutOfRangeCase{0, "0.0"}, OutOfRangeCase{1000100, "1000.1"}));

TEST_F(ViewCfgFormTest, GridFieldsTakeInputOnlyWhileTheirCheckBoxesAllow) {
  // Both boxes start off, and four clicks lead through every combination: grid alone, both, snap
  // alone, none. The width is open while either box is on, the angle only while snapping is on.
  environment_->Settings().gridEnable = false;
  environment_->Settings().snapEnable = false;
  ModalScript script;
  script.Answer([](QWidget& dialog) {
    QLineEdit* width = Find<TKxNumEdit>(dialog, "GridNumWidth")->edit();
    QLineEdit* angle = Find<TKxNumEdit>(dialog, "GridNumSnapAngle")->edit();
    EXPECT_FALSE(width->isEnabled());
    EXPECT_FALSE(angle->isEnabled());
    Click(dialog, "GridChkShow");
    EXPECT_TRUE(width->isEnabled());
    EXPECT_FALSE(angle->isEnabled());
    Click(dialog, "GridChkSnap");
    EXPECT_TRUE(width->isEnabled());
    EXPECT_TRUE(angle->isEnabled());
    Click(dialog, "GridChkShow");
    EXPECT_TRUE(width->isEnabled()) << "snapping alone needs the width";
    Click(dialog, "GridChkSnap");
    EXPECT_FALSE(width->isEnabled());
    EXPECT_FALSE(angle->isEnabled());
    Click(dialog, "BtnCancel");
  });
  Trigger("ViewSetting");
  EXPECT_EQ(script.unanswered(), 0);
}

TEST_F(ViewCfgFormTest, ABitmapThatCannotBeOpenedIsNamedAndThePreviousOneStays) {
  const std::filesystem::path good = WritePicture("good.bmp", 40, 30);
  const std::filesystem::path bad = Scratch("bad.bmp");
  // The first two letters are the signature of a bitmap file, so it is the content behind them
  // that cannot be read.
  platform::testing::WriteFileBytes(bad, "BM but not a picture");
  ModalScript script;
  script.Answer([](QWidget& dialog) { PressLater(dialog, "BtnBgSelect"); });
  script.ChooseFile(PathToQString(good));
  script.Answer([this](QWidget& dialog) {
    EXPECT_EQ(Find<QLineEdit>(dialog, "EditBgFile")->text(), "good.bmp");
    // The drawing already has the new picture although OK has not been pressed.
    EXPECT_EQ(BackgroundWidth(), 40) << "shown at once";
    PressLater(dialog, "BtnBgSelect");
  });
  script.ChooseFile(PathToQString(bad));
  script.Click("OneBtnOk");
  // After the failed choice both the field and the drawing must still hold the picture chosen
  // before it.
  script.Answer([this](QWidget& dialog) {
    EXPECT_EQ(Find<QLineEdit>(dialog, "EditBgFile")->text(), "good.bmp");
    EXPECT_EQ(BackgroundWidth(), 40);
    Click(dialog, "BtnOk");
  });
  Trigger("ViewSetting");
  // The six are the settings dialog, the file choice, the dialog, the second file choice, the
  // warning and the dialog again, which puts the warning at index 4.
  ASSERT_EQ(script.seen().size(), 6u);
  EXPECT_EQ(script.unanswered(), 0);
  EXPECT_EQ(script.seen()[4].title, "Warning");
  EXPECT_EQ(script.seen()[4].text, "Cannot Open [ bad.bmp ] as background image.");
  const IniFile saved = SavedSettings();
  // The setting keeps the full path, while the field in the dialog shows the file name alone.
  EXPECT_EQ(saved.backGroundBmp, platform::Utf8ToUtf16(good.string()));
  EXPECT_EQ(saved.lastBgFolder, platform::Utf8ToUtf16(scratch_.path().string()));
  EXPECT_EQ(BackgroundWidth(), 40);
}

TEST_F(ViewCfgFormTest, CancelAfterAPreviewShowsTheStoredPictureAgain) {
  StoreBackground(WritePicture("stored.bmp", 20, 10));
  // The stored picture has to be in the drawing before the dialog opens, or its return after
  // Cancel would prove nothing.
  controller().LoadBackground();
  ASSERT_EQ(BackgroundWidth(), 20);
  const std::filesystem::path other = WritePicture("other.bmp", 50, 40);
  ModalScript script;
  script.Answer([](QWidget& dialog) {
    EXPECT_EQ(Find<QLineEdit>(dialog, "EditBgFile")->text(), "stored.bmp");
    PressLater(dialog, "BtnBgSelect");
  });
  script.ChooseFile(PathToQString(other));
  script.Answer([this](QWidget& dialog) {
    EXPECT_EQ(BackgroundWidth(), 50);
    Find<QSlider>(dialog, "TrackBrightness")->setValue(10);
    Click(dialog, "BtnPreview");
    // The new brightness is looked for in the viewer after BtnPreview, still with the dialog open.
    EXPECT_EQ(director().modelViewer().backgroundLook().brightness, 10);
    EXPECT_TRUE(dialog.isEnabled());
    Click(dialog, "BtnCancel");
  });
  Trigger("ViewSetting");
  EXPECT_EQ(script.unanswered(), 0);
  // Cancel has to undo both previews: the width goes 20, 50, 20, and the brightness leaves 10 for
  // 85.
  EXPECT_EQ(BackgroundWidth(), 20);
  EXPECT_EQ(director().modelViewer().backgroundLook().brightness, 85);
  // Choosing a picture and previewing it must not have touched the setting itself.
  EXPECT_EQ(environment_->Settings().backGroundBmp, platform::Utf8ToUtf16(Scratch("stored.bmp").string()));
  EXPECT_TRUE(form().isEnabled());
}

TEST_F(ViewCfgFormTest, ClearTakesThePictureAwayAndOkStoresNone) {
  StoreBackground(WritePicture("stored.bmp", 20, 10));
  controller().LoadBackground();
  ModalScript script;
  script.Answer([this](QWidget& dialog) {
    Click(dialog, "BtnBgClear");
    EXPECT_EQ(Find<QLineEdit>(dialog, "EditBgFile")->text(), "(Not Selected)");
    // Clearing takes effect in the drawing at once, as choosing does; OK then stores an empty
    // path.
    EXPECT_EQ(BackgroundWidth(), 0);
    Click(dialog, "BtnOk");
  });
  Trigger("ViewSetting");
  EXPECT_EQ(script.unanswered(), 0);
  EXPECT_EQ(SavedSettings().backGroundBmp, u"");
  EXPECT_EQ(BackgroundWidth(), 0);
}

// A stored picture that cannot be loaded at the start is reported, and the
// dialog opens on it so that another one can be chosen.
TEST_F(ViewCfgFormTest, AStoredPictureThatFailsAtTheStartOpensTheDialog) {
  // No file is written under this name, so the setting points at nothing.
  const std::filesystem::path bad = Scratch("gone.bmp");
  StoreBackground(bad);
  // Start replaces the settings object with one read from the folder, so a path left only in
  // memory would be lost.
  ASSERT_TRUE(environment_->SaveSettings());
  // Queued before Start, because both dialogs come up while the window is starting.
  ModalScript script;
  script.Click("OneBtnOk");
  script.Answer([](QWidget& dialog) {
    EXPECT_EQ(dialog.objectName(), "ViewCfgForm");
    EXPECT_EQ(Find<QLineEdit>(dialog, "EditBgFile")->text(), "gone.bmp");
    Click(dialog, "BtnCancel");
  });
  Start(DisplayLanguage::English);
  ASSERT_EQ(script.seen().size(), 2u);
  EXPECT_EQ(script.unanswered(), 0);
  EXPECT_EQ(script.seen()[0].text, "Cannot open the file for background image.");
  EXPECT_TRUE(form().isEnabled());
}

}  // namespace
}  // namespace quillet::test
