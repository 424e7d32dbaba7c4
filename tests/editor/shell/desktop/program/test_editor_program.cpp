// The editor program as users start it, on a copy of the bundled
// environment, under a private session bus and Qt's offscreen platform: the
// start-up checks, the single instance with its hand-over, the window
// messages of the setup software, and the offscreen picture of the window.
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <QImage>
#include <QProcess>
#include <fstream>
#include <iterator>

#include "editor/shell/copy_data_payload.h"
#include "peer_process.h"
#include "platform/code_page.h"
#include "platform/desktop/window_bus.h"
#include "tests/editor/editing/bundled_environment.h"
#include "tests/platform/scratch_folder.h"

namespace quillet::test {
namespace {

using platform::desktop::bus_test::Eventually;
using ::testing::HasSubstr;
using ::testing::Not;
namespace bus = platform::desktop;

// Bounds both the wait for the first instance to appear and the whole run of a program that ends
// by itself.
constexpr int kStartTimeoutMs = 60000;

// Gives each test its own copy of the environment and its own log. Tests use the program in two
// ways: StartFirst leaves an instance running in the background and the test talks to it over the
// bus, while RunToEnd starts a program, waits for it and collects its exit code and error output.
// What the running instance did is mostly read from the log.
class EditorProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = scratch_.path() / "env";
    CopyEnvironment(home_);
    log_ = scratch_.path() / "quillet.log";
  }
  void TearDown() override {
    // The first instance does not end by itself, and some tests leave it with an open error box
    // that nobody answers, so it is killed and not asked to close.
    if (first_.state() != QProcess::NotRunning) {
      first_.kill();
      first_.waitForFinished(10000);
    }
    // The next test's first instance must not meet this one's names.
    Eventually([] { return bus::FindWindow(kMainWindowClassName) != bus::NameLookup::Owned; });
  }

  QProcessEnvironment Environment() const {
    // Starting from the inherited environment keeps what the child needs from the test's
    // surroundings, such as the session bus. An inherited MARKSUITE_REGISTRY is taken out so that
    // it cannot lead the program away from the copied environment.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MARKSUITE_HOME"), QString::fromStdString(home_.string()));
    environment.insert(QStringLiteral("MARKSUITE_LOG"), QString::fromStdString(log_.string()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("MARKSUITE_REGISTRY"));
    return environment;
  }

  struct Run {
    // Stays -1 for a program that crashed or had to be killed, which keeps such a run apart from
    // the regular results 0 and 1.
    int exitCode = -1;
    std::string errors;
  };
  Run RunToEnd(const QStringList& arguments) {
    QProcess program;
    program.setProcessEnvironment(Environment());
    program.start(QStringLiteral(QUILLET_PROGRAM), arguments);
    const bool finished = program.waitForFinished(kStartTimeoutMs);
    // A fatal assertion cannot be used in a function that returns a value, so a hanging program is
    // recorded as a failure and then killed. The second wait lets the killed process finish before
    // its status and output are read.
    EXPECT_TRUE(finished) << "the program did not end";
    if (!finished) program.kill();
    program.waitForFinished();
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardError().toStdString()};
  }

  // The first instance, up and answering its window class.
  void StartFirst() {
    first_.setProcessEnvironment(Environment());
    first_.start(QStringLiteral(QUILLET_PROGRAM), QStringList());
    // A started process is not yet a reachable one. Owning the window class name on the bus is the
    // sign that messages can be sent, so the tests send nothing before this holds. On a timeout
    // the log is printed to show how far the program came.
    ASSERT_TRUE(Eventually([] { return bus::FindWindow(kMainWindowClassName) == bus::NameLookup::Owned; },
                           kStartTimeoutMs))
        << Log();
  }

