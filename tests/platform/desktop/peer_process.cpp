/*
 * Starts the peer program, reads its standard output line by line against a deadline and ends it
 * by killing it. Error output is forwarded to the test's own, so it never mixes with the lines
 * read here. A peer that failed to start is simply not running, and NextLine then returns an empty
 * string.
 */
#include "peer_process.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <chrono>
#include <thread>

namespace platform::desktop::bus_test {

PeerProcess::PeerProcess(const QStringList& arguments, const QProcessEnvironment& environment) {
  process_.setProcessEnvironment(environment);
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(QStringLiteral(MARKSUITE_BUS_PEER), arguments);
  process_.waitForStarted();
}

PeerProcess::~PeerProcess() {
  if (process_.state() != QProcess::NotRunning) KillHard();
}

QString PeerProcess::NextLine(int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  // Output of a peer that has exited is already buffered, so a stopped peer
  // without a whole line left has nothing more to say.
  while (!process_.canReadLine()) {
    if (process_.state() == QProcess::NotRunning || deadline.hasExpired()) return {};
    // The deadline spans the whole call, so partial output cannot extend it. The minimum of 1 ms
    // keeps a negative value out, which would mean waiting without limit.
    process_.waitForReadyRead(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
  }
  QByteArray line = process_.readLine();
  line.chop(1);  // the newline
  return QString::fromUtf8(line);
}

bool PeerProcess::WaitUntilReady() {
  for (QString line = NextLine(); !line.isEmpty(); line = NextLine()) {
    if (line == QLatin1String("ready")) return true;
  }
  return false;
}

void PeerProcess::KillHard() {
  process_.kill();
  process_.waitForFinished();
}

bool PeerProcess::WaitForExit(int timeoutMs) { return process_.waitForFinished(timeoutMs); }

bool Eventually(const std::function<bool()>& condition, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  // The condition is tested before the deadline, so it runs at least once, even with a zero
  // timeout.
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace platform::desktop::bus_test
