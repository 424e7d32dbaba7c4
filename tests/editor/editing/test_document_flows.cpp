// The window's file flows, the histories and the modes, driven through the
// controller with scripted answers.
#include <gmock/gmock.h>

#include "editor/settings/ini_file.h"
#include "platform/wide_mem_ini_file.h"
#include "tests/editor/editing/controller_fixture.h"

namespace quillet::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shown by FileNewFlow when the document counts as modified, which includes a redo history that is
// not empty.
constexpr char kSaveQuestion[] = "This Logo has been modified. Do you want to save the changes?";

// The flows take their dialog and message answers from lists on the director, which a test fills
// before it starts the flow. An answer that is not scripted acts as a cancelled dialog.
class DocumentFlowsTest : public ControllerTest {
 protected:
  // Each line is a command of its own, so count edits give count history entries. They lie 100
  // apart: three edits stand at y = 0, 100 and 200.
  void MakeEdits(int count) {
    for (int i = 0; i < count; ++i) AddLine({{0, i * 100, 0}, {1000, i * 100, 0}});
  }
  // The editor's settings file as it is on disk now.
  IniFile SettingsOnDisk() {
    // Reads the file anew at each call, so a test sees what was really written and not the
    // settings held in memory.
    platform::TWideMemIniFile file(Home() / "quillet" / "Quillet.INI");
    return IniFile::Load(file);
  }
};

TEST_F(DocumentFlowsTest, StartsWithAnEmptyUnmodifiedDocument) {
  EXPECT_EQ(ObjectCount(), 0u);
  EXPECT_FALSE(controller().IsModified());
  EXPECT_FALSE(director().State("Undo"));
  EXPECT_FALSE(director().State("Paste"));
  EXPECT_EQ(director().pressedTool, 0);
  EXPECT_EQ(director().statusText, "Select Tool : Select Object(s).");
  EXPECT_THAT(director().modelNames, ElementsAre("KX-615", "KX-630", "KX-660"));
  EXPECT_EQ(director().currentModel, "KX-615");
  EXPECT_EQ(director().viewer.zoom, 100);
  // Back at 0: each busy display begun during the start has also been ended.
  EXPECT_EQ(director().busyDepth, 0);
}

TEST_F(DocumentFlowsTest, HistoriesHoldTwentyCommandsAndModificationFollowsThem) {
  // Five commands more than the history holds. The oldest five drop out, so 20 undos leave 25 - 20
  // = 5 objects that can no longer be undone.
  MakeEdits(25);
  for (int i = 0; i < 20; ++i) controller().Undo();
  EXPECT_EQ(ObjectCount(), 5u);
  EXPECT_FALSE(director().State("Undo"));
  controller().Undo();  // the 21st does nothing
  EXPECT_EQ(ObjectCount(), 5u);
  EXPECT_TRUE(controller().IsModified());  // the redo history is not empty

  // New asks the save question; Cancel keeps the document.
  director().messageAnswers = {kResultCancel};
  controller().FileNewFlow();
  EXPECT_THAT(director().MessageTexts(), ElementsAre(kSaveQuestion));
  EXPECT_EQ(ObjectCount(), 5u);

  // A new edit after undoing empties the redo history.
  AddLine({{0, 0, 0}, {10, 10, 0}});
  EXPECT_FALSE(controller().CanRedo());
  EXPECT_FALSE(director().State("Redo"));
  EXPECT_TRUE(director().State("Undo"));
  EXPECT_EQ(director().busyDepth, 0);
}

TEST_F(DocumentFlowsTest, UndoAndRedoClearTheSelectionAndRedraw) {
  Model* line = AddLine({{0, 0, 0}, {1000, 0, 0}});
  controller().Select(line);
  // Earlier steps have redrawn too, so the undo is measured against the count at this point.
  const int redraws = director().viewer.redraws;
  controller().Undo();
  EXPECT_TRUE(controller().selection().empty());
  EXPECT_GT(director().viewer.redraws, redraws);
  EXPECT_TRUE(director().State("Redo"));
  controller().Redo();
  EXPECT_EQ(ObjectCount(), 1u);
  EXPECT_FALSE(director().State("Redo"));
  // One busy display for the undo and one for the redo; adding and selecting the line showed none.
  EXPECT_EQ(director().busyShown, 2);
}

