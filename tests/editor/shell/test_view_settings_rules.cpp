// The view settings dialog without a window: the fields' values from and
// back to the settings, the limits OK insists on, which grid field takes
// input, the background picture previewed in the drawing, and what the
// window does after the dialog.
#include "editor/shell/view_settings_rules.h"

#include <gtest/gtest.h>

#include "tests/editor/editing/recording_director.h"
#include "tests/support/scoped_display_language.h"

namespace quillet {
namespace {

using testing::ScopedDisplayLanguage;

// ViewSettingsValues holds what the dialog's fields show: Read divides the stored lengths and
// angles by 100, and Store checks the limits before multiplying them back. Small functions decide
// which fields are enabled, how positions map to list rows and what follows the dialog. The
// background preview is separate: Start names the current file, and Select, Show and Clear then
// act on the drawing through a viewer. The preview tests use a viewer that refuses certain file
// names and counts the loads, so both the shown picture and the effort are visible.
TEST(ViewSettingsValues, FieldsShowAHundredthOfTheSettings) {
  IniFile settings;
  settings.gridWidth = 2550;  // µm: 2.5 mm, the rest is cut off
  settings.snapAngle = 22500;
  settings.bgPos = 4;
  settings.backGroundDpi = 300;
  settings.showWriteOrder = true;
  const ViewSettingsValues values = ViewSettingsValues::Read(settings);
  EXPECT_EQ(values.gridWidth, 25);
  EXPECT_EQ(values.snapAngle, 225);
  EXPECT_EQ(values.position, 4);
  // List rows count from 0 and positions from 1.
  EXPECT_EQ(PositionRow(values.position), 3);
  EXPECT_EQ(values.dpi, 300);
  EXPECT_TRUE(values.showWriteOrder);
  // Brightness and contrast were not set above, so these are the defaults of the settings passing
  // through Read.
  EXPECT_EQ(values.brightness, 85);
  EXPECT_EQ(values.contrast, 50);
}

TEST(ViewSettingsValues, OkStoresAHundredTimesTheFieldsAndEveryOtherValue) {
  IniFile settings;
  ViewSettingsValues values;
  values.showGrid = false;
  values.snapToGrid = true;
  values.gridWidth = 12;  // 1.2 mm
  values.snapAngle = 455;
  values.backgroundFile = u"/pictures/plan.bmp";
  values.brightness = 10;
  values.contrast = 90;
  values.dpi = 600;
  values.position = kNoBackgroundPosition;
  values.showWriteOrder = true;
  values.lineWithFrame = false;
  ASSERT_TRUE(values.Store(settings));
  EXPECT_EQ(settings.gridWidth, 1200);
  EXPECT_EQ(settings.snapAngle, 45500);
  EXPECT_FALSE(settings.gridEnable);
  EXPECT_TRUE(settings.snapEnable);
  EXPECT_EQ(settings.backGroundBmp, u"/pictures/plan.bmp");
  EXPECT_EQ(settings.brightness, 10);
  EXPECT_EQ(settings.contrast, 90);
  EXPECT_EQ(settings.backGroundDpi, 600);
  // No background is stored as the number -1, which lies outside the positions 1 to 5.
  EXPECT_EQ(settings.bgPos, -1);
  EXPECT_TRUE(settings.showWriteOrder);
  EXPECT_FALSE(settings.lineWithFrame);
}

TEST(ViewSettingsValues, GridWidthAndSnapAngleOutsideTheirLimitsAreNotStored) {
  struct Case {
    int32_t gridWidth;
    int32_t snapAngle;
    bool stored;
  };
  // Both ends of each range are allowed: 1 to 10000 for the grid width and 1 to 1800 for the snap
  // angle. Each refused case breaks just one limit, so neither check can hide behind the other.
  for (const Case c : {Case{0, 150, false}, Case{10001, 150, false}, Case{50, 0, false}, Case{50, 1801, false},
                       Case{1, 1, true}, Case{10000, 1800, true}}) {
    IniFile settings;
    ViewSettingsValues values;
    values.gridWidth = c.gridWidth;
    values.snapAngle = c.snapAngle;
    // This serves as a marker: the setting is true by default, so it turns false only if Store
    // really wrote something.
    values.showGrid = false;
    EXPECT_EQ(values.Store(settings), c.stored) << c.gridWidth << " " << c.snapAngle;
    EXPECT_EQ(settings.gridEnable, !c.stored) << "a refused OK stores nothing";
  }
}

TEST(ViewSettingsRules, PositionListRowsAndNumbers) {
  for (int position = 1; position <= 5; ++position) EXPECT_EQ(PositionOfRow(PositionRow(position)), position);
  // Numbers outside 1 to 5 give row -1, meaning that no row is selected, and the next line maps
  // that row back to no background.
  for (int position : {0, 6, -1, 100}) EXPECT_EQ(PositionRow(position), -1);
  EXPECT_EQ(PositionOfRow(-1), kNoBackgroundPosition);
}

// Snapping needs the grid width even while the grid is hidden, so either switch opens that field.
TEST(ViewSettingsRules, GridWidthFollowsShowOrSnapAndSnapAngleOnlySnap) {
  EXPECT_TRUE(GridWidthEnabled(true, false));
  EXPECT_TRUE(GridWidthEnabled(false, true));
  EXPECT_FALSE(GridWidthEnabled(false, false));
  EXPECT_TRUE(SnapAngleEnabled(true));
  EXPECT_FALSE(SnapAngleEnabled(false));
}

TEST(ViewSettingsRules, UnitsAndDecimalsFollowTheMachineData) {
  ScopedDisplayLanguage english(DisplayLanguage::English);
  EXPECT_EQ(LengthUnitText(1), u"[mm]");
  EXPECT_EQ(ResolutionUnitText(1), u"[dpi]");
  EXPECT_EQ(LengthUnitText(0), u"[pt]");
  // With lengths in points the resolution has no unit text at all, and the grid width loses its
  // decimal.
  EXPECT_EQ(ResolutionUnitText(0), u"");
  EXPECT_EQ(GridWidthDecimals(1), 1);
  EXPECT_EQ(GridWidthDecimals(0), 0);
}

TEST(ViewSettingsRules, BackgroundFileIsNamedByItsNameAndExtension) {
  {
    ScopedDisplayLanguage english(DisplayLanguage::English);
    EXPECT_EQ(BackgroundFileCaption(u"/home/me/pictures/plan.bmp"), u"plan.bmp");
    EXPECT_EQ(BackgroundFileCaption(u""), u"(Not Selected)");
    EXPECT_EQ(BackgroundNotOpenedText(u"/home/me/bad.bmp"), u"Cannot Open [ bad.bmp ] as background image.");
  }
  ScopedDisplayLanguage japanese(DisplayLanguage::Japanese);
  EXPECT_EQ(BackgroundFileCaption(u""), u"（未選択）");
  EXPECT_EQ(BackgroundNotOpenedText(u"/home/me/bad.bmp"), u"背景画指定ファイル [ bad.bmp ]  を開けませんでした。");
}

// The second flag still counts when the first is false: the background is then loaded, and without
// either flag nothing happens.
TEST(ViewSettingsRules, FollowUpAfterTheDialog) {
  EXPECT_EQ(FollowUpOf(true, true), ViewSettingsFollowUp::ApplySettings);
  EXPECT_EQ(FollowUpOf(true, false), ViewSettingsFollowUp::ReadSettings);
  EXPECT_EQ(FollowUpOf(false, true), ViewSettingsFollowUp::LoadBackground);
  EXPECT_EQ(FollowUpOf(false, false), ViewSettingsFollowUp::Nothing);
}

// A drawing area whose pictures named "bad" cannot be loaded, which then
// has no background, as the window's.
class PictureViewer : public test::RecordingViewer {
 public:
  bool SetBackground(const BackgroundSettings& settings) override {
    // Refused loads are counted too, so a test can tell an attempt from no attempt.
    ++loads;
    // The check uses the file name alone, so a folder containing "bad" does no harm.
    if (settings.imagePath.filename().string().find("bad") != std::string::npos) {
      // A failed load also removes the picture shown before. The preview therefore has to load the
      // previous file again if it is to stay visible.
      background.reset();
      return false;
    }
    background = settings;
    return true;
  }
  int loads = 0;
};

class BackgroundPreviewTest : public ::testing::Test {
 protected:
  // These values differ from the defaults, such as brightness 20 against 85, so a preview that
  // ignored the look passed to it would be noticed.
  void SetUp() override {
    look_.brightness = 20;
    look_.contrast = 70;
    look_.dpi = 200;
    look_.position = 5;
  }
  PictureViewer viewer_;
  // The preview is built from viewer_, which must stay declared before it, as members are
  // initialised in that order.
  BackgroundPreview preview_{viewer_};
  ViewSettingsValues look_;
};

TEST_F(BackgroundPreviewTest, ASelectedPictureShowsAtOnceWithTheDialogsLook) {
  preview_.Start(u"");
  EXPECT_FALSE(preview_.changed());
  ASSERT_TRUE(preview_.Select("/pictures/plan.bmp", look_));
  EXPECT_EQ(preview_.file(), u"/pictures/plan.bmp");
  EXPECT_TRUE(preview_.changed());
  ASSERT_TRUE(viewer_.background);
  EXPECT_EQ(viewer_.background->imagePath, "/pictures/plan.bmp");
  EXPECT_EQ(viewer_.background->brightness, 20);
  EXPECT_EQ(viewer_.background->contrast, 70);
  EXPECT_EQ(viewer_.background->dpi, 200);
  EXPECT_EQ(viewer_.background->position, 5);
}

TEST_F(BackgroundPreviewTest, APictureThatCannotBeLoadedKeepsThePreviousOneShown) {
  preview_.Start(u"/pictures/plan.bmp");
  EXPECT_FALSE(preview_.Select("/pictures/bad.bmp", look_));
  EXPECT_EQ(preview_.file(), u"/pictures/plan.bmp");
  // The viewer dropped its picture on the failed load, so the old one can be here only through a
  // second load. The drawing was touched on the way, which is why changed() is true even though
  // the file stayed the same.
  ASSERT_TRUE(viewer_.background);
  EXPECT_EQ(viewer_.background->imagePath, "/pictures/plan.bmp");
  EXPECT_TRUE(preview_.changed());
}

TEST_F(BackgroundPreviewTest, ClearAndPreviewOfNoPictureLeaveTheDrawingWithout) {
  preview_.Start(u"/pictures/plan.bmp");
  ASSERT_TRUE(preview_.Show(look_));
  ASSERT_TRUE(viewer_.background);
  preview_.Clear();
  EXPECT_EQ(preview_.file(), u"");
  EXPECT_FALSE(viewer_.background);
  EXPECT_TRUE(preview_.changed());
  // The count is taken after Clear, so the comparison below covers just the Show that follows.
  // Showing no file counts as success and must not reach the viewer.
  const int loads = viewer_.loads;
  EXPECT_TRUE(preview_.Show(look_));
  EXPECT_EQ(viewer_.loads, loads) << "no file to load";
  EXPECT_FALSE(viewer_.background);
}

TEST_F(BackgroundPreviewTest, PreviewOfAFileThatNoLongerLoadsSaysSo) {
  preview_.Start(u"/pictures/bad-now.bmp");
  // Show reports the failure through its result and leaves changed() alone, unlike Select with a
  // picture that fails.
  EXPECT_FALSE(preview_.Show(look_));
  EXPECT_FALSE(preview_.changed()) << "preview alone marks nothing";
}

}  // namespace
}  // namespace quillet
