#pragma once
// Ownership of well-known names on the session bus, shared by the window
// classes and the single-instance names. The connection is QtDBus's shared
// session connection; a QCoreApplication must exist before the first call.
#include <QDBusConnection>
#include <optional>
#include <string>

namespace platform::desktop {

enum class NameLookup {
  Owned,  // some live connection owns the name
  NotOwned,
  BusUnavailable,  // no session bus: the program runs alone
};

enum class NameClaim {
  Claimed,  // this process now owns the name
  Taken,    // another connection, or this process already, owns it
  Refused,  // the bus refused the request for another reason
  BusUnavailable,
};

// Whether a session bus is connected. Cheap after the first call, which
// tries to connect.
bool IsSessionBusAvailable();

// The session connection, or nothing without a bus.
std::optional<QDBusConnection> ConnectedSessionBus();

// A name that could not be mapped (empty) is never owned.
NameLookup LookUpNameOwner(const std::optional<std::string>& busName);

// Requests the name without queueing and without allowing replacement, so a
// second claimant never waits for nor takes over the name. A name claimed
// here is remembered for this process: claiming it again reports Taken
// instead of the bus's "already owner".
NameClaim ClaimName(const std::string& busName);

// Gives up a name claimed by ClaimName; the bus hands it to no one else
// because no one queues for it.
void ReleaseName(const std::string& busName);

}  // namespace platform::desktop
