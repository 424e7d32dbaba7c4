#pragma once
// Single-instance names (the programs' named mutexes and events): holding
// one is owning its well-known name on the session bus. The bus drops the
// names of a connection that goes away, so a crashed holder loses its name
// at once and never leaves a stale lock behind.
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/session_bus.h"

namespace platform::desktop {

enum class MutexStatus {
  Created,         // this object now holds the name
  AlreadyExists,   // another live process (or another object here) holds it
  Refused,         // the name cannot be mapped (too long) or the bus said no
  BusUnavailable,  // no session bus: nothing can be held or found
};

class NamedMutex {
 public:
  NamedMutex() = default;
  ~NamedMutex();
  NamedMutex(const NamedMutex&) = delete;
  NamedMutex& operator=(const NamedMutex&) = delete;

  // Takes the name if no one holds it. A name this object already holds is
  // released first, so the object holds at most one name.
  MutexStatus Create(std::u16string_view name);
  // Gives the name up; also done on destruction.
  void Release();
  bool IsHeld() const { return heldBusName_.has_value(); }

  // Whether the name can be opened, that is whether some process holds it.
  static NameLookup Exists(std::u16string_view name);

 private:
  std::optional<std::string> heldBusName_;
};

}  // namespace platform::desktop
