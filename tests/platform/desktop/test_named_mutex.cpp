// Single-instance names between this test and bus_peer processes.
#include "platform/desktop/named_mutex.h"

#include <gtest/gtest.h>

#include "peer_process.h"
#include "status_names.h"

namespace platform::desktop {
namespace {

using bus_test::PeerProcess;

// A peer process owns the name first, so Create here must lose and leave this object holding
// nothing. The same object then tries again once the owner is dead, which shows that a refused
// attempt does not spoil it for later use.
TEST(NamedMutex, HeldByALiveProcessThenFreedWhenItIsKilled) {
  PeerProcess holder({"--mutex", "ORVA_Quillet"});
  ASSERT_EQ(holder.NextLine(), "created");
  ASSERT_TRUE(holder.WaitUntilReady());

  NamedMutex second;
  EXPECT_EQ(second.Create(u"ORVA_Quillet"), MutexStatus::AlreadyExists);
  EXPECT_FALSE(second.IsHeld());
  EXPECT_EQ(NamedMutex::Exists(u"ORVA_Quillet"), NameLookup::Owned);

  holder.KillHard();  // SIGKILL: the holder never releases anything itself
  // The bus drops a dead client's names only when it notices the closed connection, so the lookup
  // is polled instead of checked once.
  ASSERT_TRUE(
      bus_test::Eventually([] { return NamedMutex::Exists(u"ORVA_Quillet") == NameLookup::NotOwned; }));
  EXPECT_EQ(second.Create(u"ORVA_Quillet"), MutexStatus::Created);
  EXPECT_TRUE(second.IsHeld());
}

TEST(NamedMutex, OtherProcessSeesOurNameUntilWeRelease) {
  auto mine = std::make_unique<NamedMutex>();
  ASSERT_EQ(mine->Create(u"TRESSA APP"), MutexStatus::Created);
  {
    PeerProcess other({"--mutex", "TRESSA APP"});
    EXPECT_EQ(other.NextLine(), "already-exists");
  }
  // Destroying the object is what gives the name up here, since this test never calls Release.
  mine.reset();
  PeerProcess other({"--mutex", "TRESSA APP"});
  EXPECT_EQ(other.NextLine(), "created");
}

TEST(NamedMutex, NamesAreIndependent) {
  NamedMutex app;
  ASSERT_EQ(app.Create(u"TRESSA APP"), MutexStatus::Created);
  EXPECT_EQ(NamedMutex::Exists(u"TARNELL_TRESSA_APP"), NameLookup::NotOwned);
  // A space is not allowed in a bus name and needs some encoding. Turning it into an underscore
  // would merge "TRESSA APP" with "TRESSA_APP", and this lookup would say Owned.
  EXPECT_EQ(NamedMutex::Exists(u"TRESSA_APP"), NameLookup::NotOwned);
  NamedMutex other;
  EXPECT_EQ(other.Create(u"TARNELL_TRESSA_APP"), MutexStatus::Created);
}

// The bus records owners by connection, not by object, so two holders in one process have to be
// told apart on this side of the bus.
TEST(NamedMutex, SecondHolderInOneProcessIsRefusedUntilTheFirstReleases) {
  NamedMutex first;
  NamedMutex second;
  ASSERT_EQ(first.Create(u"TARNELL_Quillet"), MutexStatus::Created);
  EXPECT_EQ(second.Create(u"TARNELL_Quillet"), MutexStatus::AlreadyExists);
  // The refused attempt must not have dropped the first holder's name.
  EXPECT_EQ(NamedMutex::Exists(u"TARNELL_Quillet"), NameLookup::Owned);

  first.Release();
  EXPECT_EQ(NamedMutex::Exists(u"TARNELL_Quillet"), NameLookup::NotOwned);
  EXPECT_EQ(second.Create(u"TARNELL_Quillet"), MutexStatus::Created);
}

// One object holds at most one name: a successful Create for another name gives up the earlier
// one.
TEST(NamedMutex, CreatingAnotherNameReleasesTheFirst) {
  NamedMutex mutex;
  ASSERT_EQ(mutex.Create(u"ORVA_Quillet"), MutexStatus::Created);
  ASSERT_EQ(mutex.Create(u"TARNELL_Quillet"), MutexStatus::Created);
  EXPECT_EQ(NamedMutex::Exists(u"ORVA_Quillet"), NameLookup::NotOwned);
  EXPECT_EQ(NamedMutex::Exists(u"TARNELL_Quillet"), NameLookup::Owned);
}

TEST(NamedMutex, NameTooLongForTheBusIsRefused) {
  NamedMutex mutex;
  EXPECT_EQ(mutex.Create(std::u16string(300, u'm')), MutexStatus::Refused);
  // D-Bus limits a name to 255 bytes. Create reports such a name as Refused, while a lookup has
  // only NotOwned to say.
  EXPECT_EQ(NamedMutex::Exists(std::u16string(300, u'm')), NameLookup::NotOwned);
}

}  // namespace
}  // namespace platform::desktop
