#include "platform/desktop/session_bus.h"

#include <QDBusConnectionInterface>
#include <mutex>
#include <set>

namespace platform::desktop {
namespace {

// Names claimed by this process. The bus answers a repeated request from the
// owning connection with "already owner", which would let two endpoints or
// two single-instance objects of one process share a name and the first
// release drop it for both.
class ClaimedNames {
 public:
  bool Insert(const std::string& name) {
    std::lock_guard lock(mutex_);
    return names_.insert(name).second;
  }
  void Erase(const std::string& name) {
    std::lock_guard lock(mutex_);
    names_.erase(name);
  }

 private:
  std::mutex mutex_;
  std::set<std::string> names_;
};

ClaimedNames& Claimed() {
  static ClaimedNames names;
  return names;
}

}  // namespace

std::optional<QDBusConnection> ConnectedSessionBus() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || bus.interface() == nullptr) return std::nullopt;
  return bus;
}

bool IsSessionBusAvailable() { return ConnectedSessionBus().has_value(); }

NameLookup LookUpNameOwner(const std::optional<std::string>& busName) {
  const auto bus = ConnectedSessionBus();
  if (!bus) return NameLookup::BusUnavailable;
  if (!busName) return NameLookup::NotOwned;
  const QDBusReply<bool> owned = bus->interface()->isServiceRegistered(QString::fromStdString(*busName));
  if (!owned.isValid()) return bus->isConnected() ? NameLookup::NotOwned : NameLookup::BusUnavailable;
  return owned.value() ? NameLookup::Owned : NameLookup::NotOwned;
}

NameClaim ClaimName(const std::string& busName) {
  auto bus = ConnectedSessionBus();
  if (!bus) return NameClaim::BusUnavailable;
  if (!Claimed().Insert(busName)) return NameClaim::Taken;
  // QDBusConnection::registerService (rather than the bus interface's) also
  // tells QtDBus that the name is ours, so a blocking call to it from this
  // process is delivered directly instead of waiting on the bus for itself.
  if (bus->registerService(QString::fromStdString(busName))) return NameClaim::Claimed;
  Claimed().Erase(busName);
  switch (LookUpNameOwner(busName)) {
    case NameLookup::Owned: return NameClaim::Taken;
    case NameLookup::NotOwned: return NameClaim::Refused;
    case NameLookup::BusUnavailable: return NameClaim::BusUnavailable;
  }
  return NameClaim::Refused;
}

void ReleaseName(const std::string& busName) {
  if (auto bus = ConnectedSessionBus()) bus->unregisterService(QString::fromStdString(busName));
  Claimed().Erase(busName);
}

}  // namespace platform::desktop
