/*
 * Takes the editor from the command line to a running event loop. RunEditor takes out the snapshot
 * option, checks for a display, creates the application object, checks the environment, sets the
 * language and settles which instance runs before it builds the window. Several of these steps can
 * end the process with the failure code. The command line is joined once and serves both the
 * hand-over and this window's own first document.
 */
#include "editor/shell/desktop/editor_startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "editor/editing/logo_controller.h"
#include "editor/settings/startup_check.h"
#include "editor/shell/copy_data_payload.h"
#include "editor/shell/density_scale.h"
#include "editor/shell/desktop/editor_window.h"
#include "editor/shell/desktop/logo_form.h"
#include "editor/shell/desktop/logo_gui_director.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/screen_density.h"
#include "editor/texts/resource_data.h"
#include "editor/transfer/kelv_param.h"
#include "platform/code_page.h"
#include "platform/desktop/named_mutex.h"
#include "platform/desktop/window_bus.h"
#include "platform/log_sink.h"

namespace quillet {
namespace {

constexpr int kExitFailure = 1;
constexpr std::u16string_view kInstanceMutex = u"ORVA_Quillet";
constexpr std::u16string_view kOtherEditionMutex = u"TARNELL_Quillet";
constexpr char kApplicationTitle[] = "ORVA_Quillet";
constexpr char kSnapshotOption[] = "--snapshot";

// Qt ends the process itself when an application object finds no usable platform, so this is
// tested beforehand. Only the variables are looked at: an empty one counts as unset, and a display
// that is named but does not answer still passes.
bool DisplayReachable() {
  for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// Without a screen anyone looks at, a box would wait for ever: its text goes
// to the standard error either way, and to a box when there is a display.
bool SomeoneSeesTheScreen() {
  // The platform name is known only once the application object exists, so the two box functions
  // must not be called earlier.
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void ShowStartupWarning(const std::u16string& text) {
  std::fprintf(stderr, "%s\n", platform::Utf16ToUtf8(text).c_str());
  if (SomeoneSeesTheScreen()) QMessageBox::warning(nullptr, QString(), ToQString(text));
}

void ShowExceptionBox(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  if (SomeoneSeesTheScreen()) QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), what);
}

// An exception out of an event handler shows its box; event handling goes on.
class EditorApplication : public QApplication {
 public:
  using QApplication::QApplication;

  // Qt does not support exceptions that travel through its event loop, so they are caught here,
  // where the application delivers its events. Returning false reports the event as not handled.
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
      ShowExceptionBox(error.what());
      return false;
    }
  }
};

enum class InstanceCheck { Alone, HandedOver };

// Holds the instance name, or hands the command line to the running
// instance's window. A running instance without a window lets this one run.
InstanceCheck CheckSingleInstance(platform::desktop::NamedMutex& instance,
                                  const std::u16string& commandLine) {
  using namespace platform::desktop;
  const MutexStatus status = instance.Create(kInstanceMutex);
  if (status == MutexStatus::BusUnavailable) {
    platform::LogLine("no session bus: this instance runs alone and takes no hand-overs");
    return InstanceCheck::Alone;
  }
  // Only a name that already exists leads on to the hand-over; any other status, failures
  // included, lets this instance run.
  if (status != MutexStatus::AlreadyExists) return InstanceCheck::Alone;
  // The other edition's name is looked up only to choose the wording of the warning; what follows
  // is the same for both.
  const bool otherEdition = NamedMutex::Exists(kOtherEditionMutex) == NameLookup::Owned;
  ShowStartupWarning(std::u16string(
      Text(otherEdition ? TextId::StartUpAlreadyRunningOtherEdition : TextId::StartUpAlreadyRunning)));
  // Given up on both ways out: this instance either ends after the hand-over or, when no window is
  // found, runs on without holding the name.
  instance.Release();
  if (FindWindow(kMainWindowClassName) != NameLookup::Owned) return InstanceCheck::Alone;
  const std::string payload = CopyDataTextPayload(commandLine);
  // The length is passed explicitly because UTF-16LE text is full of zero bytes: "A" is 41 00, and
  // a conversion from a C string would stop after the first byte.
  const CopyDataResult sent =
      SendCopyData(kMainWindowClassName, kCopyDataCommandLine,
                   QByteArray(payload.data(), static_cast<qsizetype>(payload.size())));
  platform::LogFormat("command line handed to the running instance: result {}", sent.result);
  return InstanceCheck::HandedOver;
}

