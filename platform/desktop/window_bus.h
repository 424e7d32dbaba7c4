#pragma once
// Window messages between the programs over the session bus.
//
// A program that owns a window class owns the class's bus name (bus_names.h)
// and serves one method on the class's object path:
//   org.marksuite.Window.CopyData(t dwData, ay payload) -> x result
// Finding a window asks whether that name has an owner; sending is a
// blocking call with a time-out; posting is the same call without a reply.
// All of it needs a QCoreApplication; without a session bus every call
// reports BusUnavailable at once.
#include <QByteArray>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/bus_names.h"
#include "platform/desktop/session_bus.h"

namespace platform::desktop {

class CopyDataReceiver;

// Largest payload carried: a command line of 32767 UTF-16 characters and
// its terminator. Bigger payloads are refused by sender and receiver alike.
inline constexpr qsizetype kMaxCopyDataBytes = 65536;

inline constexpr std::chrono::milliseconds kDefaultCopyDataTimeout{5000};

enum class CopyDataStatus {
  Delivered,       // handled by the receiver (for a post: handed to the bus)
  NoWindow,        // no program owns the class
  TimedOut,        // the receiver did not answer in time
  Refused,         // payload too big or class name unusable (nothing sent),
                   // or the bus or the receiver rejected the call
  BusUnavailable,  // no session bus
};

struct CopyDataResult {
  CopyDataStatus status = CopyDataStatus::NoWindow;
  std::int64_t result = 0;  // the receiver's answer when Delivered, else 0
};

// Whether a program currently owns the window class.
NameLookup FindWindow(std::u16string_view className);

// Sends the payload and waits for the receiver's result. While waiting, this
// thread handles no other calls; the time-out bounds any mutual wait of two
// programs sending to each other. A call to a class this process owns is
// handled directly, on this thread.
CopyDataResult SendCopyData(std::u16string_view className, std::uint64_t dwData, const QByteArray& payload,
                            std::chrono::milliseconds timeout = kDefaultCopyDataTimeout);

// Sends the payload without waiting; the receiver's result is discarded.
CopyDataStatus PostCopyData(std::u16string_view className, std::uint64_t dwData, const QByteArray& payload);

// Handles one incoming message on the thread that created the endpoint and
// returns its result; 0 means "not handled".
using CopyDataHandler = std::function<std::int64_t(std::uint64_t dwData, const QByteArray& payload)>;

enum class EndpointStatus {
  Registered,
  AlreadyOwned,  // another program (or another endpoint here) owns the class
  Refused,       // the class name cannot be mapped, or the bus said no
  BusUnavailable,
};

// The receiving side of a window class. Calls arrive on the thread that
// constructed the endpoint, through its event loop, like window messages.
// Calls from another user's processes, and payloads over kMaxCopyDataBytes,
// get 0 without reaching the handler. Destroy it while the application
// object still exists.
class WindowEndpoint {
 public:
  WindowEndpoint(std::u16string_view className, CopyDataHandler handler);
  ~WindowEndpoint();
  WindowEndpoint(const WindowEndpoint&) = delete;
  WindowEndpoint& operator=(const WindowEndpoint&) = delete;

  // Exports the object, then claims the class's bus name.
  EndpointStatus Register();
  // Gives the name up and withdraws the object; also done on destruction.
  void Unregister();
  bool IsRegistered() const { return registered_; }

 private:
  std::optional<WindowAddress> address_;  // empty for an unusable class name
  std::unique_ptr<CopyDataReceiver> receiver_;
  bool registered_ = false;
};

}  // namespace platform::desktop
