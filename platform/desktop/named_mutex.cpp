/*
 * Maps a single-instance name to a bus name, then claims, releases or looks it up through the
 * session-bus functions, keeping only a name that was granted.
 */
#include "platform/desktop/named_mutex.h"

#include "platform/desktop/bus_names.h"

namespace platform::desktop {
namespace {

MutexStatus MutexStatusOf(NameClaim claim) {
  switch (claim) {
    case NameClaim::Claimed: return MutexStatus::Created;
    case NameClaim::Taken: return MutexStatus::AlreadyExists;
    case NameClaim::Refused: return MutexStatus::Refused;
    case NameClaim::BusUnavailable: return MutexStatus::BusUnavailable;
  }
  return MutexStatus::Refused;
}

}  // namespace

NamedMutex::~NamedMutex() { Release(); }

MutexStatus NamedMutex::Create(std::u16string_view name) {
  // Comes before the new name is even mapped, so a Refused or AlreadyExists result leaves the
  // object holding nothing, not its earlier name.
  Release();
  auto busName = MutexBusName(name);
  if (!busName) return MutexStatus::Refused;
  const NameClaim claim = ClaimName(*busName);
  if (claim == NameClaim::Claimed) heldBusName_ = std::move(busName);
  return MutexStatusOf(claim);
}

void NamedMutex::Release() {
  if (!heldBusName_) return;
  ReleaseName(*heldBusName_);
  heldBusName_.reset();
}

NameLookup NamedMutex::Exists(std::u16string_view name) { return LookUpNameOwner(MutexBusName(name)); }

}  // namespace platform::desktop
