// The controller transfer in the editor's window, against the simulator
// library and the controller simulator as a separate process: the upload
// through the name dialog, the question and the progress window, and the
// download through the file list, the dialogs answered as a person would.
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "editor/shell/desktop/paint_box.h"
#include "platform/wide_mem_ini_file.h"
#include "editor/shell/desktop/transfer_forms.h"
#include "tests/editor/shell/desktop/window/window_fixture.h"
#include "tests/tools/ftd2xx_sim/simulator_process.h"
#include "tests/platform/scratch_folder.h"

namespace quillet::test {
namespace {

class TransferWindowTest : public WindowTest {
 protected:
  // Every scripted dialog answered and none left open.
  static bool Settled(const ModalScript& script) {
    return QTest::qWaitFor([&] { return script.done() && QApplication::activeModalWidget() == nullptr; }, 10000);
  }
  void SetUp() override {
    WindowTest::SetUp();
    // The library is a setting written by hand.
    const std::filesystem::path settings = environment_->SettingsFilePath();
    window_.reset();
    platform::TWideMemIniFile file(settings);
    file.WriteString("Transfer", "UsbLibrary", platform::Utf8ToUtf16(FTD2XX_SIM_LIBRARY));
    ASSERT_TRUE(file.UpdateFile());
    Start(DisplayLanguage::English);
  }
};

TEST_F(TransferWindowTest, TheDocumentIsUploadedAndDownloadedThroughTheDialogs) {
  marksuite::testing::SimulatorProcess simulator({"--model", "KX-615"});
  ASSERT_TRUE(simulator.ready());
  ModifyDocument();
  {
    // Only one script answers at a time: this one goes before the download.
    ModalScript script;
    script.Answer([](QWidget& dialog) {
      dialog.findChild<QLineEdit*>("EditFileName")->setText("window logo");
      dialog.findChild<QLineEdit*>("EditLogoName")->setText("From the window");
      QTest::mouseClick(dialog.findChild<QPushButton*>("BtnSend"), Qt::LeftButton);
    });
    script.Click("TwoBtnYes");  // upload to this controller
    script.Click("OneBtnOk");   // upload complete
    Trigger("FileUpLoad");
    ASSERT_TRUE(Settled(script));
    ASSERT_EQ(script.seen().size(), 3u);
    EXPECT_EQ(script.seen()[0].title, "Upload to QX-R7 by USB connection");
    EXPECT_EQ(script.seen()[1].text, "Upload to KX-615(SIMULATOR).\n\nDo you want to upload the file?");
    EXPECT_EQ(script.seen()[2].text, "Upload complete.");
    const std::string sent = platform::testing::ReadFileBytes(simulator.folder() / "window logo.VEC");
    ASSERT_FALSE(sent.empty());
    EXPECT_TRUE(form().ImageMain->isVisible());
    EXPECT_TRUE(form().isEnabled());
  }
  controller().NewDocument();
  ModalScript download;
  download.Click("TwoBtnYes");  // download from this controller
  download.Answer([](QWidget& dialog) {
    auto* list = dialog.findChild<QTreeWidget*>("TntListView1");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "From the window");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "window logo.VEC");
    QTest::mouseClick(dialog.findChild<QPushButton*>("TntReadButton"), Qt::LeftButton);
  });
  download.Click("OneBtnOk");  // download complete
  Trigger("FileDownLoad");
  ASSERT_TRUE(Settled(download));
  EXPECT_EQ(download.seen().back().text, "Download complete.");
  EXPECT_EQ(ObjectCount(), 1u);
  EXPECT_TRUE(controller().IsModified());
  EXPECT_EQ(download.unanswered(), 0);
}

TEST_F(TransferWindowTest, WithoutAControllerTheErrorIsShownAndTheWindowComesBack) {
  marksuite::testing::SimulatorProcess simulator({"--controllers", "0"});
  ASSERT_TRUE(simulator.ready());
  ModalScript script;
  script.Click("BtnSend");
  script.Click("OneBtnOk");
  Trigger("FileUpLoad");
  ASSERT_TRUE(Settled(script));
  ASSERT_EQ(script.seen().size(), 2u);
  EXPECT_EQ(script.seen()[1].text, "Connection failed: No USB connection with QX-R7.");
  EXPECT_TRUE(form().isEnabled());
}

}  // namespace
}  // namespace quillet::test
