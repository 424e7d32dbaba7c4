// The logo and font file dialog: the extension a typed name gets, the side
// panel's stored name and preview, the preview switch and the font pages.
#include "editor/shell/desktop/kx_open_dlg.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/shell/desktop/checked_file_dialog.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/side_info_form.h"
#include "tests/editor/shell/desktop/window/window_fixture.h"

namespace quillet::test {
namespace {

// Black pixels of the preview away from its border: the drawn strokes.
int StrokePixels(const TSideInfoForm& panel) {
  const QImage image = panel.PreviewImage->pixmap().toImage();
  int count = 0;
  for (int y = 2; y < image.height() - 2; ++y) {
    for (int x = 2; x < image.width() - 2; ++x) count += image.pixelColor(x, y) == Qt::black;
  }
  return count;
}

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
    dialog_.reset();
    WindowTest::TearDown();
  }
  void TypeAndConfirm(const QString& name) {
    QFileDialog* dialog = dialog_->activeDialog();
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
    static_cast<QDialog*>(dialog)->accept();
  }
  TSideInfoForm& panel() { return dialog_->sidePanel(); }

  std::unique_ptr<TKxOpenDlg> dialog_;
};

TEST_F(OpenDialogTest, OpenModeAppendsTheFilterExtensionOrStaysOpen) {
  std::filesystem::copy_file(Sample("sample.VEC"), Scratch("abc.VEC"));
  ModalScript script;
  bool openAfterMissingName = false;
  script.Answer([&](QWidget& modal) {
    TypeAndConfirm(QStringLiteral("missing"));
    openAfterMissingName = modal.isVisible();
    TypeAndConfirm(QStringLiteral("abc"));
  });
  ASSERT_TRUE(dialog_->Execute(FileDialogMode::Open));
  EXPECT_TRUE(openAfterMissingName);
  EXPECT_EQ(dialog_->ChosenPath(), Scratch("abc.VEC"));
  EXPECT_EQ(dialog_->activeDialog()->nameFilters().size(), 2);
  EXPECT_TRUE(dialog_->activeDialog()->nameFilters()[1].contains(QStringLiteral("*.LOGO")));
  EXPECT_FALSE(panel().NameEdit->isEnabled());
}

TEST_F(OpenDialogTest, SaveModeAppendsLogoUnlessTypedAndTakesTheLogoName) {
  ModalScript script;
  script.Answer([&](QWidget&) {
    QFileDialog* dialog = dialog_->activeDialog();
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
    TypeAndConfirm(QStringLiteral("abc.logo"));
  });
  ASSERT_TRUE(dialog_->Execute(FileDialogMode::Save));
  EXPECT_EQ(dialog_->ChosenPath(), Scratch("abc.logo"));
}

TEST_F(OpenDialogTest, SelectionShowsStoredNameAndPreview) {
  ModalScript script;
  script.Answer([&](QWidget& modal) {
    dialog_->DialogOnSelectionChange(PathToQString(Sample("sample.LOGO")));
    EXPECT_EQ(panel().NameEdit->text(), QStringLiteral("Sample logo"));
    EXPECT_GT(StrokePixels(panel()), 20);
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(panel().pos(), modal.frameGeometry().topRight());
    dialog_->DialogOnSelectionChange(PathToQString(Scratch("nothing.LOGO")));
    EXPECT_TRUE(panel().NameEdit->text().isEmpty());
    EXPECT_EQ(StrokePixels(panel()), 0);
    modal.close();
  });
  EXPECT_FALSE(dialog_->Execute(FileDialogMode::Open));
  EXPECT_FALSE(panel().isVisible());
}

TEST_F(OpenDialogTest, PreviewSwitchIsStoredAtOnceEvenWhenCancelled) {
  ModalScript script;
  script.Answer([&](QWidget& modal) {
    dialog_->DialogOnSelectionChange(PathToQString(Sample("sample.VEC")));
    ASSERT_GT(StrokePixels(panel()), 20);
    QTest::mouseClick(panel().ChkPreview, Qt::LeftButton, {}, QPoint(5, panel().ChkPreview->height() / 2));
    EXPECT_FALSE(panel().ChkPreview->isChecked());
    EXPECT_EQ(StrokePixels(panel()), 0);
    EXPECT_EQ(panel().NameEdit->text(), QStringLiteral("Sample logo"));
    modal.close();
  });
  EXPECT_FALSE(dialog_->Execute(FileDialogMode::Paste));
  EXPECT_FALSE(RegInfo(EnvironmentAt(home_)).Settings().filePreview);
}

TEST_F(OpenDialogTest, FontPagesMoveByFourColumns) {
  const std::filesystem::path font = home_ / "quillet" / "LogoFONT" / "ISO1.FON";
  KxFont set;
  ASSERT_EQ(set.loadFile(font), FontFileResult::Done);
  const int count = static_cast<int>(set.charCount());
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
    while (panel().BtnNextChar->isEnabled()) {
      QTest::mouseClick(panel().BtnNextChar, Qt::LeftButton);
      expectedFirst += 20;
      EXPECT_EQ(dialog_->fontPage().firstGlyph, expectedFirst);
    }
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
  EXPECT_EQ(controller().logoName(), u"Sample logo");
  EXPECT_EQ(script.unanswered(), 0);
}

}  // namespace
}  // namespace quillet::test
