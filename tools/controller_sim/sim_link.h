#pragma once
// How the simulator library reaches the controller simulator: one Unix
// stream socket, one connection per question. A connection opens with one
// line from the library:
//   "LIST\n"          the simulator answers "DEVICES n\n" and n lines
//                     "IDHEX SERIAL DESCRIPTION\n", then closes;
//   "OPEN SERIAL\n"   the simulator answers "OK\n" and the connection is from
//                     then on the device's byte stream in both directions, or
//                     "NO\n" and closes.
// Both sides bound every line and count, so a damaged peer is refused and
// never makes the other allocate without limit.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace controller_sim {

// The environment variable that names the socket when no option does.
inline constexpr const char* kSocketVariable = "MARKSUITE_CONTROLLER_SOCKET";

inline constexpr std::size_t kMaxDevices = 32;
inline constexpr std::size_t kMaxSerialLength = 15;       // a 16-byte field with its terminator
inline constexpr std::size_t kMaxDescriptionLength = 63;  // a 64-byte field with its terminator
inline constexpr std::size_t kMaxLinkLine = 128;
inline constexpr std::size_t kMaxDeviceListBytes = kMaxLinkLine * (kMaxDevices + 1);

struct SimDevice {
  uint32_t id = 0;
  std::string serial;       // 1..kMaxSerialLength printable characters, no blank
  std::string description;  // 0..kMaxDescriptionLength printable characters
  friend bool operator==(const SimDevice&, const SimDevice&) = default;
};

std::string DeviceListText(const std::vector<SimDevice>& devices);

struct ParsedDeviceList {
  std::vector<SimDevice> devices;
  std::string error;  // empty when the whole text was a well-formed list
};
ParsedDeviceList ParseDeviceList(std::string_view text);

// The first line of a connection, without its "\n".
struct Hello {
  enum class Kind { List, Open, Invalid } kind = Kind::Invalid;
  std::string serial;  // for Open
};
Hello ParseHello(std::string_view line);
std::string ListHello();
std::string OpenHello(std::string_view serial);

inline constexpr std::string_view kOpenAccepted = "OK\n";
inline constexpr std::string_view kOpenRefused = "NO\n";

// Whether `serial` can travel in the list and the hello line.
bool IsValidSerial(std::string_view serial);

// Writes all of `bytes` to the socket; false when the peer is gone.
bool SendAll(int fd, std::string_view bytes);

}  // namespace controller_sim
