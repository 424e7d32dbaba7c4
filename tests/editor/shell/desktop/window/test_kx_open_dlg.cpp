// The logo and font file dialog: the extension a typed name gets, the side
// panel's stored name and preview, the preview switch and the font pages.
#include "editor/shell/desktop/kx_open_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "editor/shell/desktop/checked_file_dialog.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/side_info_form.h"
#include "formats/logo/logo_reader.h"
#include "platform/atomic_file.h"
#include "platform/code_page.h"
#include "tests/editor/shell/desktop/window/user_input.h"
#include "tests/editor/shell/desktop/window/window_fixture.h"

namespace quillet::test {
namespace {

// Black pixels of the preview away from its border: the drawn strokes.
int StrokePixels(const TSideInfoForm& panel) {
  // Counts only exact black, so blended grey edges are left out. An empty pixmap gives an image of
  // size zero, neither loop runs and the result is 0, which the tests read as no preview.
  const QImage image = panel.PreviewImage->pixmap().toImage();
  int count = 0;
  // Two pixels are left out on each side so that a black frame is not counted as strokes.
  for (int y = 2; y < image.height() - 2; ++y) {
    for (int x = 2; x < image.width() - 2; ++x) count += image.pixelColor(x, y) == Qt::black;
  }
  return count;
}

// The title stored in a logo file, read from its bytes.
std::u16string StoredTitle(const std::filesystem::path& file) {
  const auto bytes = platform::ReadWholeFile(file, 1 << 20);
  // The bracketed texts stand in for a title, so a failed comparison shows at which stage the
  // reading stopped.
  if (!bytes) return u"(unreadable)";
  formats::logo::LogoReader reader(*bytes);
  formats::logo::Header header;
  std::u16string title;
  // The reader works through the bytes in order: the title is read only once the header is done.
  if (reader.ReadHeader(header) != formats::logo::ReadResult::Done ||
      reader.ReadTitle(title) != formats::logo::ReadResult::Done) {
    return u"(damaged)";
  }
  return title;
}

// The visible control of that name in any window: the panel wherever it shows.
template <typename Control>
Control* FindShown(const char* name) {
  // Searches every visible top-level window, so the caller can check afterwards which window holds
  // the control. Hidden controls of the same name are skipped, and null means that none is shown.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    for (auto* control : top->findChildren<Control*>(QString::fromLatin1(name))) {
      if (control->isVisible()) return control;
    }
  }
  return nullptr;
}

// Clicks the file in the dialog's folder view once the view lists it (the
// folder is read in the background).
bool ClickFileInList(QWidget& dialog, const std::filesystem::path& file) {
  auto* list = dialog.findChild<QListView*>("listView");
  // The cast gives null if the view is missing or runs on another kind of model, and the click is
  // then reported as failed.
  auto* files = list != nullptr ? qobject_cast<QFileSystemModel*>(list->model()) : nullptr;
  if (files == nullptr) return false;
  const QModelIndex index = files->index(PathToQString(file));
  // The row has no valid rectangle until the view has laid it out; a timeout returns false instead
  // of clicking at a meaningless position.
  if (!QTest::qWaitFor([&] { return list->visualRect(index).isValid(); })) return false;
  // visualRect is in viewport coordinates, so the click goes to the viewport and not to the list
  // itself.
  ClickAsUser(*list->viewport(), list->visualRect(index).center());
  return true;
}

