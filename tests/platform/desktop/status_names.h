/*
 * Turns each bus status into a fixed word, with one StatusName overload per enum and PrintTo
 * overloads that pass the word on to GoogleTest. Some words, such as "bus-unavailable", belong to
 * several enums, so a word alone does not tell which call it came from.
 */
#pragma once
// Words for the bus statuses: the peer prints them and GoogleTest shows them
// in failure messages.
#include <ostream>

#include "platform/desktop/named_mutex.h"
#include "platform/desktop/window_bus.h"

namespace platform::desktop {

inline const char* StatusName(NameLookup status) {
  // None of these switches has a default, so a compiler can warn when an enumerator is added
  // without a word. The "?" is reached only by a value outside the enum.
  switch (status) {
    case NameLookup::Owned: return "owned";
    case NameLookup::NotOwned: return "not-owned";
    case NameLookup::BusUnavailable: return "bus-unavailable";
  }
  return "?";
}

inline const char* StatusName(CopyDataStatus status) {
  switch (status) {
    case CopyDataStatus::Delivered: return "delivered";
    case CopyDataStatus::NoWindow: return "no-window";
    case CopyDataStatus::TimedOut: return "timed-out";
    case CopyDataStatus::Refused: return "refused";
    case CopyDataStatus::BusUnavailable: return "bus-unavailable";
  }
  return "?";
}

inline const char* StatusName(EndpointStatus status) {
  switch (status) {
    case EndpointStatus::Registered: return "registered";
    case EndpointStatus::AlreadyOwned: return "already-owned";
    case EndpointStatus::Refused: return "refused";
    case EndpointStatus::BusUnavailable: return "bus-unavailable";
  }
  return "?";
}

inline const char* StatusName(MutexStatus status) {
  switch (status) {
    case MutexStatus::Created: return "created";
    case MutexStatus::AlreadyExists: return "already-exists";
    case MutexStatus::Refused: return "refused";
    case MutexStatus::BusUnavailable: return "bus-unavailable";
  }
  return "?";
}

// GoogleTest finds PrintTo by argument-dependent lookup, so these must stay in the namespace of
// the enums.
inline void PrintTo(NameLookup status, std::ostream* out) { *out << StatusName(status); }
inline void PrintTo(CopyDataStatus status, std::ostream* out) { *out << StatusName(status); }
inline void PrintTo(EndpointStatus status, std::ostream* out) { *out << StatusName(status); }
inline void PrintTo(MutexStatus status, std::ostream* out) { *out << StatusName(status); }

}  // namespace platform::desktop
