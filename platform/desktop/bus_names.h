#pragma once
// Names on the session bus for window classes and single-instance names.
//
// A window class or a mutex/event name is arbitrary UTF-16 text; a well-known
// bus name is a dot-separated list of elements made of [A-Za-z0-9_-] with a
// 255-byte limit. The text is escaped into one element behind a fixed prefix;
// the escape is a prefix code, so two different names never share a bus name.
// Plain C++ (no Qt) so that it can be tested and fuzzed on its own.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::desktop {

// The D-Bus limit on the length of any bus name, in bytes.
inline constexpr std::size_t kMaxBusNameLength = 255;

inline constexpr std::string_view kWindowBusPrefix = "org.marksuite.Window.";
inline constexpr std::string_view kMutexBusPrefix = "org.marksuite.Mutex.";
inline constexpr std::string_view kWindowObjectPrefix = "/org/marksuite/Window/";

// Where a window class is reached: the bus name its owner holds and the path
// of the object that takes its messages. The path carries the class too, so
// one process can own several classes on one connection.
struct WindowAddress {
  std::string busName;
  std::string objectPath;
};

// Escapes a name into one bus-name element: ASCII letters and digits stay
// (except a leading digit), any other UTF-16 code unit below 0x100 becomes
// "_" and two hex digits, any other one "_u" and four hex digits; the empty
// name is "_". The result uses only [A-Za-z0-9_], never starts with a digit,
// and is also a valid object-path element.
std::string EscapeBusNameElement(std::u16string_view name);

// The bus names of a window class and of a mutex or event name; empty when
// the result would exceed kMaxBusNameLength (such a name cannot be owned).
std::optional<WindowAddress> WindowAddressOf(std::u16string_view className);
std::optional<std::string> WindowBusName(std::u16string_view className);
std::optional<std::string> MutexBusName(std::u16string_view name);

// The same names given as UTF-8; malformed UTF-8 is refused (empty result)
// rather than replaced, which would let two inputs share one name.
std::optional<WindowAddress> WindowAddressOfUtf8(std::string_view className);
std::optional<std::string> MutexBusNameOfUtf8(std::string_view name);

// Whether the text is a valid well-known (not unique, not ":"-prefixed) bus
// name under the D-Bus rules: 1 to 255 bytes, at least two non-empty
// elements of [A-Za-z0-9_-], no element starting with a digit.
bool IsValidWellKnownBusName(std::string_view name);

}  // namespace platform::desktop