// Keeps one file dialog on the window fixture's environment, starting in the scratch folder with
// the preview switched on. Execute returns only when the dialog closes, so a test first hands its
// steps to a ModalScript, which runs them while the dialog is open, and checks the result
// afterwards.
class OpenDialogTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    environment_->Settings().filePreview = true;
    MakeDialog();
  }
  // A dialog lives for one use.
  void MakeDialog() {
    dialog_ = std::make_unique<TKxOpenDlg>(*environment_);
    dialog_->BindMachineData(controller().modelSettings());
    dialog_->SetInitialFolder(scratch_.path());
  }
  void TearDown() override {
    // The dialog was built on the base fixture's environment and controller settings, so it goes
    // before they are torn down.
    dialog_.reset();
    WindowTest::TearDown();
  }
  void TypeAndConfirm(const QString& name) {
    QFileDialog* dialog = dialog_->activeDialog();
    // fileNameEdit is the object name inside Qt's own dialog; a native system dialog has no such
    // child.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
    // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the cast
    // still reaches the dialog's own checks, which may refuse the name and leave it open.
    static_cast<QDialog*>(dialog)->accept();
  }
  TSideInfoForm& panel() { return dialog_->sidePanel(); }

  std::unique_ptr<TKxOpenDlg> dialog_;
};

TEST_F(OpenDialogTest, OpenModeAppendsTheFilterExtensionOrStaysOpen) {
  // The only file put into the scratch folder here, so "abc" can be completed to an existing file
  // and "missing" cannot.
  std::filesystem::copy_file(Sample("sample.VEC"), Scratch("abc.VEC"));
  ModalScript script;
  bool openAfterMissingName = false;
  script.Answer([&](QWidget& modal) {
    // The first name matches no file, so accepting it must leave the dialog open. The second gets
    // the filter's extension, finds abc.VEC and closes it.
    TypeAndConfirm(QStringLiteral("missing"));
    openAfterMissingName = modal.isVisible();
    TypeAndConfirm(QStringLiteral("abc"));
  });
  ASSERT_TRUE(dialog_->Execute(FileDialogMode::Open));
  EXPECT_TRUE(openAfterMissingName);
  EXPECT_EQ(dialog_->ChosenPath(), Scratch("abc.VEC"));
  EXPECT_EQ(dialog_->activeDialog()->nameFilters().size(), 2);
  EXPECT_TRUE(dialog_->activeDialog()->nameFilters()[1].contains(QStringLiteral("*.LOGO")));
  // The logo name can be edited only when saving; here it just shows what the file holds.
  EXPECT_FALSE(panel().NameEdit->isEnabled());
}

TEST_F(OpenDialogTest, SaveModeAppendsLogoUnlessTypedAndTakesTheLogoName) {
  ModalScript script;
  script.Answer([&](QWidget&) {
    QFileDialog* dialog = dialog_->activeDialog();
    // The second filter is the LOGO one, and the selected filter decides the extension: "abc"
    // becomes abc.LOGO.
    dialog->selectNameFilter(dialog->nameFilters()[1]);
    EXPECT_TRUE(panel().NameEdit->isEnabled());
    panel().NameEdit->setText(QStringLiteral("Front plate"));
    TypeAndConfirm(QStringLiteral("abc"));
  });
  ASSERT_TRUE(dialog_->Execute(FileDialogMode::Save));
  EXPECT_EQ(dialog_->ChosenPath(), Scratch("abc.LOGO"));
  EXPECT_EQ(dialog_->ChosenName(), u"Front plate");
  MakeDialog();
  script.Answer([&](QWidget&) {
    QFileDialog* dialog = dialog_->activeDialog();
    dialog->selectNameFilter(dialog->nameFilters()[1]);
    // The extension is already there in lower case, so it is kept as typed and does not become
    // abc.logo.LOGO.
    TypeAndConfirm(QStringLiteral("abc.logo"));
  });
  ASSERT_TRUE(dialog_->Execute(FileDialogMode::Save));
  EXPECT_EQ(dialog_->ChosenPath(), Scratch("abc.logo"));
}

