// Uploads and downloads through the editor's transfer code, the simulator
// library and the controller simulator as a separate process: files arrive
// byte for byte, the overwrite question is asked with the controller's
// names, and every fault gives its error kind, code and message with the
// link closed.
#include "editor/transfer/vec_file_transfer.h"

#include <gmock/gmock.h>

#include <random>

#include "editor/texts/resource_data.h"
#include "platform/code_page.h"
#include "tests/tools/ftd2xx_sim/simulator_process.h"
#include "tests/platform/scratch_folder.h"

namespace quillet {
namespace {

using marksuite::testing::SimulatorProcess;
using ::testing::HasSubstr;

// The fixed seed gives the same bytes on every run and every call, so a failure can be repeated.
// The cast keeps the low eight bits of each random number, so zero bytes and line ends can occur
// as well as text.
std::string SomeBytes(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// Takes the place of the person during a transfer: it answers the overwrite question with a preset
// value and records what it was asked and told. The lists are not cleared between transfers, so a
// test that uploads several times sees the questions of all its uploads together.
class RecordingFeedback : public TransferFeedback {
 public:
  bool ConfirmOverwrite(std::u16string_view question) override {
    questions.push_back(platform::Utf16ToUtf8(question));
    return overwrite;
  }
  void Progress(int done, int total) override { progress.emplace_back(done, total); }

  // With false as the default, a question that a test did not expect stops its upload instead of
  // replacing a file.
  bool overwrite = false;
  std::vector<std::string> questions;
  std::vector<std::pair<int, int>> progress;
};

// Gives each test a temporary folder, a folder for local files inside it and one feedback object
// that its transfers share.
class VecFileTransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected messages below are English, so the language is chosen before a transfer builds
    // a text.
    ResourceData().SetLanguage(1);
    // A subfolder rather than the temporary folder itself, so that a file written one level above
    // local_ still lands where a test can look for it.
    local_ = temp_.path() / "local";
    std::filesystem::create_directories(local_);
  }
  // A new object for each connection. The pointer lets a test end one transfer before it starts
  // the next.
  std::unique_ptr<VecFileTransfer> Transfer() {
    return std::make_unique<VecFileTransfer>(FTD2XX_SIM_LIBRARY, feedback_);
  }
  // Connect, status and the upload of `file`; the result of the first step
  // that does not succeed, or of the last.
  int Upload(const std::filesystem::path& file) {
    // The order is fixed: connect, check the status, prepare, send. 0 lets the next step run, 1
    // comes back when the person declines to overwrite, and -1 on an error. The transfer is
    // destroyed on return, before a later upload connects.
    auto transfer = Transfer();
    int result = transfer->Connect();
    if (result == 0) result = transfer->CheckStatus();
    if (result == 0) result = transfer->PrepareSend(file);
    if (result == 0) result = transfer->SendFile();
    return result;
  }

