// Without a session bus every call reports BusUnavailable promptly. QtDBus
// keeps the first session connection of a process for good, so the calls run
// in a bus_peer started without a reachable bus.
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "peer_process.h"

namespace platform::desktop {
namespace {

using bus_test::PeerProcess;

enum class MissingBus { AddressUnset, AddressDead };

QProcessEnvironment EnvironmentWithout(MissingBus missing, const QString& emptyDir) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Without an address libdbus looks for the user bus in XDG_RUNTIME_DIR and
  // may try X11 autolaunch; neither must find anything here.
  environment.insert("XDG_RUNTIME_DIR", emptyDir);
  environment.remove("DISPLAY");
  if (missing == MissingBus::AddressUnset)
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
  else
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + emptyDir + "/no-bus-here");
  return environment;
}

class NoSessionBus : public ::testing::TestWithParam<MissingBus> {};

TEST_P(NoSessionBus, EveryCallReportsBusUnavailable) {
  QTemporaryDir emptyDir;
  ASSERT_TRUE(emptyDir.isValid());
  PeerProcess probe({"--probe"}, EnvironmentWithout(GetParam(), emptyDir.path()));

  const QStringList expected = {"find bus-unavailable",   "send bus-unavailable",
                                "post bus-unavailable",   "register bus-unavailable",
                                "create bus-unavailable", "exists bus-unavailable"};
  for (const QString& line : expected) EXPECT_EQ(probe.NextLine(), line);
  ASSERT_TRUE(probe.WaitForExit());
  EXPECT_EQ(probe.ExitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(WindowBus, NoSessionBus,
                         ::testing::Values(MissingBus::AddressUnset, MissingBus::AddressDead));

}  // namespace
}  // namespace platform::desktop