TEST_F(OpenDialogTest, SelectionShowsStoredNameAndPreview) {
  ModalScript script;
  script.Answer([&](QWidget& modal) {
    // Calls the selection handler directly with a full path, so the file need not be in the folder
    // the dialog shows.
    dialog_->DialogOnSelectionChange(PathToQString(Sample("sample.LOGO")));
    EXPECT_EQ(panel().NameEdit->text(), QStringLiteral("Sample logo"));
    EXPECT_GT(StrokePixels(panel()), 20);
    EXPECT_TRUE(panel().isVisible());
    // Part of the dialog, at its right-hand side, its top on the first row.
    EXPECT_EQ(panel().window(), &modal);
    const auto* nameField = modal.findChild<QLineEdit*>("fileNameEdit");
    const auto* folderBox = modal.findChild<QComboBox*>("lookInCombo");
    const QPoint panelCorner = panel().mapToGlobal(QPoint());
    // Compares the panel's left edge with the right edge of the file name field, both in screen
    // coordinates because they have different parents.
    EXPECT_GT(panelCorner.x(), nameField->mapToGlobal(QPoint(nameField->width(), 0)).x());
    EXPECT_LE(panelCorner.y(), folderBox->mapToGlobal(QPoint()).y());
    // A file that cannot be read must clear the name and strokes of the previous selection, not
    // leave them standing.
    dialog_->DialogOnSelectionChange(PathToQString(Scratch("nothing.LOGO")));
    EXPECT_TRUE(panel().NameEdit->text().isEmpty());
    EXPECT_EQ(StrokePixels(panel()), 0);
    modal.close();
  });
  EXPECT_FALSE(dialog_->Execute(FileDialogMode::Open));
  // The panel can still be asked after the dialog has run, but it must no longer be shown.
  EXPECT_FALSE(panel().isVisible());
}

TEST_F(OpenDialogTest, PreviewSwitchIsStoredAtOnceEvenWhenCancelled) {
  ModalScript script;
  script.Answer([&](QWidget& modal) {
    dialog_->DialogOnSelectionChange(PathToQString(Sample("sample.VEC")));
    ASSERT_GT(StrokePixels(panel()), 20);
    // Clicks near the left edge, where the tick box is; a check box wider than its label does not
    // react across its whole width.
    QTest::mouseClick(panel().ChkPreview, Qt::LeftButton, {}, QPoint(5, panel().ChkPreview->height() / 2));
    EXPECT_FALSE(panel().ChkPreview->isChecked());
    EXPECT_EQ(StrokePixels(panel()), 0);
    // The switch governs the drawing only, so the stored name stays.
    EXPECT_EQ(panel().NameEdit->text(), QStringLiteral("Sample logo"));
    modal.close();
  });
  EXPECT_FALSE(dialog_->Execute(FileDialogMode::Paste));
  // A new RegInfo on the same home folder reads the settings afresh, so the switch must have been
  // written out although the dialog was cancelled.
  EXPECT_FALSE(RegInfo(EnvironmentAt(home_)).Settings().filePreview);
}

TEST_F(OpenDialogTest, TickingShowPreviewPreviewsTheFileClickedInTheList) {
  // Set after SetUp has built the dialog, so the tick box has to follow the setting as it stands
  // when the dialog runs.
  environment_->Settings().filePreview = false;
  std::filesystem::copy_file(Sample("sample.VEC"), Scratch("abc.VEC"));
  ModalScript script;
  script.Answer([&](QWidget& modal) {
    // Selects through the real list, unlike the tests that call the handler. With the preview off,
    // the name appears but no strokes.
    EXPECT_TRUE(ClickFileInList(modal, Scratch("abc.VEC")));
    EXPECT_EQ(panel().NameEdit->text(), QStringLiteral("Sample logo"));
    EXPECT_EQ(StrokePixels(panel()), 0);
    // Ticking the box must draw the file already selected, without a second click in the list.
    ClickAsUser(*panel().ChkPreview);
    EXPECT_TRUE(panel().ChkPreview->isChecked());
    EXPECT_GT(StrokePixels(panel()), 20);
    modal.close();
  });
  EXPECT_FALSE(dialog_->Execute(FileDialogMode::Open));
  EXPECT_TRUE(RegInfo(EnvironmentAt(home_)).Settings().filePreview);
}