TEST_F(DocumentFlowsTest, NewWithNoAnswerDiscardsAndYesSavesFirst) {
  MakeEdits(2);
  // No drops both lines without saving, and the new document counts as unmodified.
  director().messageAnswers = {kResultNo};
  controller().FileNewFlow();
  EXPECT_EQ(ObjectCount(), 0u);
  EXPECT_FALSE(controller().IsModified());

  MakeEdits(1);
  const std::filesystem::path path = Scratch("first.LOGO");
  director().messageAnswers = {kResultYes};
  // Yes opens the save dialog for a document that has no path yet. The file must exist before the
  // document is emptied.
  director().saveAnswers = {SaveDialogChoice{path, u"First"}};
  controller().FileNewFlow();
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(ObjectCount(), 0u);

  // Yes, then a cancelled save dialog: the flow stops.
  MakeEdits(1);
  director().messageAnswers = {kResultYes};
  // No save answer is scripted this time, so the dialog is cancelled. The line has to survive, as
  // it has not been written anywhere.
  controller().FileNewFlow();
  EXPECT_EQ(ObjectCount(), 1u);
}

TEST_F(DocumentFlowsTest, OpenFlowStartsInTheLastFolderAndStoresTheNewOne) {
  // Read before the flow runs, because the flow replaces the stored folder with the one of the
  // opened file.
  const std::string lastFolder = platform::Utf16ToUtf8(environment_->Settings().lastLogoFolder);
  director().openAnswers = {Sample("sample.LOGO")};
  controller().FileOpenFlow();
  ASSERT_EQ(director().fileDialogs.size(), 1u);
  EXPECT_EQ(director().fileDialogs[0].first, FileDialogMode::Open);
  EXPECT_EQ(director().fileDialogs[0].second, std::filesystem::path(lastFolder));
  EXPECT_EQ(ObjectCount(), 7u);
  // The folder is stored with a slash at its end.
  EXPECT_EQ(environment_->Settings().lastLogoFolder,
            platform::Utf8ToUtf16((Home() / "samples").string() + "/"));
}

TEST_F(DocumentFlowsTest, SaveAsToAnExistingFileAsksForReplacement) {
  MakeEdits(1);
  const std::filesystem::path path = Scratch("exists.LOGO");
  // Known content, so the test can tell whether the save touched the file.
  platform::testing::WriteFileBytes(path, "old bytes");
  director().saveAnswers = {SaveDialogChoice{path, u"Logo"}};
  // No to replacing cancels the whole save: the flow returns false, the old bytes stay and the
  // document is still modified.
  director().messageAnswers = {kResultNo};
  EXPECT_FALSE(controller().FileSaveAsFlow());
  EXPECT_THAT(director().MessageTexts(), ElementsAre("Do you want to replace it?"));
  EXPECT_EQ(platform::testing::ReadFileBytes(path), "old bytes");
  EXPECT_TRUE(controller().IsModified());

  // Both answers are scripted again for the second run.
  director().saveAnswers = {SaveDialogChoice{path, u"Logo"}};
  director().messageAnswers = {kResultYes};
  EXPECT_TRUE(controller().FileSaveAsFlow());
  EXPECT_NE(platform::testing::ReadFileBytes(path), "old bytes");
  EXPECT_EQ(controller().filePath(), path);
  EXPECT_FALSE(controller().IsModified());
}

TEST_F(DocumentFlowsTest, SaveUsesThePathUnlessTheDocumentCameFromTheDevice) {
  MakeEdits(1);
  const std::filesystem::path path = Scratch("kept.VEC");
  // Gives the document a path, which lets the next save do without a dialog.
  ASSERT_TRUE(controller().SaveDocument(path, u"Kept"));
  MakeEdits(1);
  controller().FileSaveFlow();
  EXPECT_TRUE(director().fileDialogs.empty());
  EXPECT_FALSE(controller().IsModified());

  // Makes the document modified again and sets its path aside: the next save opens the dialog
  // although kept.VEC is still known.
  controller().MarkFromDevice();
  EXPECT_TRUE(controller().IsModified());
  controller().FileSaveFlow();
  ASSERT_EQ(director().fileDialogs.size(), 1u);
  EXPECT_EQ(director().fileDialogs[0].first, FileDialogMode::Save);
}

