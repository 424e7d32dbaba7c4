// The upload and download flows on a controller with the bundled
// environment, through the simulator library and the controller simulator
// as a separate process: what the person is asked and told, where the file
// goes, and the document after a download.
#include "editor/transfer/flows/transfer_flows.h"

#include <gmock/gmock.h>

#include <deque>
#include <thread>

#include "editor/files/file_io.h"
#include "tests/editor/editing/controller_fixture.h"
#include "tests/tools/ftd2xx_sim/simulator_process.h"
#include "tests/platform/scratch_folder.h"

namespace quillet::test {
namespace {

using marksuite::testing::SimulatorProcess;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The window without a window: each worker step runs on a thread of its own
// and is waited for, then its completion runs, as the event loop would.
class ScriptedTransferWindow : public TransferWindow {
 public:
  // An empty queue answers nullopt, which stands for the person cancelling. A flow that offers a
  // name again after its scripted ones are used up therefore ends instead of looping.
  std::optional<UploadNaming> AskUploadName(const UploadNaming& offered) override {
    offeredNames.push_back(offered);
    if (namings.empty()) return std::nullopt;
    UploadNaming naming = namings.front();
    namings.pop_front();
    return naming;
  }
  // The names are recorded in the order they are offered. A test that sets no choice leaves it
  // nullopt, so the file choice counts as cancelled.
  std::optional<std::string> ChooseRemoteFile(const std::vector<transfer::DirectoryEntry>& files) override {
    for (const auto& file : files) listed.push_back(file.name);
    return choice;
  }
  void OpenProgress(std::u16string_view, std::u16string_view message) override {
    progressMessages.push_back(platform::Utf16ToUtf8(message));
  }
  void ShowProgress(int done, int total) override { lastProgress = {done, total}; }
  // Counted rather than flagged, so that a second close would show up as 2 where a test expects 1.
  void CloseProgress() override { ++progressClosed; }
  void EnableMainForm(bool enabled) override { formEnabled = enabled; }
  void HideDrawing() override { drawingHidden = true; }
  void RestoreDrawing() override { drawingHidden = false; }
  // The join comes before done, so the worker has finished writing result when it is read, and
  // done runs on the calling thread. Since nothing returns until both have run, a test can check
  // the outcome right after StartUpload or StartDownload.
  void RunInBackground(std::function<int()> work, std::function<void(int)> done) override {
    int result = 0;
    std::thread worker([&] { result = work(); });
    worker.join();
    done(result);
  }
  // The call runs on whichever thread makes it. When that is the worker, the test thread is
  // waiting in join, so the recorded fields need no lock.
  void CallOnInterfaceThread(const std::function<void()>& call) override { call(); }

  std::deque<UploadNaming> namings;
  std::vector<UploadNaming> offeredNames;
  std::optional<std::string> choice;
  std::vector<std::string> listed;
  std::vector<std::string> progressMessages;
  std::pair<int, int> lastProgress;
  int progressClosed = 0;
  bool formEnabled = true;
  bool drawingHidden = false;
};

class TransferFlowsTest : public ControllerTest {
 protected:
  // The base fixture comes first, because the flows are built on its controller. They load the
  // simulator library named by FTD2XX_SIM_LIBRARY.
  void SetUp() override {
    ControllerTest::SetUp();
    flows_ = std::make_unique<TransferFlows>(controller(), window_, FTD2XX_SIM_LIBRARY);
  }
  // The flows are released before the base fixture takes down the controller they were given.
  void TearDown() override {
    flows_.reset();
    ControllerTest::TearDown();
  }
  // A controller reporting `model`.
  std::unique_ptr<SimulatorProcess> Controller(const std::string& model) {
    // EXPECT_TRUE is used because ASSERT macros return without a value and so cannot stand in a
    // function that returns one. A simulator that is not ready fails the test but is still handed
    // back.
    auto simulator = std::make_unique<SimulatorProcess>(std::vector<std::string>{"--model", model});
    EXPECT_TRUE(simulator->ready());
    return simulator;
  }
  // The folder is that of the listed model KX-615, even when the simulator reports "KX-615 R7",
  // since a reported name is matched by its longest listed prefix.
  std::filesystem::path Destination(const char* file) {
    return controller().environment().ModelCadFolder(u"KX-615") / file;
  }