// In every mode the panel is part of the dialog and takes clicks and keys.
TEST_F(OpenDialogTest, PanelTakesClicksAndKeysInEveryMode) {
  for (const FileDialogMode mode :
       {FileDialogMode::Paste, FileDialogMode::Open, FileDialogMode::Font, FileDialogMode::Save}) {
    SCOPED_TRACE(static_cast<int>(mode));
    MakeDialog();
    ModalScript script;
    script.Answer([&](QWidget& modal) {
      EXPECT_EQ(panel().window(), &modal);
      // The paging buttons belong to fonts alone.
      EXPECT_EQ(panel().BtnNextChar->isVisible(), mode == FileDialogMode::Font);
      // Each click stores the switch, so a later mode may start ticked or not; the check is only
      // that the click turns it over.
      const bool wasTicked = panel().ChkPreview->isChecked();
      ClickAsUser(*panel().ChkPreview);
      EXPECT_NE(panel().ChkPreview->isChecked(), wasTicked);
      if (mode == FileDialogMode::Save) {
        ClickAsUser(*panel().NameEdit);
        TypeAsUser(QStringLiteral("Lid"));
        EXPECT_EQ(panel().NameEdit->text(), QStringLiteral("Lid"));
        // The keys must go to the panel's field and not spill into the file name.
        EXPECT_TRUE(modal.findChild<QLineEdit*>("fileNameEdit")->text().isEmpty());
      }
      modal.close();
    });
    EXPECT_FALSE(dialog_->Execute(mode));
  }
}

TEST_F(OpenDialogTest, FontPagesMoveByFourColumns) {
  const std::filesystem::path font = home_ / "quillet" / "LogoFONT" / "ISO1.FON";
  KxFont set;
  ASSERT_EQ(set.loadFile(font), FontFileResult::Done);
  // The glyph count comes from loading the font separately, so the paging is checked against the
  // file and not against the dialog.
  const int count = static_cast<int>(set.charCount());
  // More than 50 glyphs guarantee at least two steps forward. With 51, the pages start at 0, 20
  // and 40, and the last one holds 11.
  ASSERT_GT(count, 50);
  ModalScript script;
  script.Answer([&](QWidget& modal) {
    EXPECT_TRUE(panel().BtnNextChar->isVisible());
    dialog_->DialogOnSelectionChange(PathToQString(font));
    EXPECT_EQ(panel().NameEdit->text(), QStringLiteral("Roman Simplex"));
    EXPECT_EQ(dialog_->thumbnails().size(), 25u);
    EXPECT_EQ(dialog_->thumbnails().front().width(), 33);
    EXPECT_FALSE(panel().BtnPrevChar->isEnabled());
    int expectedFirst = 0;
    // Pages forward until the button switches itself off. A page holds 25 glyphs and moves by 20,
    // so the last five of one page open the next.
    while (panel().BtnNextChar->isEnabled()) {
      QTest::mouseClick(panel().BtnNextChar, Qt::LeftButton);
      expectedFirst += 20;
      EXPECT_EQ(dialog_->fontPage().firstGlyph, expectedFirst);
    }
    // The last page must reach the end of the font; the line after it allows that page to be
    // shorter than 25.
    EXPECT_GE(expectedFirst + 25, count);
    EXPECT_EQ(static_cast<int>(dialog_->thumbnails().size()), std::min(25, count - expectedFirst));
    QTest::mouseClick(panel().BtnPrevChar, Qt::LeftButton);
    EXPECT_EQ(dialog_->fontPage().firstGlyph, expectedFirst - 20);
    modal.close();
  });
  EXPECT_FALSE(dialog_->Execute(FileDialogMode::Font));
}

TEST_F(WindowTest, OpenCommandOpensTheChosenLogo) {
  ModalScript script;
  script.ChooseFile(PathToQString(Sample("sample.LOGO")), 2);
  ClickButton("BtnFileOpen");
  EXPECT_EQ(controller().filePath(), Sample("sample.LOGO"));
  // The logo name comes from the title stored in the file, not from the file name.
  EXPECT_EQ(controller().logoName(), u"Sample logo");
  // Zero shows that the dialog really opened and used up the queued answer.
  EXPECT_EQ(script.unanswered(), 0);
}