  marksuite::testing::TempFolder temp_;
  std::filesystem::path local_;
  RecordingFeedback feedback_;
};

// The upload is checked against the file in the simulator's own folder, and only then is it
// downloaded with a second transfer. A fault made alike in both directions would therefore still
// be found. The 10000 bytes become 13336 characters of Base64, 3334 groups of four. No file of
// that name exists on the new controller, so no question may be asked.
TEST_F(VecFileTransferTest, AFileUploadedIsListedAndDownloadedByteForByte) {
  SimulatorProcess simulator({});
  ASSERT_TRUE(simulator.ready());
  const std::string bytes = SomeBytes(10000);  // four blocks of Base64
  platform::testing::WriteFileBytes(local_ / "logo.VEC", bytes);
  ASSERT_EQ(Upload(local_ / "logo.VEC"), 0);
  EXPECT_EQ(platform::testing::ReadFileBytes(simulator.folder() / "logo.VEC"), bytes);
  ASSERT_FALSE(feedback_.progress.empty());
  EXPECT_EQ(feedback_.progress.back(), (std::pair<int, int>{6, 6}));
  EXPECT_TRUE(feedback_.questions.empty());

  auto download = Transfer();
  ASSERT_EQ(download->Connect(), 0);
  EXPECT_EQ(download->device().model, "QX-R7");
  ASSERT_EQ(download->CheckStatus(), 0);
  ASSERT_EQ(download->GetFileList(), 0);
  ASSERT_EQ(download->files().size(), 1u);
  EXPECT_EQ(download->files()[0].name, "logo.VEC");
  EXPECT_EQ(download->files()[0].size, bytes.size());
  // A folder of its own, since local_ still holds the uploaded logo.VEC and would hide a download
  // that wrote nothing.
  const std::filesystem::path back = temp_.path() / "back";
  std::filesystem::create_directories(back);
  ASSERT_EQ(download->ReceiveFile("logo.VEC", back), 0) << platform::Utf16ToUtf8(download->ErrorText());
  // Compared inside EXPECT_TRUE, which keeps a mismatch from printing both byte strings.
  EXPECT_TRUE(platform::testing::ReadFileBytes(back / "logo.VEC") == bytes);
  EXPECT_EQ(download->downloadHeader().size, bytes.size());
}

TEST_F(VecFileTransferTest, AnEmptyFileAndAnEmptyControllerTravelToo) {
  SimulatorProcess simulator({});
  ASSERT_TRUE(simulator.ready());
  auto listing = Transfer();
  ASSERT_EQ(listing->Connect(), 0);
  ASSERT_EQ(listing->CheckStatus(), 0);
  ASSERT_EQ(listing->GetFileList(), 0);
  EXPECT_TRUE(listing->files().empty());
  // Ends the first transfer, so the upload below does not connect while another one is still
  // alive.
  listing.reset();

  platform::testing::WriteFileBytes(local_ / "EMPTY.VEC", "");
  ASSERT_EQ(Upload(local_ / "EMPTY.VEC"), 0);
  // Checked apart from the contents, so that a file that never arrived cannot pass for an empty
  // one.
  EXPECT_TRUE(std::filesystem::exists(simulator.folder() / "EMPTY.VEC"));
  EXPECT_EQ(platform::testing::ReadFileBytes(simulator.folder() / "EMPTY.VEC"), "");
  // One block of no characters, then the end marker.
  EXPECT_EQ(feedback_.progress, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
}

// One simulator runs through all three uploads, so its folder keeps the file from one to the next.
// The single question recorded after the second upload also proves that the first upload asked
// none. A refusal returns 1, which is neither success nor an error, and leaves "first" in place.
TEST_F(VecFileTransferTest, AFileTheControllerHasIsReplacedOnlyWhenThePersonSaysSo) {
  SimulatorProcess simulator({});
  ASSERT_TRUE(simulator.ready());
  platform::testing::WriteFileBytes(local_ / "logo.VEC", "first");
  ASSERT_EQ(Upload(local_ / "logo.VEC"), 0);
  platform::testing::WriteFileBytes(local_ / "logo.VEC", "second");

  feedback_.overwrite = false;
  EXPECT_EQ(Upload(local_ / "logo.VEC"), 1);
  ASSERT_EQ(feedback_.questions.size(), 1u);
  EXPECT_EQ(feedback_.questions[0], "Already exists the file in QX-R7(SIMULATOR).\n\nOverwrite it with this one?");
  EXPECT_EQ(platform::testing::ReadFileBytes(simulator.folder() / "logo.VEC"), "first");

  feedback_.overwrite = true;
  EXPECT_EQ(Upload(local_ / "logo.VEC"), 0);
  EXPECT_EQ(platform::testing::ReadFileBytes(simulator.folder() / "logo.VEC"), "second");
}

// One way for an upload to fail: the simulator options that cause it, and the error kind and full
// message that must come out. Several cases share DeviceError and differ in the message alone.
struct FaultCase {
  const char* what;
  std::vector<std::string> options;
  TransferError kind;
  const char* message;
};

class TransferFaultTest : public VecFileTransferTest, public ::testing::WithParamInterface<FaultCase> {};

// Runs the same steps as Upload, but keeps the transfer, because its error kind, message and login
// state are read after the failure. The step that fails is left open; whichever it is, the later
// ones are skipped and the result is -1.
TEST_P(TransferFaultTest, EndsWithItsErrorAndTheLinkClosed) {
  const FaultCase& c = GetParam();
  SimulatorProcess simulator(c.options);
  ASSERT_TRUE(simulator.ready());
  platform::testing::WriteFileBytes(local_ / "logo.VEC", SomeBytes(5000));
  auto transfer = Transfer();
  int result = transfer->Connect();
  if (result == 0) result = transfer->CheckStatus();
  if (result == 0) result = transfer->PrepareSend(local_ / "logo.VEC");
  if (result == 0) result = transfer->SendFile();
  EXPECT_EQ(result, -1) << c.what;
  EXPECT_EQ(transfer->errorKind(), c.kind) << c.what;
  EXPECT_EQ(platform::Utf16ToUtf8(transfer->ErrorText()), c.message) << c.what;
  // A failure must also end the login. The next check then makes sure that no part of the file is
  // left under its name, even when the fault comes after blocks were already sent.
  EXPECT_FALSE(transfer->loggedIn()) << c.what;
  EXPECT_FALSE(std::filesystem::exists(simulator.folder() / "logo.VEC")) << c.what;
}

// The option --fault-on names the command that the fault applies to, so the cases reach different
// steps of the upload. The number of an error reply appears in the message with two digits, 3 as
// "03". Error 12 adds advice to its number, and 42 has a text without one.
INSTANTIATE_TEST_SUITE_P(
    Faults, TransferFaultTest,
    ::testing::Values(
        FaultCase{"no controller", {"--controllers", "0"}, TransferError::NoController,
                  "Connection failed: No USB connection with QX-R7."},
        FaultCase{"two controllers", {"--controllers", "2"}, TransferError::SeveralControllers,
                  "Connection failed: Multiple QX-R7 are detected."},
        FaultCase{"busy", {"--busy"}, TransferError::Busy,
                  "Connection failed: QX-R7 is in busy status (Lasing or Run mode)."},
        FaultCase{"in error", {"--status-error"}, TransferError::InError,
                  "Connection failed: QX-R7 is in error status."},
        FaultCase{"remote control", {"--remote-control"}, TransferError::RemoteControl,
                  "Connection failed: QX-R7 is in remote control status."},
        FaultCase{"error 10, retried", {"--error-reply", "10", "--fault-on", "TYP"}, TransferError::DeviceError,
                  "Connection failed: QX-R7 is in error status (Code: 10)."},
        FaultCase{"out of memory", {"--error-reply", "12", "--fault-on", "CPYS"}, TransferError::DeviceError,
                  "Connection failed: Out of memory (Code: 12). Delete some files in QX-R7."},
        FaultCase{"data screen", {"--error-reply", "42", "--fault-on", "LOG"}, TransferError::DeviceError,
                  "Connection failed: Set the screen of QX-R7 to other than Data Management screen."},
        FaultCase{"refused block", {"--error-reply", "3", "--fault-on", "CPYD"}, TransferError::DeviceError,
                  "Connection failed: Communication error (Code: 03). Try again."},
        FaultCase{"controller gone", {"--disconnect", "--fault-on", "CPYD", "--fault-after", "1"},
                  TransferError::Link, "Connection failed: Device error (Code: 04). Try again."}));

// The fault happens once, so the second attempt can succeed. Blocks sent before the fault must not
// be left in front of the repeated ones, or the stored file would differ from the original.
TEST_F(VecFileTransferTest, ABlockErrorIsRetriedFromTheFirstBlock) {
  SimulatorProcess simulator({"--error-reply", "20", "--fault-on", "CPYD", "--fault-after", "2", "--fault-times", "1"});
  ASSERT_TRUE(simulator.ready());
  const std::string bytes = SomeBytes(10000);
  platform::testing::WriteFileBytes(local_ / "logo.VEC", bytes);
  ASSERT_EQ(Upload(local_ / "logo.VEC"), 0);
  EXPECT_EQ(platform::testing::ReadFileBytes(simulator.folder() / "logo.VEC"), bytes);
}

// Downloads `name` from a controller started with `options` that holds it.
int DownloadWith(const std::vector<std::string>& options, const std::string& bytes,
                 const std::filesystem::path& into, RecordingFeedback& feedback, std::u16string* error) {
  SimulatorProcess simulator(options);
  // -2 tells a simulator that did not start from a failed transfer, which gives -1. The error text
  // is not set in this case.
  if (!simulator.ready()) return -2;
  std::filesystem::create_directories(simulator.folder());
  // The file is placed directly in the simulator's folder, so no upload takes place that could
  // meet the fault first. It has to be there before GetFileList asks for the names.
  platform::testing::WriteFileBytes(simulator.folder() / "logo.VEC", bytes);
  VecFileTransfer transfer(FTD2XX_SIM_LIBRARY, feedback);
  int result = transfer.Connect();
  if (result == 0) result = transfer.CheckStatus();
  if (result == 0) result = transfer.GetFileList();
  if (result == 0) result = transfer.ReceiveFile("logo.VEC", into);
  *error = transfer.ErrorText();
  return result;
}

// The target already exists in local_ under the same name. The bad block comes after a good one,
// so data received before the failure must not have gone into that file. The fault happens once
// and the download still fails, so a block that does not decode is not asked for again.
TEST_F(VecFileTransferTest, ABlockThatDoesNotDecodeFailsTheDownloadAndReplacesNothing) {
  platform::testing::WriteFileBytes(local_ / "logo.VEC", "the file before");
  std::u16string error;
  EXPECT_EQ(DownloadWith({"--bad-base64", "--fault-on", "CPYC", "--fault-after", "1", "--fault-times", "1"},
                         SomeBytes(10000), local_, feedback_, &error),
            -1);
  EXPECT_EQ(platform::Utf16ToUtf8(error), "Connection failed: Communication error (Code: 00). Try again.");
  EXPECT_EQ(platform::testing::ReadFileBytes(local_ / "logo.VEC"), "the file before") << "a failed download replaces nothing";
}

// The fault is tied to STS, so Connect still succeeds and the timeout falls to CheckStatus. A
// reply whose closing CR never comes counts as no reply, whatever text came before it.
TEST_F(VecFileTransferTest, AReplyWithoutItsCrIsATimeoutAfterTwoAttempts) {
  SimulatorProcess simulator({"--no-cr", "--fault-on", "STS"});
  ASSERT_TRUE(simulator.ready());
  auto transfer = Transfer();
  ASSERT_EQ(transfer->Connect(), 0);
  EXPECT_EQ(transfer->CheckStatus(), -1);
  EXPECT_EQ(transfer->errorKind(), TransferError::Timeout);
  EXPECT_EQ(platform::Utf16ToUtf8(transfer->ErrorText()), "Connection failed: Timeout error. Try again.");
}

// No simulator is needed, as the failure comes before any device is looked for. The 18 is
// FT_OTHER_ERROR, the status that CFtdDllIO answers when it has no library, and the message passes
// it on.
TEST_F(VecFileTransferTest, AMissingLibraryIsADeviceErrorWithCode18) {
  VecFileTransfer transfer("/nonexistent/libftd2xx.so", feedback_);
  EXPECT_EQ(transfer.Connect(), -1);
  EXPECT_EQ(transfer.errorKind(), TransferError::Link);
  EXPECT_EQ(platform::Utf16ToUtf8(transfer.ErrorText()), "Connection failed: Device error (Code: 18). Try again.");
}

// The simulator starts without files and the names go straight to ReceiveFile, so UnsafeName shows
// that the name itself was judged. A backslash counts as a separator on every platform here, and
// CON is a device name on Windows even with an extension.
TEST_F(VecFileTransferTest, AListedNameThatLeavesTheFolderIsRefusedAndNothingIsWritten) {
  SimulatorProcess simulator({});
  ASSERT_TRUE(simulator.ready());
  for (const char* name : {"../evil.VEC", "..", "sub\\evil.VEC", "CON.VEC"}) {
    // A new transfer for each name, since a failed one has lost its login. The one before is
    // destroyed at the end of its round.
    auto transfer = Transfer();
    ASSERT_EQ(transfer->Connect(), 0);
    ASSERT_EQ(transfer->CheckStatus(), 0);
    ASSERT_EQ(transfer->GetFileList(), 0);
    EXPECT_EQ(transfer->ReceiveFile(name, local_), -1) << name;
    EXPECT_EQ(transfer->errorKind(), TransferError::UnsafeName) << name;
    EXPECT_THAT(platform::Utf16ToUtf8(transfer->ErrorText()), HasSubstr(name));
  }
  // Both places matter: local_ must stay empty, and "../evil.VEC" would have landed one level
  // above it.
  EXPECT_TRUE(std::filesystem::is_empty(local_));
  EXPECT_FALSE(std::filesystem::exists(temp_.path() / "evil.VEC"));
}

}  // namespace
}  // namespace quillet