  std::string Log() const {
    // The file is read afresh on each call because another process is writing it. If it does not
    // exist yet, the result is an empty string.
    std::ifstream in(log_);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  bool LogSays(const std::string& text, int timeoutMs = 20000) const {
    // The editor may write its line after it has answered a message, so a single look at the log
    // could come too early.
    return Eventually([&] { return Log().find(text) != std::string::npos; }, timeoutMs);
  }

  static QByteArray TextPayload(const std::u16string& text) {
    const std::string bytes = CopyDataTextPayload(text);
    // The length is passed explicitly because UTF-16 text can contain zero bytes, at which a plain
    // C string would end. QByteArray makes its own copy, so the local string may go away.
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
  std::filesystem::path Sample(const char* name) const { return home_ / "samples" / name; }
  static QString Q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

  platform::testing::ScratchFolder scratch_;
  std::filesystem::path home_;
  std::filesystem::path log_;
  // Declared last and therefore destroyed first, so the process is gone before the paths and the
  // scratch folder it works in.
  QProcess first_;
};

TEST_F(EditorProgramTest, SecondInstanceHandsItsFileToTheFirstAndEndsWithOne) {
  StartFirst();
  const Run second = RunToEnd({Q(Sample("sample.VEC"))});
  // The second instance ends with 1 even though the hand-over worked; the code says that no new
  // editor was started, not that the file was lost.
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_THAT(second.errors, HasSubstr("In order to start, please close the Logo data editing software."));
  EXPECT_TRUE(LogSays("hand-over: opened " + Sample("sample.VEC").string())) << Log();
  EXPECT_EQ(bus::FindWindow(kMainWindowClassName), bus::NameLookup::Owned) << "the first instance runs on";
}

TEST_F(EditorProgramTest, ParameterTextSwitchesTheFirstToLinkedMode) {
  std::filesystem::copy_file(Sample("sample.VEC"), home_ / "kelvane" / "KX-630" / "CAD" / "linked logo.VEC");
  StartFirst();
  const bus::CopyDataResult sent =
      bus::SendCopyData(kMainWindowClassName, kCopyDataParameterText,
                        TextPayload(u"-t KX-630 -f \".\\KX-630\\CAD\\linked logo.VEC\""));
  EXPECT_EQ(sent.status, bus::CopyDataStatus::Delivered);
  EXPECT_EQ(sent.result, 1);
  EXPECT_TRUE(LogSays("linked mode: model KX-630")) << Log();
  // A new RegInfo reads the settings from disk, so this shows that the model was saved while the
  // editor is still running and not just at its end.
  EXPECT_EQ(RegInfo(EnvironmentAt(home_)).Settings().lastModel, u"KX-630");
}

TEST_F(EditorProgramTest, HandOverWhileAModalDialogIsOpenIsRefused) {
  const std::filesystem::path damaged = scratch_.path() / "damaged.VEC";
  platform::testing::WriteFileBytes(damaged, "not a logo file");
  StartFirst();
  // The damaged file's error box stays open: nobody answers it.
  EXPECT_EQ(bus::PostCopyData(kMainWindowClassName, kCopyDataCommandLine,
                              TextPayload(u"quillet " + platform::Utf8ToUtf16(damaged.string()))),
            bus::CopyDataStatus::Delivered);
  // The rest of the test means nothing unless the box is open, so this check stops the test when
  // it fails.
  ASSERT_TRUE(LogSays("message box 0:")) << Log();
  const bus::CopyDataResult sent =
      bus::SendCopyData(kMainWindowClassName, kCopyDataCommandLine,
                        TextPayload(u"quillet " + platform::Utf8ToUtf16(Sample("sample.VEC").string())));
  // The two fields answer different questions. Delivered means that the message arrived and was
  // answered; the result is the editor's reply, and 0 means that it refused the file.
  EXPECT_EQ(sent.status, bus::CopyDataStatus::Delivered);
  EXPECT_EQ(sent.result, 0);
  EXPECT_THAT(Log(), Not(HasSubstr("opened " + Sample("sample.VEC").string())));
}

struct UnreadableHandOverCase {
  const char* name;
  void (*make)(const std::filesystem::path& path);
};

class UnreadableHandOver : public EditorProgramTest,
                           public ::testing::WithParamInterface<UnreadableHandOverCase> {};

// A waiting sender gets its answer at once; the error box opens afterwards
// and stays open, as nobody answers it. A FIFO is not waited on.
TEST_P(UnreadableHandOver, IsAnsweredBeforeItsMessageIsShown) {
  const std::filesystem::path file = scratch_.path() / "handed.VEC";
  // The file has to exist before the message names it. It is prepared by the case's function,
  // since a FIFO cannot be described by contents alone.
  GetParam().make(file);
  StartFirst();
  const bus::CopyDataResult sent =
      bus::SendCopyData(kMainWindowClassName, kCopyDataCommandLine,
                        TextPayload(u"quillet " + platform::Utf8ToUtf16(file.string())));
  EXPECT_EQ(sent.status, bus::CopyDataStatus::Delivered);
  // The reply 1 says that the hand-over was accepted, not that the file could be opened. The
  // outcome for the file appears afterwards as a message box in the log.
  EXPECT_EQ(sent.result, 1);
  EXPECT_TRUE(LogSays("message box 0:")) << Log();
  // By now the error box is open. A sent message needs a reply, so getting one shows that the
  // editor still handles messages behind the box.
  EXPECT_EQ(bus::SendCopyData(kMainWindowClassName, kCopyDataHideFaultMarker, QByteArray()).status,
            bus::CopyDataStatus::Delivered)
      << "the window still answers";
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableHandOver,
                         ::testing::Values(UnreadableHandOverCase{"DamagedFile",
                                                                  [](const std::filesystem::path& path) {
                                                                    platform::testing::WriteFileBytes(
                                                                        path, "not a logo file");
                                                                  }},
                                           UnreadableHandOverCase{"Fifo",
                                                                  [](const std::filesystem::path& path) {
                                                                    // Opening a FIFO for reading normally blocks until a
                                                                    // writer appears, and none does here, so an editor
                                                                    // that simply opened it would hang. The mode lets
                                                                    // the owner read and write, so access rights are not
                                                                    // what stops it.
                                                                    ASSERT_EQ(::mkfifo(path.c_str(), 0600),
                                                                              0);
                                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorProgramTest, AFloodOfLargeMessagesLeavesTheEditorAnswering) {
  StartFirst();
  // Exactly the largest size that is allowed, so the messages are accepted and pile up instead of
  // being turned away for their length.
  const QByteArray large(static_cast<qsizetype>(bus::kMaxCopyDataBytes), 'x');
  for (int i = 0; i < 2000; ++i)
    ASSERT_EQ(bus::PostCopyData(kMainWindowClassName, kCopyDataHideFaultMarker, large),
              bus::CopyDataStatus::Delivered)
        << "message " << i;
  // This message comes behind the flood, so the wait is raised to two minutes to leave time for
  // the backlog. The reply 1 and the opened file show that normal work goes on afterwards.
  const bus::CopyDataResult sent =
      bus::SendCopyData(kMainWindowClassName, kCopyDataCommandLine,
                        TextPayload(u"quillet " + platform::Utf8ToUtf16(Sample("sample.VEC").string())),
                        std::chrono::seconds(120));
  EXPECT_EQ(sent.status, bus::CopyDataStatus::Delivered);
  EXPECT_EQ(sent.result, 1);
  EXPECT_TRUE(LogSays("hand-over: opened " + Sample("sample.VEC").string())) << Log();
}

struct OutsidePathCase {
  const char* name;
  std::u16string parameters;
};

class PeerPathOutsideTheDataFolder : public EditorProgramTest,
                                     public ::testing::WithParamInterface<OutsidePathCase> {};

// The setup software names files relative to its data folder; a path that
// climbs out of it is refused, whatever lies there.
TEST_P(PeerPathOutsideTheDataFolder, IsRefusedAsAnInvalidFileName) {
  const std::filesystem::path victim = home_ / "outside" / "victim.VEC";
  std::filesystem::create_directories(victim.parent_path());
  // The target is a real, readable drawing. A refusal can therefore not come from a missing or
  // damaged file, only from the path that leads to it.
  std::filesystem::copy_file(Sample("sample.VEC"), victim);
  StartFirst();
  const bus::CopyDataResult sent =
      bus::SendCopyData(kMainWindowClassName, kCopyDataParameterText, TextPayload(GetParam().parameters));
  EXPECT_EQ(sent.status, bus::CopyDataStatus::Delivered);
  // The reply's result is not checked here, as the message box is the visible outcome. The absence
  // of a "linked mode:" line then shows that the refused text did not switch the editor over
  // either.
  EXPECT_TRUE(LogSays("message box 0: The file name contains invalid characters.")) << Log();
  EXPECT_THAT(Log(), Not(HasSubstr("linked mode:")));
}

// The first path climbs out at once. The second goes down one folder and up two, so it also ends
// beside the data folder, at the file the test created. The third climbs towards the root of the
// file system.
INSTANTIATE_TEST_SUITE_P(
    Traversals, PeerPathOutsideTheDataFolder,
    ::testing::Values(
        OutsidePathCase{"ClimbingOutOfTheFolder", u"-t KX-615 -f .\\..\\outside\\victim.VEC"},
        OutsidePathCase{"ClimbingAfterAFolder", u"-t KX-615 -f \".\\KX-615\\..\\..\\outside\\victim.VEC\""},
        OutsidePathCase{"ClimbingToTheSystem", u"-t KX-615 -f .\\..\\..\\..\\..\\..\\..\\etc\\passwd"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorProgramTest, ParameterTextForAnUnknownModelIsRefusedWithItsName) {
  // The file exists and its path stays inside the data folder, so the unknown model name is the
  // one thing wrong with the parameters.
  std::filesystem::copy_file(Sample("sample.VEC"), home_ / "kelvane" / "KX-630" / "CAD" / "a.VEC");
  StartFirst();
  const bus::CopyDataResult sent = bus::SendCopyData(kMainWindowClassName, kCopyDataParameterText,
                                                     TextPayload(u"-t KX-999 -f .\\KX-630\\CAD\\a.VEC"));
  EXPECT_EQ(sent.status, bus::CopyDataStatus::Delivered);
  EXPECT_TRUE(LogSays("message box 0: The model KX-999 is not in the list of models.")) << Log();
  EXPECT_THAT(Log(), Not(HasSubstr("linked mode:")));
}

struct StartupFailureCase {
  const char* name;
  const char* file;                  // changed below the environment
  std::vector<const char*> removed;  // the starts of the lines taken out of it
  const char* marker;
  const char* lacking;  // what the log says the file lacks
};

class StartupFailure : public EditorProgramTest, public ::testing::WithParamInterface<StartupFailureCase> {};

TEST_P(StartupFailure, ShowsTheFailureWithItsMarkerAndEndsWithOne) {
  const std::filesystem::path file = home_ / GetParam().file;
  std::string text = platform::testing::ReadFileBytes(file);
  for (const std::string line : GetParam().removed) {
    const std::size_t at = text.find(line);
    // Without this check a renamed key in the bundled file would leave the environment intact, and
    // the test would fail later for an unclear reason.
    ASSERT_NE(at, std::string::npos) << line;
    // Erases from the start of the line up to its line end, which stays behind as an empty line.
    // For a last line without a line end, the count reaches past the text and erase stops at its
    // end.
    text.erase(at, text.find('\n', at) - at);
  }
  platform::testing::WriteFileBytes(file, text);
  const Run run = RunToEnd({});
  EXPECT_EQ(run.exitCode, 1);
  const std::string failure =
      std::string("Failed to start up Logo data editing Software.") + GetParam().marker;
  EXPECT_THAT(run.errors, HasSubstr(failure));
  EXPECT_THAT(run.errors, Not(HasSubstr(file.string()))) << "the path goes to the log only";
  // The program has already ended, so its log can be read without waiting. For a missing DrivePath
  // the line reads: the failure text with "(1)", a colon, the path of "registry.ini", then "has no
  // value [SOFTWARE\ORVA\Quillet] DrivePath".
  EXPECT_THAT(Log(), HasSubstr(failure + ": " + file.string() + " has no " + GetParam().lacking));
}

// The marker tells the three failures apart: "(1)" for a folder value missing from the registry
// file, "(2)" for both key names missing from "ToolsInfo.ini" and "(3)" for one of them.
INSTANTIATE_TEST_SUITE_P(Environments, StartupFailure,
                         ::testing::Values(StartupFailureCase{"DrivePathMissing",
                                                              "registry.ini",
                                                              {"DrivePath="},
                                                              "(1)",
                                                              "value [SOFTWARE\\ORVA\\Quillet] DrivePath"},
                                           StartupFailureCase{"BothRegistryKeysMissing",
                                                              "ToolsInfo.ini",
                                                              {"RegistryKelv=", "RegistryQuillet="},
                                                              "(2)",
                                                              "[General] RegistryKelv and RegistryQuillet"},
                                           StartupFailureCase{"OneRegistryKeyMissing",
                                                              "ToolsInfo.ini",
                                                              {"RegistryQuillet="},
                                                              "(3)",
                                                              "[General] RegistryQuillet"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorProgramTest, UnreadableModelListEndsWithItsMessage) {
  // The start-up checks on "ToolsInfo.ini" and the registry still pass here, so the program gets
  // as far as the model list and fails there with a message of its own.
  std::filesystem::remove(home_ / "kelvane" / "Kelvane.ini");
  const Run run = RunToEnd({});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.errors, HasSubstr("Invalid [Kelvane.ini]. "));
}

TEST_F(EditorProgramTest, SnapshotRendersTheWindowWithTheFileOfTheCommandLine) {
  const std::filesystem::path picture = scratch_.path() / "window.png";
  // With --snapshot the program writes the picture and ends by itself, which is why RunToEnd can
  // be used although a window is involved. The file to open follows the picture's path.
  const Run run = RunToEnd({QStringLiteral("--snapshot"), Q(picture), Q(Sample("sample.LOGO"))});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  const QImage image(Q(picture));
  ASSERT_FALSE(image.isNull());
  // Lower bounds and not exact sizes, so the test does not depend on the precise layout of the
  // window.
  EXPECT_GE(image.width(), 800);
  EXPECT_GE(image.height(), 600);
  EXPECT_THAT(Log(), HasSubstr("command line: opened " + Sample("sample.LOGO").string()));
}

TEST_F(EditorProgramTest, SettingsThatCannotBeSavedAtTheEndAreLoggedWithFileAndReason) {
  const std::filesystem::path settings = home_ / "quillet" / "Quillet.INI";
  const std::string before = platform::testing::ReadFileBytes(settings);
  // Only reading is left, so the program can load its settings at the start but cannot write them
  // at the end.
  std::filesystem::permissions(settings, std::filesystem::perms::owner_read);
  const Run run = RunToEnd({QStringLiteral("--snapshot"), Q(scratch_.path() / "w.png")});
  // Failing to save the settings is no reason to report a failed run: the exit code stays 0, the
  // reason goes to the log, and the old file is left byte for byte as it was.
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_THAT(Log(), HasSubstr("settings not saved: " + settings.string() + ": the file is write-protected"));
  EXPECT_EQ(platform::testing::ReadFileBytes(settings), before);
}

TEST_F(EditorProgramTest, AModelDataFileWithoutItsFieldStartsWithTheDefaultsAndALogLine) {
  const std::filesystem::path data = home_ / "kelvane" / "KX-660" / "Ostrel.ini";
  // The head type points to a section [HeadType3] that the file does not contain, so all three
  // values are missing and each default appears in the log line.
  platform::testing::WriteFileBytes(data, "[System]\nHeadType=3\n");
  const Run run = RunToEnd({QStringLiteral("--snapshot"), Q(scratch_.path() / "w.png")});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_THAT(Log(), HasSubstr("model data " + data.string() +
                               " lacks values, defaults taken: [HeadType3] WorkSize=110000, "
                               "WorkPixel=55000, SpotSize=180"));
}

TEST_F(EditorProgramTest, StartWithModelParametersEntersLinkedMode) {
  std::filesystem::copy_file(Sample("sample.VEC"), home_ / "kelvane" / "KX-660" / "CAD" / "a.VEC");
  // The same parameters that the setup software can send as one text arrive here as separate
  // arguments, and they lead to the same linked mode. The log shows the relative path resolved to
  // the full one below the data folder.
  const Run run =
      RunToEnd({QStringLiteral("--snapshot"), Q(scratch_.path() / "w.png"), QStringLiteral("-t"),
                QStringLiteral("KX-660"), QStringLiteral("-f"), QStringLiteral(".\\KX-660\\CAD\\a.VEC")});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_THAT(Log(), HasSubstr("linked mode: model KX-660, file " +
                               (home_ / "kelvane" / "KX-660" / "CAD" / "a.VEC").string()));
}

}  // namespace
}  // namespace quillet::test