  // Declared before flows_, so it is destroyed after the flows that were given it.
  ScriptedTransferWindow window_;
  std::unique_ptr<TransferFlows> flows_;
};

TEST_F(TransferFlowsTest, TheDocumentGoesToTheControllerAndIntoTheModelsFolder) {
  auto simulator = Controller("KX-615 R7");
  AddLine({{0, 0, 0}, {5000, 5000, 0}, {5000, 0, 0}});
  // The blanks around the name have to be trimmed: "  logo " arrives as logo.VEC. The second value
  // is the comment, which is read back as the file's title at the end.
  window_.namings.push_back({u"  logo ", u"Brand"});
  // Only the question needs this answer. Both texts, the question and the closing "Upload
  // complete.", are expected below in that order.
  director().messageAnswers.push_back(kResultYes);
  flows_->StartUpload();

  ASSERT_THAT(window_.offeredNames, ::testing::SizeIs(1));
  EXPECT_EQ(window_.offeredNames[0].name, u"NewFile") << "an untitled document";
  EXPECT_THAT(director().MessageTexts(),
              ElementsAre("Upload to KX-615 R7(SIMULATOR).\n\nDo you want to upload the file?", "Upload complete."));
  EXPECT_THAT(window_.progressMessages, ElementsAre("Uploading to KX-615 R7(SIMULATOR)."));
  // The last progress step has to report done equal to total.
  EXPECT_EQ(window_.lastProgress.first, window_.lastProgress.second);
  EXPECT_EQ(window_.progressClosed, 1);
  EXPECT_FALSE(window_.drawingHidden);
  EXPECT_TRUE(window_.formEnabled);
  EXPECT_FALSE(flows_->running());

  const std::string sent = platform::testing::ReadFileBytes(simulator->folder() / "logo.VEC");
  // Without this check, two empty results would compare as equal in the next line and hide a file
  // that was never sent.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(platform::testing::ReadFileBytes(Destination("logo.VEC")), sent);
  // The upload leaves no working copy in the temporary folder once the file has reached the
  // controller and the model's folder.
  EXPECT_FALSE(std::filesystem::exists(controller().environment().TempFolder() / "logo.VEC"));
  // What was sent is the document's .VEC, with the comment as its title.
  TFileIo io(&controller().modelSettings());
  TFileInfo info;
  info.path = Destination("logo.VEC");
  MdlGroup read(&controller().modelSettings());
  // Asserted, since the title and the children say nothing about the upload if the file could not
  // be read.
  ASSERT_EQ(io.read(info, read), FileResult::Done);
  EXPECT_EQ(info.title, u"Brand");
  // The three points were added with one AddLine call and form one object, so the group has a
  // single child.
  EXPECT_EQ(read.children()->size(), 1u);
}

TEST_F(TransferFlowsTest, AFileFromTheControllerBecomesTheDocumentMarkedModified) {
  auto simulator = Controller("KX-615");
  AddLine({{0, 0, 0}, {5000, 5000, 0}});
  AddLine({{-5000, 0, 0}, {0, -5000, 0}});
  // The file to download is made by the editor itself: saved to the scratch folder, copied into
  // the simulator's folder, and then dropped from the controller by NewDocument. The two objects
  // counted at the end can thus only come from the download.
  ASSERT_TRUE(controller().SaveDocument(Scratch("two.VEC"), u"Two lines"));
  std::filesystem::create_directories(simulator->folder());
  std::filesystem::copy_file(Scratch("two.VEC"), simulator->folder() / "two.VEC");
  controller().NewDocument();
  // Forgets what the preparation may have shown, so that the list below holds the download's texts
  // alone.
  director().messages.clear();

  director().messageAnswers.push_back(kResultYes);
  // Set before the flow starts, because StartDownload runs through to its end before it returns.
  window_.choice = "two.VEC";
  flows_->StartDownload();
  EXPECT_THAT(window_.listed, ElementsAre("two.VEC"));
  EXPECT_THAT(director().MessageTexts(),
              ElementsAre("Download from KX-615(SIMULATOR).\n\nDo you want to download the file?", "Download complete."));
  EXPECT_EQ(ObjectCount(), 2u);
  // The downloaded document counts as modified although nobody edited it, and it remembers that it
  // came from the device.
  EXPECT_TRUE(controller().IsModified());
  EXPECT_TRUE(controller().fromDevice());
  EXPECT_FALSE(std::filesystem::exists(controller().environment().TempFolder() / "two.VEC"));
  EXPECT_FALSE(window_.drawingHidden);
}

TEST_F(TransferFlowsTest, AnotherModelIsAskedAboutAndAnUnknownOneRefused) {
  {
    // The inner block destroys this simulator before the next one is created, so that one
    // controller at a time is running.
    auto simulator = Controller("KX-630");
    window_.namings.push_back({u"logo", u""});
    // KX-630 is accepted for connection but differs from the editor's model, so the question
    // carries the extra "Model mismatch." line. Answering no ends the upload with no further
    // message and no file on the controller.
    director().messageAnswers.push_back(kResultNo);
    flows_->StartUpload();
    EXPECT_THAT(director().MessageTexts(),
                ElementsAre("Upload to KX-630(SIMULATOR).\n\nModel mismatch.\n\nDo you want to upload the file?"));
    EXPECT_FALSE(std::filesystem::exists(simulator->folder() / "logo.VEC"));
  }
  director().messages.clear();
  auto simulator = Controller("QX-R7");
  window_.namings.push_back({u"logo", u""});
  // No message answer is scripted here, because the unsupported model is refused before the upload
  // question is reached.
  flows_->StartUpload();
  EXPECT_THAT(director().MessageTexts(), ElementsAre("Connection failed: Unsupported model."));
  EXPECT_FALSE(flows_->running());
}

TEST_F(TransferFlowsTest, ANameThatCannotBeAFileIsRefusedBeforeAnythingIsSent) {
  auto simulator = Controller("KX-615");
  // One name for each kind of refusal: a wildcard character, a path separator, a reserved device
  // name, and blanks that leave nothing after trimming. They share one message, and no upload
  // question appears.
  for (const char16_t* name : {u"a*b", u"sub\\logo", u"CON", u"   "}) {
    director().messages.clear();
    window_.namings.push_back({name, u""});
    flows_->StartUpload();
    EXPECT_THAT(director().MessageTexts(), ElementsAre("The file name contains invalid characters."));
    EXPECT_FALSE(flows_->running());
  }
  // is_empty throws for a folder that does not exist, so existence is tested first. A missing
  // folder is as good as an empty one here.
  EXPECT_FALSE(std::filesystem::exists(simulator->folder()) && !std::filesystem::is_empty(simulator->folder()));
}

TEST_F(TransferFlowsTest, DecliningTheOverwriteOffersTheNameAgainAndCancelEndsIt) {
  auto simulator = Controller("KX-615");
  std::filesystem::create_directories(simulator->folder());
  // The recognisable content shows afterwards whether the controller's file was touched.
  platform::testing::WriteFileBytes(simulator->folder() / "logo.VEC", "kept");
  AddLine({{0, 0, 0}, {5000, 5000, 0}});
  window_.namings.push_back({u"logo", u"c"});
  director().messageAnswers = {kResultYes, kResultNo};  // upload, then do not overwrite
  flows_->StartUpload();
  // Asserted, because the next line reads the second offer. Declining the overwrite leads to that
  // offer, and the now empty queue of names answers it with a cancel.
  ASSERT_EQ(window_.offeredNames.size(), 2u);
  // The second offer carries the name the person typed, not the document's default name.
  EXPECT_EQ(window_.offeredNames[1].name, u"logo");
  // Index 1 is the overwrite question, which follows the upload question at index 0.
  EXPECT_THAT(director().MessageTexts()[1], HasSubstr("Overwrite it with this one?"));
  EXPECT_EQ(platform::testing::ReadFileBytes(simulator->folder() / "logo.VEC"), "kept");
  EXPECT_FALSE(flows_->running());
  EXPECT_FALSE(window_.drawingHidden);
}

TEST(MatchingModel, TheLongestListedPrefixWins) {
  const std::vector<MachineModel> models{{u"KX-6"}, {u"KX-615"}, {u"KX-61"}, {u"QX"}};
  // Entries 0, 1 and 2 are prefixes of "KX-615 R7", with lengths 4, 6 and 5, so index 1 wins
  // wherever it stands in the list. "KX-630" begins only with "KX-6" and gives index 0.
  EXPECT_EQ(MatchingModel(models, u"KX-615 R7"), 1u);
  EXPECT_EQ(MatchingModel(models, u"KX-630"), 0u);
  EXPECT_EQ(MatchingModel(models, u"LX-1"), std::nullopt);
  EXPECT_EQ(MatchingModel({{u"AB"}, {u"AB"}}, u"ABC"), 0u) << "the first of equal length";
}

}  // namespace
}  // namespace quillet::test