// A person clicks into the panel's name field, types the logo name, then
// types the file name and presses Save.
TEST_F(WindowTest, SaveAsWritesTheLogoNameTypedInTheSidePanel) {
  // Makes the dialog start in the scratch folder, so the bare file name typed below is saved
  // there.
  environment_->Settings().lastLogoFolder = platform::Utf8ToUtf16(scratch_.path().string());
  ModifyDocument();
  ModalScript script;
  script.Answer([&](QWidget& modal) {
    auto& dialog = static_cast<QFileDialog&>(modal);
    dialog.selectNameFilter(dialog.nameFilters().value(1));
    auto* logoName = FindShown<QLineEdit>("NameEdit");
    if (logoName == nullptr) {
      ADD_FAILURE() << "no logo name field shown";
      // The dialog has to be closed before leaving early, or Trigger would never return from it.
      modal.close();
      return;
    }
    EXPECT_EQ(logoName->window(), &modal);
    ClickAsUser(*logoName);
    TypeAsUser(QStringLiteral("Front plate"));
    auto* fileName = dialog.findChild<QLineEdit*>("fileNameEdit");
    ClickAsUser(*fileName);
    TypeAsUser(QStringLiteral("out0.LOGO"));
    // Clicking the second field must move the keyboard there, away from the logo name.
    EXPECT_EQ(fileName->text(), QStringLiteral("out0.LOGO"));
    ClickAsUser(*dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save));
    // Still visible means that the save was refused; closing it lets the test go on to the checks
    // that then fail.
    if (modal.isVisible()) modal.close();
  });
  Trigger("FileSaveAs");
  EXPECT_EQ(script.unanswered(), 0);
  const std::filesystem::path saved = Scratch("out0.LOGO");
  EXPECT_EQ(controller().filePath(), saved);
  // Read back from the bytes on disk, so it does not rely on what the controller holds in memory.
  EXPECT_EQ(StoredTitle(saved), u"Front plate");
}

// One state of the document before Save As, with the filter and file name the dialog should
// propose for it.
struct ProposedFormatCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* sample;        // the document's own file, or nullptr for none
  int filter;                // the filter the dialog starts with
  const char* proposedName;  // in the file-name field
};

class SaveAsProposal : public WindowTest, public ::testing::WithParamInterface<ProposedFormatCase> {};

TEST_P(SaveAsProposal, StartsWithTheDocumentsOwnNameAndFormat) {
  // Without a sample the document keeps no file of its own, which is the untitled case.
  if (GetParam().sample != nullptr) {
    // Opens a copy in the scratch folder, so the shared sample is left alone.
    const std::filesystem::path own = Scratch(GetParam().sample);
    std::filesystem::copy_file(Sample(GetParam().sample), own);
    controller().OpenDocument(own);
  }
  ModalScript script;
  script.Answer([&](QWidget& modal) {
    auto& dialog = static_cast<QFileDialog&>(modal);
    // The dialog reports its filter as text, so the expected index is turned into the text at that
    // position.
    EXPECT_EQ(dialog.selectedNameFilter(), dialog.nameFilters().value(GetParam().filter));
    // The name is proposed without its extension: sample.LOGO gives "sample", and the filter
    // carries the format.
    EXPECT_EQ(dialog.findChild<QLineEdit*>("fileNameEdit")->text(),
              QString::fromUtf8(GetParam().proposedName));
    modal.close();
  });
  Trigger("FileSaveAs");
  EXPECT_EQ(script.unanswered(), 0);
}

// An untitled document starts on the first filter with an empty name; the two files start on the
// filter of their own format.
INSTANTIATE_TEST_SUITE_P(Documents, SaveAsProposal,
                         ::testing::Values(ProposedFormatCase{"Untitled", nullptr, 0, ""},
                                           ProposedFormatCase{"VecFile", "sample.VEC", 0, "sample"},
                                           ProposedFormatCase{"LogoFile", "sample.LOGO", 1, "sample"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet::test