void SaveSnapshotLater(TLogoForm& form, const std::string& path) {
  // A zero timer fires only once the event loop runs, so the form has been shown by then and exit
  // has a loop to end. The form is also the timer's context object, which drops the call if the
  // form is destroyed first.
  QTimer::singleShot(0, &form, [&form, path] {
    // Lets pending layout and paint events finish, so that the picture shows the window in its
    // final state.
    QApplication::processEvents();
    const bool saved = form.grab().save(QString::fromStdString(path), "PNG");
    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "window rendered to" : "cannot write",
                 path.c_str());
    QApplication::exit(saved ? 0 : kExitFailure);
  });
}

int RunWindow(RegInfo& environment, const std::u16string& commandLine, const StartupOptions& options) {
  QApplication::setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
  // Throws when the machine-model list cannot be loaded, which RunEditor catches. As a local
  // object the window is torn down after the loop returns, while the application object still
  // exists.
  EditorWindow window(environment);
  TLogoForm& form = window.form();
  if (form.RegisterWindowClass() != platform::desktop::EndpointStatus::Registered)
    platform::LogLine("the main window takes no window messages (its class is not registered)");
  window.director().StartWithCommandLine(commandLine);
  const int density = ScreenDensity();
  // Scaled before the form is shown, so it does not appear in its design size first. A width of
  // 102 at density 120 is 127.5 and becomes 128.
  form.resize(ScaleToDensity(form.width(), density), ScaleToDensity(form.height(), density));
  form.show();
  if (!options.snapshotPath.empty()) SaveSnapshotLater(form, options.snapshotPath);
  return QApplication::exec();
}

}  // namespace

StartupOptions TakeStartupOptions(std::vector<std::string>& arguments) {
  StartupOptions options;
  // Starts at 1 to pass over the program path. The option needs a value after it; as the last
  // argument it stays in the list like any other. {quillet, --snapshot, a.png, b} becomes
  // {quillet, b} with the path a.png, and a second --snapshot is left in place.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (arguments[i] != kSnapshotOption || i + 1 >= arguments.size()) continue;
    options.snapshotPath = arguments[i + 1];
    arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                    arguments.begin() + static_cast<std::ptrdiff_t>(i + 2));
    break;
  }
  return options;
}

std::vector<std::u16string> CommandLineArguments(const std::vector<std::string>& arguments) {
  std::vector<std::u16string> line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string argument = arguments[i];
    std::error_code error;
    // The program path and anything that begins with '-' stay as given, even if a file has that
    // name. With the error code, a path that cannot be examined counts as no file instead of
    // throwing.
    if (i > 0 && !argument.empty() && argument[0] != '-' && std::filesystem::is_regular_file(argument, error))
      argument = std::filesystem::absolute(argument, error).string();
    line.push_back(platform::Utf8ToUtf16(argument));
  }
  return line;
}

int RunEditor(int& argc, char** argv) {
  // Copied before the application object is made, because QApplication removes the arguments it
  // recognises from argv. It also keeps a reference to argc, which is why RunEditor takes argc by
  // reference.
  std::vector<std::string> arguments(argv, argv + argc);
  const StartupOptions options = TakeStartupOptions(arguments);
  if (!DisplayReachable()) {
    std::fprintf(stderr,
                 "quillet: no display (set DISPLAY, or QT_QPA_PLATFORM=offscreen to run without one)\n");
    return kExitFailure;
  }
  EditorApplication application(argc, argv);
  RegInfo& environment = RegInfo::GetEnvironment();
  // Needs the application object, since the warning may open a box. The language is set only
  // afterwards, so the failure text appears in the language the resources start with.
  if (const auto failure = StartupFailure(environment)) {
    platform::LogFormat("{}: {}", platform::Utf16ToUtf8(*failure), StartupFailureCause(environment));
    ShowStartupWarning(*failure);
    return kExitFailure;
  }
  ResourceData().SetLanguage(environment.DisplayLanguage());
  const std::u16string commandLine = JoinCommandLine(CommandLineArguments(arguments));
  // Declared after the application and outside the try block, so it outlives the window and the
  // event loop but is gone before the application object.
  platform::desktop::NamedMutex instance;
  if (CheckSingleInstance(instance, commandLine) == InstanceCheck::HandedOver) return kExitFailure;
  // EditorApplication::notify covers exceptions from event handlers; this block covers those
  // thrown while the window is built and the first document is loaded.
  try {
    return RunWindow(environment, commandLine, options);
  } catch (const std::exception& error) {
    ShowExceptionBox(error.what());
    return kExitFailure;
  }
}

}  // namespace quillet
