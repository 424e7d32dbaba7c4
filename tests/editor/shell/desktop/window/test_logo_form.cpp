// The main window as the user meets it: its commands reach the document,
// the zoom ladder, the close query, the messages other programs send it,
// dropped files, the manual and the about box, in the display language.
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QStatusBar>

#include "editor/shell/copy_data_payload.h"
#include "editor/shell/desktop/model_viewer.h"
#include "editor/shell/desktop/msg_wait_form.h"
#include "editor/shell/desktop/paint_box.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/zoom_ladder.h"
#include "platform/code_page.h"
#include "tests/editor/shell/desktop/window/url_recorder.h"
#include "tests/editor/shell/desktop/window/window_fixture.h"

namespace quillet::test {
namespace {

// Drives a live main window through clicks, menu triggers, key strokes, drops and messages from
// other programs, then reads the outcome back from the controller, the director and the widgets.
// Commands that open a modal dialog do not return until it is gone, so a ModalScript is given its
// answers before the command is issued and its seen() list is inspected afterwards. Hand-over
// messages go through Send, which also runs the work they leave on the event loop. Parameterized
// suites repeat one scenario for several answers, shortcuts or display languages.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// The title as the desktop shows it: Qt puts the modified mark where "[*]"
// stands.
QString ShownTitle(const QWidget& window) {
  QString title = window.windowTitle();
  // The place of the mark matters, not just its presence: an untitled window reads "*Logo data
  // editing", a named one "mine.LOGO*".
  return title.replace(QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
}

// A hand-over is answered at once and carried out on the event loop's next
// turn, which runs here.
int64_t Send(TLogoForm& form, uint64_t dwData, std::u16string_view text) {
  // The result is taken before the queued work runs, so it tells whether the message was accepted
  // (1) or refused (0), not how the work ended. A question raised by that work appears inside the
  // next call, so its answer must already be queued.
  const int64_t result = form.OnCopyData(dwData, CopyDataTextPayload(text));
  QCoreApplication::sendPostedEvents();
  return result;
}

// The program path comes first, as on a real command line, and the quotes keep a file path with
// spaces in one argument.
std::u16string CommandLineOpening(const std::filesystem::path& path) {
  return u"/usr/bin/quillet \"" + platform::Utf8ToUtf16(path.string()) + u"\"";
}

using ZoomTest = WindowTest;

// Zoom values are percentages, and the menu items carry them in their names: Bairitu100 is life
// size, Bairitu30000 the top. At an end of the ladder the button leading further must be disabled
// while the opposite one stays usable.
TEST_F(ZoomTest, ButtonsStopAtBothEndsOfTheLadder) {
  EXPECT_EQ(director().zoom(), 100);
  EXPECT_TRUE(Item("Bairitu100")->isChecked());
  for (int step = 0; step < 17; ++step) ClickButton("BtnZoomIn");
  EXPECT_EQ(director().zoom(), kZoomMaximum);
  EXPECT_FALSE(form().BtnZoomIn->isEnabled());
  EXPECT_TRUE(form().BtnZoomOut->isEnabled());
  EXPECT_TRUE(Item("Bairitu30000")->isChecked());
  EXPECT_EQ(director().modelViewer().transform().zoom(), kZoomMaximum);
  // One click beyond the end: the disabled button must leave the zoom where it is.
  ClickButton("BtnZoomIn");
  EXPECT_EQ(director().zoom(), kZoomMaximum);

  // Seventeen clicks led from 100 to the top, so the way down to the minimum needs more of them,
  // 21, because it passes 100 and goes on below it.
  for (int step = 0; step < 21; ++step) ClickButton("BtnZoomOut");
  EXPECT_EQ(director().zoom(), kZoomMinimum);
  EXPECT_TRUE(form().BtnZoomIn->isEnabled());
  EXPECT_FALSE(form().BtnZoomOut->isEnabled());
  EXPECT_TRUE(Item("Bairitu010")->isChecked());
  // An odd number of pixels has a single middle one, as 101 leaves 50 on either side. Even the
  // smallest canvas has to keep this.
  EXPECT_EQ(director().modelViewer().transform().canvasSize() % 2, 1);
}

// The button continues from the value the menu set: the step above 7500 is 10000. 100 lies inside
// the ladder, so both zoom buttons must be usable there.
TEST_F(ZoomTest, MenuItemAndOneToOneButtonSetTheirValue) {
  Trigger("Bairitu7500");
  EXPECT_EQ(director().zoom(), 7500);
  EXPECT_TRUE(Item("Bairitu7500")->isChecked());
  ClickButton("BtnZoomIn");
  EXPECT_EQ(director().zoom(), 10000);
  ClickButton("BtnZoomNon");
  EXPECT_EQ(director().zoom(), 100);
  EXPECT_TRUE(form().BtnZoomIn->isEnabled() && form().BtnZoomOut->isEnabled());
}

using CloseQueryTest = WindowTest;

TEST_F(CloseQueryTest, UnmodifiedDocumentClosesWithoutQuestion) {
  // No answer is queued. The script is here to record a dialog that should not come.
  ModalScript script;
  EXPECT_TRUE(form().close());
  EXPECT_TRUE(script.seen().empty());
}

// One way to answer the save question, with the value close() must then return. The name becomes
// the suffix of the test's name, so it has to be unique and free of spaces.
struct CloseCase {
  const char* name;
  std::function<void(ModalScript&)> answer;
  bool closes;
};

class CloseQueryAnswers : public WindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQueryAnswers, DecideWhetherTheWindowCloses) {
  ModifyDocument();
  ModalScript script;
  // The answers are queued before close(), which blocks in the question until one of them ends it.
  GetParam().answer(script);
  EXPECT_EQ(form().close(), GetParam().closes);
  // Stops here if no question came, since the next line reads the first entry. The Yes case meets
  // a second dialog, so the list is not required to hold exactly one.
  ASSERT_FALSE(script.seen().empty());
  EXPECT_EQ(script.seen()[0].text, Q("This Logo has been modified. Do you want to save the changes?"));
  EXPECT_EQ(script.unanswered(), 0);
}

// Closing the question by its window frame counts as Cancel, not as No. Yes followed by an
// abandoned file dialog also keeps the window open, because the changes have not been written
// anywhere.
INSTANTIATE_TEST_SUITE_P(
    Answers, CloseQueryAnswers,
    ::testing::Values(CloseCase{"No", [](ModalScript& s) { s.Click("ThreeBtnNo"); }, true},
                      CloseCase{"Cancel", [](ModalScript& s) { s.Click("ThreeBtnCancel"); }, false},
                      CloseCase{"Closed", [](ModalScript& s) { s.CloseWindow(); }, false},
                      CloseCase{"YesThenCancelledDialog",
                                [](ModalScript& s) {
                                  // Answers are used in the order they are queued: the first for
                                  // the question, the second for the file dialog that Yes brings
                                  // up.
                                  s.Click("ThreeBtnYes");
                                  s.CloseWindow();
                                },
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

// Saving from the close question goes through the file dialog even though the document already has
// a path, unlike Ctrl+S, which writes to that path directly.
TEST_F(CloseQueryTest, YesAsksForAFileEvenWhenTheDocumentHasOne) {
  const std::filesystem::path copy = Scratch("named.VEC");
  // A copy in the scratch folder is opened, so that the shared sample is not put at risk by a
  // save.
  std::filesystem::copy_file(Sample("sample.VEC"), copy);
  controller().OpenDocument(copy);
  ASSERT_EQ(controller().filePath(), copy);
  ModifyDocument();
  const std::filesystem::path target = Scratch("saved.LOGO");
  ModalScript script;
  script.Click("ThreeBtnYes");
  // The chosen name has no extension, yet saved.LOGO must exist after the close: the extension is
  // added on the way from the dialog to the file.
  script.ChooseFile(PathToQString(Scratch("saved")), 2, QStringLiteral("My logo"));
  EXPECT_TRUE(form().close());
  ASSERT_EQ(script.seen().size(), 2u);
  // Qt's class name includes the namespace, so the expected text has to spell it out.
  EXPECT_EQ(script.seen()[1].className, QStringLiteral("quillet::CheckedFileDialog"));
  EXPECT_TRUE(std::filesystem::exists(target));
}

TEST_F(CloseQueryTest, SettingsThatCannotBeSavedAreReportedBeforeTheWindowGoes) {
  const std::filesystem::path settings = environment_->SettingsFilePath();
  const std::string before = platform::testing::ReadFileBytes(settings);
  // Leaves the file readable but not writable, which makes the save on closing fail. This relies
  // on the tests running under an account that file permissions bind; root would write regardless.
  std::filesystem::permissions(settings, std::filesystem::perms::owner_read);
  ModalScript script;
  script.Click("OneBtnOk");
  // A failed save of the settings is reported but does not veto the close, so the user is not held
  // in the window.
  EXPECT_TRUE(form().close());
  ASSERT_EQ(script.seen().size(), 1u);
  EXPECT_EQ(script.seen()[0].title, Q("Error"));
  EXPECT_EQ(script.seen()[0].text,
            PathToQString(settings).prepend(Q("Cannot save the settings to \"")) + Q("\"."));
  // Destroys the window while the script is still alive, so that a second report raised on the way
  // out would be added to seen().
  window_.reset();
  EXPECT_EQ(script.seen().size(), 1u) << "the end does not ask again";
  // The failed attempt must leave the old settings whole, neither emptied nor partly written.
  EXPECT_EQ(platform::testing::ReadFileBytes(settings), before);
}

using CopyDataTest = WindowTest;

TEST_F(CopyDataTest, ParameterTextSwitchesToLinkedModeAndLoadsTheFile) {
  const std::filesystem::path cad = home_ / "kelvane" / "KX-630" / "CAD";
  // copy_file does not create folders, so the CAD folder of this model has to be there from the
  // fixture's set-up.
  std::filesystem::copy_file(Sample("sample.VEC"), cad / "linked logo.VEC");
  // The path arrives relative and with backslashes, and is resolved against the kelvane folder
  // under home_. The file name contains a space, so it also checks that the quotes are honoured.
  EXPECT_EQ(Send(form(), kCopyDataParameterText, u"-t KX-630 -f \".\\KX-630\\CAD\\linked logo.VEC\""), 1);
  EXPECT_TRUE(controller().linked());
  EXPECT_EQ(form().KxSelectCombo->currentText(), QStringLiteral("KX-630"));
  // Linked mode fixes the model to the one the sender named and blocks New and Save, while Open
  // stays available.
  EXPECT_FALSE(form().KxSelectCombo->isEnabled());
  EXPECT_FALSE(form().FileNew->isEnabled());
  EXPECT_FALSE(form().BtnFileSave->isEnabled());
  EXPECT_TRUE(form().FileOpen->isEnabled());
  EXPECT_TRUE(director().handOverEnabled());
  EXPECT_FALSE(form().FileUpdate->isVisible());
  EXPECT_EQ(controller().transferFileName(), u"linked logo.VEC");
  EXPECT_FALSE(controller().root().children()->empty());
  // A second RegInfo over the same home is asked, not the one the window uses, so the model must
  // really have reached the stored settings.
  EXPECT_EQ(RegInfo(EnvironmentAt(home_)).Settings().lastModel, u"KX-630");
}

TEST_F(CopyDataTest, ParameterTextWithoutModelIsTakenButChangesNothing) {
  // Accepted means the message was understood as parameter text. Without -t there is no model to
  // link to, and the file given with -f is not enough to change the mode.
  EXPECT_EQ(Send(form(), kCopyDataParameterText, u"-f .\\KX-630\\CAD\\a.VEC"), 1);
  EXPECT_FALSE(controller().linked());
  EXPECT_TRUE(form().KxSelectCombo->isEnabled());
}

TEST_F(CopyDataTest, ModifiedDocumentCancelledKeepsNormalMode) {
  ModifyDocument();
  ModalScript script;
  script.Click("ThreeBtnCancel");
  // The result is 1 although the user cancels: the sender has its answer before the question is
  // shown, so it cannot learn of the refusal this way.
  EXPECT_EQ(Send(form(), kCopyDataParameterText, u"-t KX-630"), 1);
  EXPECT_FALSE(controller().linked());
  EXPECT_TRUE(controller().IsModified());
  ASSERT_EQ(script.seen().size(), 1u);
  EXPECT_EQ(script.seen()[0].text, Q("This Logo has been modified. Do you want to save the changes?"));
}

TEST_F(CopyDataTest, CommandLineOfSecondInstanceOpensItsFile) {
  const std::filesystem::path sample = Sample("sample.VEC");
  EXPECT_EQ(Send(form(), kCopyDataCommandLine, CommandLineOpening(sample)), 1);
  EXPECT_EQ(controller().filePath(), sample);
  // Strokes in the viewer show that the file was drawn as well as loaded; the path alone would not
  // prove it.
  EXPECT_GT(director().modelViewer().unselectedStrokeCount(), 0);
}

TEST_F(CopyDataTest, CommandLineWithoutFileOnlyActivates) {
  // A second start without a file is still accepted with 1, and the current document keeps its
  // empty path.
  EXPECT_EQ(Send(form(), kCopyDataCommandLine, u"/usr/bin/quillet"), 1);
  EXPECT_TRUE(controller().filePath().empty());
}

// One answer to the question asked before another file replaces a modified document, and whether
// that file is opened after it.
struct OpeningCase {
  const char* name;
  const char* button;
  bool opens;
};

class OpeningQuestion : public WindowTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningQuestion, ModifiedDocumentAsksWithTheFileName) {
  ModifyDocument();
  ModalScript script;
  script.Click(GetParam().button);
  // Yes leads to a second modal dialog, which needs an answer of its own or the call would not
  // return. Closing it abandons the save, and with it the opening.
  if (std::string(GetParam().button) == "ThreeBtnYes") script.CloseWindow();  // the save dialog
  const std::filesystem::path sample = Sample("sample.LOGO");
  EXPECT_EQ(Send(form(), kCopyDataCommandLine, CommandLineOpening(sample)), 1);
  // Comparing the two truth values covers both outcomes: the path must equal the sample when the
  // case opens it, and must differ when it does not.
  EXPECT_EQ(controller().filePath() == sample, GetParam().opens);
  ASSERT_FALSE(script.seen().empty());
  // The question shows the bare file name, although the message carried the full path.
  EXPECT_EQ(script.seen()[0].text, Q("Opening \"sample.LOGO\"\nDo you want to save the changes?"));
}

INSTANTIATE_TEST_SUITE_P(Answers, OpeningQuestion,
                         ::testing::Values(OpeningCase{"No", "ThreeBtnNo", true},
                                           OpeningCase{"Cancel", "ThreeBtnCancel", false},
                                           OpeningCase{"YesButSaveCancelled", "ThreeBtnYes", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CopyDataTest, HandOverWhileAModalDialogIsOpenIsRefused) {
  // Neither of the two possible results, so the check below also fails if the dialog never came
  // and the lambda did not run.
  int64_t duringDialog = -1;
  ModalScript script;
  // Runs inside the about box's own event loop, while ShowAbout is still on the stack. The click
  // on OK at its end is what lets ShowAbout return.
  script.Answer([&](QWidget& box) {
    duringDialog = Send(form(), kCopyDataCommandLine, CommandLineOpening(Sample("sample.VEC")));
    QTest::mouseClick(box.findChild<QPushButton*>("OneBtnOk"), Qt::LeftButton);
  });
  director().ShowAbout();
  EXPECT_EQ(duringDialog, 0);
  EXPECT_TRUE(controller().filePath().empty());
}

TEST_F(CopyDataTest, HandOverWhileBusyIsRefused) {
  // Being busy shows the wait form and disables the main window, and ending it undoes both. A
  // hand-over arriving in between gets 0, so its sender can tell it was not taken.
  director().SetBusy(true);
  EXPECT_TRUE(director().waitForm().isVisible());
  EXPECT_EQ(director().waitForm().findChild<QLabel*>("Label1")->text(), Q("Making Vector Data..."));
  EXPECT_FALSE(form().isEnabled());
  EXPECT_EQ(Send(form(), kCopyDataParameterText, u"-t KX-630"), 0);
  director().SetBusy(false);
  EXPECT_FALSE(director().waitForm().isVisible());
  EXPECT_TRUE(form().isEnabled());
  EXPECT_FALSE(controller().linked());
}

TEST_F(CopyDataTest, FaultMarkerShowsAndHidesAndOtherMessagesAreIgnored) {
  // Twelve zero bytes with the first number set, low byte first: 0x10 + 0x27 * 256 = 16 + 9984 =
  // 10000.
  std::string position(12, '\0');
  position[0] = static_cast<char>(0x10);
  position[1] = static_cast<char>(0x27);  // x = 10000
  // Called directly, not through Send, because the payload is binary and not text, and because the
  // marker must be up as soon as the call returns. The result is 0 even though the message has its
  // effect.
  EXPECT_EQ(form().OnCopyData(kCopyDataShowFaultMarker, position), 0);
  EXPECT_TRUE(director().modelViewer().positionMarkerShown());
  EXPECT_EQ(form().OnCopyData(kCopyDataHideFaultMarker, std::string(12, '\0')), 0);
  EXPECT_FALSE(director().modelViewer().positionMarkerShown());
  // This text would open the file under kCopyDataCommandLine. Under a message number the window
  // does not handle, it must be refused and leave the document alone.
  EXPECT_EQ(Send(form(), 3, CommandLineOpening(Sample("sample.VEC"))), 0);
  EXPECT_TRUE(controller().filePath().empty());
}

// Plays a whole drop: the enter event comes first, since a window accepts or declines the data
// there. sendEvent works synchronously and the events keep a pointer to the data, so the local
// QMimeData must outlive both calls.
void Drop(TLogoForm& form, const std::vector<std::filesystem::path>& files) {
  QMimeData data;
  QList<QUrl> urls;
  for (const auto& file : files) urls.push_back(QUrl::fromLocalFile(PathToQString(file)));
  data.setUrls(urls);
  QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &enter);
  QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &drop);
}

TEST_F(WindowTest, DroppedFilesOpenOnlyTheFirstExistingOne) {
  // The first file of the drop decides. It is missing here, so nothing opens, even though the
  // second one exists.
  Drop(form(), {Scratch("gone.VEC"), Sample("sample.VEC")});
  EXPECT_TRUE(controller().filePath().empty());
  Drop(form(), {Sample("sample.LOGO"), Sample("sample.VEC")});
  EXPECT_EQ(controller().filePath(), Sample("sample.LOGO"));
}

TEST_F(WindowTest, AModelDataFileWithoutItsFieldIsNamedOnTheStatusBar) {
  const std::filesystem::path data = home_ / "kelvane" / "KX-630" / "Ostrel.ini";
  // HeadType=2 selects the section [HeadType2], which has a SpotSize but lacks the two fields
  // named in the message below. The file is written before Start, so that the new window finds it
  // in this state.
  platform::testing::WriteFileBytes(data, "[System]\nHeadType=2\n[HeadType2]\nSpotSize=200\n");
  Start(DisplayLanguage::English);
  // A command line holding just the program name starts with an empty document, so no file message
  // takes the place of this one on the status bar.
  director().StartWithCommandLine(u"quillet");
  EXPECT_EQ(form().StatusPanel0->text(),
            PathToQString(data).prepend(Q("Incomplete model data \"")) +
                Q("\": defaults used ([HeadType2] WorkSize=110000, WorkPixel=55000)."));
}

TEST_F(WindowTest, ManualOpensFromTheInstallFolderByMenuAndF1) {
  const std::filesystem::path manual = home_ / "quillet-install" / "manual" / "LogoDataEditing-E.pdf";
  // The content is a mere header, because the file has to exist but is not read here.
  platform::testing::WriteFileBytes(manual, "%PDF-1.4\n");
  UrlRecorder desktop;
  Trigger("HelpHelp");
  // The key goes to the drawing pane, not to the menu, which shows that the shortcut works while
  // the user is drawing.
  QTest::keyClick(form().ImageEditPane, Qt::Key_F1);
  ASSERT_EQ(desktop.opened().size(), 2u);
  EXPECT_EQ(desktop.opened()[0].toLocalFile(), PathToQString(manual));
  EXPECT_EQ(desktop.opened()[1].toLocalFile(), PathToQString(manual));
}

TEST_F(WindowTest, AManualThatIsNotThereIsToldNotOpened) {
  UrlRecorder desktop;
  ModalScript script;
  // Without this answer the error box would keep the menu command from returning.
  script.Click("OneBtnOk");
  Trigger("HelpHelp");
  EXPECT_TRUE(desktop.opened().empty());
  ASSERT_EQ(script.seen().size(), 1u);
  EXPECT_EQ(script.seen()[0].text,
            Q("The manual could not be opened.\n") +
                PathToQString(home_ / "quillet-install" / "manual" / "LogoDataEditing-E.pdf"));
}

// The layout commands, the device transfer and the two settings dialogs are
// offered whatever is selected.
TEST_F(WindowTest, LayoutTransferAndSettingsCommandsAreOffered) {
  // Leaves one object in the document, the one selected below. The selection alone does not update
  // the commands; Refresh brings their state in line with it.
  ModifyDocument();
  controller().Select(controller().root().children()->front().get());
  controller().Refresh();
  for (QAction* command : {form().LayoutCenter, form().LayoutRotateCW, form().LayoutMove, form().LayoutRotate,
                           form().LayoutScale, form().PopLayoutMove})
    EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
  for (QAction* command : {form().FileUpLoad, form().FileDownLoad, form().BtnFileUpLoad, form().BtnFileDownLoad,
                           form().Option, form().ViewSetting})
    EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
}

TEST_F(WindowTest, TitleShowsTheFileNameAndMarksChangesUntilSaved) {
  EXPECT_EQ(ShownTitle(form()), Q("Logo data editing"));
  ModifyDocument();
  EXPECT_EQ(ShownTitle(form()), Q("*Logo data editing"));
  const std::filesystem::path file = Scratch("mine.LOGO");
  // Ctrl+S below writes to the opened file, so it has to be a copy and not the sample itself.
  std::filesystem::copy_file(Sample("sample.LOGO"), file);
  ModalScript script;
  // The document is still modified from the step above, so opening another file asks first.
  script.Click("ThreeBtnNo");
  controller().OpenDocument(file);
  EXPECT_EQ(ShownTitle(form()), Q("mine.LOGO"));
  ModifyDocument();
  EXPECT_EQ(ShownTitle(form()), Q("mine.LOGO*"));
  // The document has a path now, so it is saved there without a dialog. The only queued answer was
  // used up by the opening.
  QTest::keyClick(form().ImageEditPane, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ShownTitle(form()), Q("mine.LOGO"));
  EXPECT_FALSE(controller().IsModified()) << "Ctrl+S saved the document";
  // The saved file holds the added object, so its bytes must no longer match the sample it was
  // copied from.
  EXPECT_NE(platform::testing::ReadFileBytes(file), platform::testing::ReadFileBytes(Sample("sample.LOGO")));
}

struct ShortcutCase {
  const char* name;
  Qt::KeyboardModifiers modifiers;
  Qt::Key key;
  const char* dialogClass;  // the dialog the command opens
};

class FileShortcut : public WindowTest, public ::testing::WithParamInterface<ShortcutCase> {};

// The document is untitled, so plain Save has no path to write to and opens the file dialog just
// as Save As does. Closing that dialog is what lets keyClick return.
TEST_P(FileShortcut, OpensItsCommandsDialog) {
  ModalScript script;
  script.CloseWindow();
  QTest::keyClick(form().ImageEditPane, GetParam().key, GetParam().modifiers);
  ASSERT_EQ(script.seen().size(), 1u);
  EXPECT_EQ(script.seen()[0].className, QString::fromLatin1(GetParam().dialogClass));
}

INSTANTIATE_TEST_SUITE_P(Keys, FileShortcut,
                         ::testing::Values(ShortcutCase{"Open", Qt::ControlModifier, Qt::Key_O,
                                                        "quillet::CheckedFileDialog"},
                                           ShortcutCase{"SaveOfAnUntitledDocument", Qt::ControlModifier,
                                                        Qt::Key_S, "quillet::CheckedFileDialog"},
                                           ShortcutCase{"SaveAs", Qt::ControlModifier | Qt::ShiftModifier,
                                                        Qt::Key_S, "quillet::CheckedFileDialog"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, CtrlNStartsANewDocumentAfterTheSaveQuestion) {
  ModifyDocument();
  ModalScript script;
  script.Click("ThreeBtnNo");
  // New discards the current document, so the question comes first. After No the document must be
  // empty and also count as unmodified.
  QTest::keyClick(form().ImageEditPane, Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(script.seen().size(), 1u);
  EXPECT_TRUE(controller().root().children()->empty());
  EXPECT_FALSE(form().isWindowModified());
}

// Until the property panel fills the right-hand column, the drawing area
// takes the whole width, at any size of the window.
TEST_F(WindowTest, DrawingAreaTakesTheWidthThePropertyPanelLeaves) {
  ASSERT_TRUE(form().ObjInfoPane->isVisible());
  // The sizes go up and then down, so the pane has to shrink with the window as well as grow.
  for (const QSize size : {QSize(800, 600), QSize(1280, 900), QSize(640, 480)}) {
    form().resize(size);
    // Layouts take up a new size through posted events; without this turn the widths read below
    // could still be the old ones.
    QApplication::processEvents();
    const int panel = form().ObjInfoPane->width();
    EXPECT_EQ(form().ImageEditPane->width(), form().centralWidget()->width() - panel) << size.width();
    // Leaves up to 80 pixels for what lies around the viewport. With a panel of 200 in a window of
    // 1280, the viewport must be wider than 1000.
    EXPECT_GT(form().ScrollBox1->viewport()->width(), size.width() - panel - 80) << size.width();
  }
}

TEST_F(WindowTest, LayoutMenuStaysDisabledWithoutSelectionAfterTheWindowWasBusy) {
  ASSERT_FALSE(form().Layout->menuAction()->isEnabled());
  director().SetBusy(true);
  // Leaving the busy state must bring back the earlier state of the menus, not simply enable
  // everything that was disabled.
  director().SetBusy(false);
  EXPECT_FALSE(form().Layout->menuAction()->isEnabled());
  EXPECT_FALSE(form().PopObjLayout->menuAction()->isEnabled());
}

TEST_F(WindowTest, AboutBoxShowsTitleAndVersion) {
  ModalScript script;
  script.Click("OneBtnOk");
  Trigger("HelpVerInfo");
  ASSERT_EQ(script.seen().size(), 1u);
  EXPECT_EQ(script.seen()[0].title, Q("Information"));
  // Compares just the beginning, so the lines after the version may change freely.
  EXPECT_TRUE(script.seen()[0].text.startsWith(Q("Logo data editing Ver. 3.6.3\n")));
}

// The button and the menu entry share one history: a step undone by the button is redone from the
// menu, and the enabled state of both follows.
TEST_F(WindowTest, UndoButtonFollowsTheHistory) {
  EXPECT_FALSE(form().BtnUndo->isEnabled());
  ModifyDocument();
  EXPECT_TRUE(form().BtnUndo->isEnabled());
  EXPECT_TRUE(form().EditUndo->isEnabled());
  ClickButton("BtnUndo");
  EXPECT_TRUE(controller().root().children()->empty());
  EXPECT_FALSE(form().EditUndo->isEnabled());
  EXPECT_TRUE(form().BtnRedo->isEnabled());
  Trigger("EditRedo");
  EXPECT_EQ(controller().root().children()->size(), 1u);
}

// Choosing a tool has to change three things together: the mode number, the one pressed button and
// the guidance on the status bar.
TEST_F(WindowTest, ToolButtonsSelectTheModeWithItsGuidance) {
  ClickButton("BtnAddRect");
  EXPECT_EQ(controller().toolMode(), 3);
  EXPECT_TRUE(form().BtnAddRect->isChecked());
  EXPECT_FALSE(form().BtnArrow->isChecked());
  EXPECT_EQ(form().StatusPanel0->text(), Q("Add Rectangle : Click corner of rectangle."));
  ClickButton("BtnArrow");
  EXPECT_EQ(controller().toolMode(), 0);
  EXPECT_FALSE(form().BtnAddRect->isChecked());
  EXPECT_EQ(form().StatusPanel0->text(), Q("Select Tool : Select Object(s)."));
}

// The menu entry and the button are two ways to one setting, so either must update both marks, the
// viewer and the stored settings.
TEST_F(WindowTest, GridCommandsToggleMarksViewerAndSettings) {
  ASSERT_TRUE(form().ViewGridShow->isChecked());
  Trigger("ViewGridShow");
  EXPECT_FALSE(form().ViewGridShow->isChecked());
  EXPECT_FALSE(form().BtnZoomGrid->isChecked());
  EXPECT_FALSE(director().modelViewer().gridShown());
  EXPECT_FALSE(environment_->Settings().gridEnable);
  ClickButton("BtnZoomGrid");
  EXPECT_TRUE(form().ViewGridShow->isChecked());
  EXPECT_TRUE(director().modelViewer().gridShown());
  // The starting state of snapping is read, not assumed, and the checks ask for its opposite.
  const bool snap = form().ViewGridSnap->isChecked();
  Trigger("ViewGridSnap");
  EXPECT_EQ(form().ViewGridSnap->isChecked(), !snap);
  EXPECT_EQ(environment_->Settings().snapEnable, !snap);
  EXPECT_TRUE(form().ViewGridShow->isChecked());
}

TEST_F(WindowTest, ModelSelectorChangesTheModelAndSettingItBackRaisesNoChange) {
  ASSERT_EQ(form().KxSelectCombo->count(), 3);
  ModifyDocument();
  ModalScript script;
  script.Click("ThreeBtnCancel");
  // The selector has already moved when the question appears. Cancel moves it back to KX-615,
  // which is itself an index change and would ask again if it were handled like the user's.
  form().KxSelectCombo->setCurrentIndex(form().KxSelectCombo->findText(QStringLiteral("KX-660")));
  EXPECT_EQ(script.seen().size(), 1u) << "the reset of the selector asks nothing";
  EXPECT_EQ(form().KxSelectCombo->currentText(), QStringLiteral("KX-615"));
  EXPECT_EQ(controller().modelSettings().machine.CurrentModelName(), u"KX-615");
  // The same script goes on with a second answer. With No the change goes through, and the new
  // model starts with its own marking area and an empty document.
  script.Click("ThreeBtnNo");
  form().KxSelectCombo->setCurrentIndex(form().KxSelectCombo->findText(QStringLiteral("KX-660")));
  EXPECT_EQ(controller().modelSettings().machine.CurrentModelName(), u"KX-660");
  EXPECT_EQ(director().modelViewer().markingArea(), MarkingArea::OfWorkSize(300000));
  EXPECT_TRUE(controller().root().children()->empty());
}

TEST_F(WindowTest, HandOverCommandsStayHidden) {
  // The action and its button are separate objects, so hiding one does not prove the other hidden.
  EXPECT_FALSE(form().BtnFileSendToKelv->isVisible());
  EXPECT_FALSE(Button("BtnFileSendToKelv")->isVisible());
  EXPECT_FALSE(form().FileUpdate->isVisible());
}

// The texts and the font one display language must produce. They are UTF-8 literals, converted by
// Q before they are compared.
struct LanguageCase {
  DisplayLanguage language;
  const char* fileMenu;
  const char* newHint;
  const char* modelLabel;
  const char* title;
  const char* font;
};

class WindowLanguage : public WindowTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(WindowLanguage, CaptionsHintsTitleAndFont) {
  const LanguageCase& c = GetParam();
  // The language is given when the window starts, so a new one is started in place of the
  // fixture's.
  Start(c.language);
  EXPECT_EQ(form().File->title(), Q(c.fileMenu));
  EXPECT_EQ(form().BtnFileNew->toolTip(), Q(c.newHint));
  EXPECT_EQ(form().KxSelectLbl->text(), Q(c.modelLabel));
  EXPECT_EQ(ShownTitle(form()), Q(c.title));
  EXPECT_EQ(form().font().family(), Q(c.font));
  EXPECT_EQ(Item("Bairitu7500")->text(), c.language == DisplayLanguage::Japanese ? Q("７５倍") : Q("x75"));
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguage,
                         ::testing::Values(LanguageCase{DisplayLanguage::Japanese, "ファイル(&F)", "新規作成",
                                                        "機種", "ロゴデータ編集ソフト", "MS UI Gothic"},
                                           LanguageCase{DisplayLanguage::English, "&File", "New",
                                                        "Model :", "Logo data editing", "Tahoma"}));

}  // namespace
}  // namespace quillet::test