TEST_F(DocumentFlowsTest, PasteCopiesAtTheSamePlaceAndRefusesAnEmptyClipboard) {
  // Nothing has been copied yet, so there is only the message and no new object.
  controller().Paste();
  EXPECT_THAT(director().MessageTexts(), ElementsAre("No Object for paste"));
  EXPECT_EQ(ObjectCount(), 0u);

  Model* line = AddLine({{100, 200, 0}, {300, 400, 0}});
  controller().Select(line);
  controller().Copy();
  EXPECT_TRUE(director().State("Paste"));
  controller().Paste();
  // Pasting does not use up the clipboard: the original and two copies make three. All of them
  // share the same coordinates, since no offset is added.
  controller().Paste();
  ASSERT_EQ(ObjectCount(), 3u);
  for (const auto& object : *controller().root().children()) {
    EXPECT_EQ(object->sourceStrokes().front(), (Line{{100, 200, 0}, {300, 400, 0}}));
  }
  // Each paste replaces the selection, so only the last copy is selected.
  EXPECT_EQ(controller().selection().size(), 1u);
  EXPECT_EQ(controller().selection().front(), controller().root().children()->back().get());
}

TEST_F(DocumentFlowsTest, CutRemovesTheSelectionAndUndoBringsItBack) {
  Model* line = AddLine({{0, 0, 0}, {1000, 0, 0}});
  controller().Select(line);
  controller().Cut();
  EXPECT_EQ(ObjectCount(), 0u);
  EXPECT_TRUE(controller().selection().empty());
  controller().Undo();
  EXPECT_EQ(ObjectCount(), 1u);
  // Cut has filled the clipboard, and the undo does not empty it: the restored line and the pasted
  // one make two.
  controller().Paste();
  EXPECT_EQ(ObjectCount(), 2u);
}

TEST_F(DocumentFlowsTest, LinkedModeDisablesNewSaveAndTheModelSelector) {
  // The linked mode sets the model by itself. FileSaveAs and FileOpen stay available, while
  // HandOver is offered only in this mode.
  controller().EnterMode(true, u"KX-630");
  EXPECT_FALSE(director().State("FileNew"));
  EXPECT_FALSE(director().State("FileSave"));
  EXPECT_FALSE(director().State("ModelSelector"));
  EXPECT_TRUE(director().State("FileSaveAs"));
  EXPECT_TRUE(director().State("FileOpen"));
  EXPECT_TRUE(director().State("HandOver"));
  EXPECT_EQ(director().currentModel, "KX-630");
  EXPECT_EQ(director().viewer.areaSize, 160000);
  // The model is already in the settings file here, without waiting for the controller to close.
  EXPECT_EQ(SettingsOnDisk().lastModel, u"KX-630");

  controller().EnterMode(false, u"");
  EXPECT_TRUE(director().State("FileNew"));
  EXPECT_FALSE(director().State("HandOver"));
  EXPECT_EQ(director().currentModel, "KX-630");  // an empty name keeps the model
}

TEST_F(DocumentFlowsTest, ModelChangeAsksWhenModifiedAndStartsANewDocument) {
  MakeEdits(1);
  // Cancel keeps both the model and the edit.
  director().messageAnswers = {kResultCancel};
  controller().ChangeModel(u"KX-660");
  EXPECT_EQ(director().currentModel, "KX-615");
  EXPECT_EQ(ObjectCount(), 1u);

  // No drops the edit: the new model starts with an empty document.
  director().messageAnswers = {kResultNo};
  controller().ChangeModel(u"KX-660");
  EXPECT_EQ(director().currentModel, "KX-660");
  EXPECT_EQ(ObjectCount(), 0u);
  // The field size has to reach the viewer and the model settings alike; if only one had it,
  // drawing and editing would work with different areas.
  EXPECT_EQ(director().viewer.areaSize, 300000);
  EXPECT_EQ(controller().modelSettings().machine.areaSize, 300000);
  EXPECT_EQ(SettingsOnDisk().lastModel, u"KX-660");

  // An unknown name is ignored, and the current model stays.
  controller().ChangeModel(u"NO-SUCH");
  EXPECT_EQ(director().currentModel, "KX-660");
}

