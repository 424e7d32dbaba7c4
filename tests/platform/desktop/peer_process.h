#pragma once
// Runs bus_peer (see bus_peer.cpp) for a test and reads what it reports.
// The peer is killed when the object goes away.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>

namespace platform::desktop::bus_test {

class PeerProcess {
 public:
  explicit PeerProcess(const QStringList& arguments,
                       const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
  ~PeerProcess();
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;

  // The next line the peer printed, or an empty string if none came within
  // the time limit (the peer printing nothing is then a test failure).
  QString NextLine(int timeoutMs = 10000);

  // Reads lines up to "ready"; false if the peer stopped or stalled first.
  bool WaitUntilReady();

  // SIGKILL, as a crash would end it, and wait until it is gone.
  void KillHard();

  bool WaitForExit(int timeoutMs = 10000);
  int ExitCode() const { return process_.exitCode(); }

 private:
  QProcess process_;
};

// Polls the condition until it holds or the time is up. The bus notices a
// killed process a moment after its exit, so checks of that use this.
bool Eventually(const std::function<bool()>& condition, int timeoutMs = 5000);

}  // namespace platform::desktop::bus_test

// Lets GoogleTest show the peer's lines as text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
