// The other process of the bus tests. By its options it owns a window class
// and answers CopyData, holds a single-instance name until killed, or probes
// every call once and reports what each returned. It tells the test what it
// does on stdout, one line at a time:
//   "registered", "already-owned", ...   outcome of --window
//   "created", "already-exists", ...     outcome of --mutex
//   "ready"                              set up; now serving
//   "copydata <dwData> <size> <sha256>"  a message reached the handler
//   "<call> <status>"                    one line per call of --probe
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QThread>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/desktop/named_mutex.h"
#include "platform/desktop/window_bus.h"
#include "status_names.h"

namespace {

using namespace platform::desktop;

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

std::u16string Wide(const QString& text) { return text.toStdU16String(); }

// Every call once, against names nobody here owns.
void Probe() {
  const std::u16string window = u"TLogoForm.UnicodeClass";
  const QByteArray payload("\x01\x00", 2);
  Say(std::string("find ") + StatusName(FindWindow(window)));
  Say(std::string("send ") + StatusName(SendCopyData(window, 10, payload).status));
  Say(std::string("post ") + StatusName(PostCopyData(window, 10, payload)));
  WindowEndpoint endpoint(window, [](std::uint64_t, const QByteArray&) { return 1; });
  Say(std::string("register ") + StatusName(endpoint.Register()));
  NamedMutex mutex;
  Say(std::string("create ") + StatusName(mutex.Create(u"ORVA_Quillet")));
  Say(std::string("exists ") + StatusName(NamedMutex::Exists(u"TARNELL_Quillet")));
}

CopyDataHandler EchoingHandler(qint64 result, unsigned long hangMs) {
  return [result, hangMs](std::uint64_t dwData, const QByteArray& payload) -> std::int64_t {
    // A digest, not the bytes: a large payload would fill the pipe while the
    // test is still blocked in its send.
    const QByteArray digest = QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex();
    Say("copydata " + std::to_string(dwData) + " " + std::to_string(payload.size()) + " " +
        digest.toStdString());
    // A hung window: the event loop is blocked, as by a long handler.
    if (hangMs > 0) QThread::msleep(hangMs);
    return result;
  };
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addOptions({
      {"window", "Own this window class and answer CopyData.", "class"},
      {"result", "Result returned for every message.", "n", "1"},
      {"hang-ms", "Sleep this long in the handler before answering.", "ms", "0"},
      {"mutex", "Hold this single-instance name until killed.", "name"},
      {"probe", "Call everything once and print each status."},
  });
  parser.process(app);

  if (parser.isSet("probe")) {
    Probe();
    return 0;
  }
  std::optional<WindowEndpoint> endpoint;
  if (parser.isSet("window")) {
    endpoint.emplace(Wide(parser.value("window")),
                     EchoingHandler(parser.value("result").toLongLong(), parser.value("hang-ms").toULong()));
    const EndpointStatus status = endpoint->Register();
    Say(StatusName(status));
    if (status != EndpointStatus::Registered) return 1;
  }
  NamedMutex mutex;
  if (parser.isSet("mutex")) {
    const MutexStatus status = mutex.Create(Wide(parser.value("mutex")));
    Say(StatusName(status));
    if (status != MutexStatus::Created) return 1;
  }
  Say("ready");
  return app.exec();
}