TEST_F(DocumentFlowsTest, AModelWhoseDataFileLacksItsFieldTakesTheDefaultsAndSaysSo) {
  // KX-660 (300 mm) with its head type's section gone.
  const std::filesystem::path data = Home() / "kelvane" / "KX-660" / "Ostrel.ini";
  // The file names head type 3 but has no [HeadType3] section, so all three values listed in the
  // message below have to come from the defaults.
  platform::testing::WriteFileBytes(data, "[System]\nHeadType=3\n");
  // The status text is read straight after the restart, so the gap in the data is reported at the
  // start and not only when the model is chosen.
  RestartController();
  EXPECT_EQ(director().statusText, "Incomplete model data \"" + data.string() +
                                       "\": defaults used ([HeadType3] WorkSize=110000, WorkPixel=55000, "
                                       "SpotSize=180).");
  controller().ChangeModel(u"KX-660");
  // The default of 110000 takes the place of the model's own 300000.
  EXPECT_EQ(director().viewer.areaSize, 110000);
  EXPECT_THAT(director().MessageTexts(), IsEmpty());
}

TEST_F(DocumentFlowsTest, SettingsAreAppliedAndWrittenBack) {
  // Compared with the loaded settings and not with fixed numbers, so the test also holds for other
  // values in the file.
  EXPECT_EQ(director().viewer.gridPitch, environment_->Settings().gridWidth);
  EXPECT_EQ(director().snapAngle, environment_->Settings().snapAngle);
  EXPECT_EQ(director().viewer.editSize, environment_->Settings().editSize);

  // The first argument is the grid and the second the snap. They get different values, so
  // exchanged settings would be noticed.
  controller().SetGrid(false, true);
  EXPECT_FALSE(director().State("GridCheck"));
  EXPECT_TRUE(director().State("SnapCheck"));
  EXPECT_FALSE(director().viewer.gridShown);
  AreaHatchParameters hatch{350, 3, 1, 20};
  // Mode 8 asks for the hatch parameters before the tool becomes active, so the answer has to be
  // ready before the mode is set.
  director().fillAnswers = {hatch};
  director().SetToolMode(8);
  EXPECT_EQ(director().pressedTool, 8);
  EXPECT_EQ(director().statusText, "Enclosed Area Hatch : Click the enclosed area.");

  // From here on a new controller is running: the values must be found both in the file and in its
  // hatch parameters.
  RestartController();
  const IniFile disk = SettingsOnDisk();
  EXPECT_FALSE(disk.gridEnable);
  EXPECT_TRUE(disk.snapEnable);
  EXPECT_EQ(disk.fillInterval, 350);
  EXPECT_EQ(disk.fillAngle, 3);
  EXPECT_EQ(controller().hatchParameters(), hatch);
}

TEST_F(DocumentFlowsTest, CancelledHatchDialogFallsBackToTheArrowTool) {
  // Starts from tool 1, so that falling back to the arrow tool, 0, can be told from a return to
  // the previous tool.
  director().SetToolMode(1);
  EXPECT_EQ(director().statusText, "Add Line : Click start of line.");
  // No hatch answer is scripted, so the dialog is cancelled.
  director().SetToolMode(8);
  EXPECT_EQ(director().pressedTool, 0);
  EXPECT_EQ(controller().toolMode(), 0);
  EXPECT_EQ(director().statusText, "Select Tool : Select Object(s).");
}

TEST_F(DocumentFlowsTest, UnloadableBackgroundWarnsAndOpensTheViewSettings) {
  environment_->Settings().backGroundBmp = u"/no/such/picture.bmp";
  // The viewer is told to fail, so the result does not hang on what the disk holds.
  director().viewer.backgroundLoads = false;
  controller().LoadBackground();
  EXPECT_THAT(director().MessageTexts(), ElementsAre("Cannot open the file for background image."));
  EXPECT_EQ(director().viewSettingsShown, 1);
}

TEST_F(DocumentFlowsTest, JapaneseTextsFollowTheDisplayLanguage) {
  // The language changes while the controller is running, so the texts have to be looked up when
  // they are shown.
  ResourceData().SetLanguage(0);
  controller().Paste();
  EXPECT_THAT(director().MessageTexts(), ElementsAre("貼り付けられる部品がありません。"));
  // Setting the tool again writes a new status text, since the one from the start was made before
  // the language changed.
  director().SetToolMode(0);
  EXPECT_EQ(director().statusText, "選択ツール：部品を選択してください。");
}

}  // namespace
}  // namespace quillet::test
