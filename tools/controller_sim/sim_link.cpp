/*
 * Builds and parses the text that opens a simulator connection, and sends bytes over its socket.
 * The parsers cut lines from the front of a view and copy out only fields that passed their
 * checks. A damaged device list yields an error and no devices, never a partial list. The builders
 * check nothing, so callers must pass serials and descriptions that the parsers would accept.
 */
#include "tools/controller_sim/sim_link.h"

#include <sys/socket.h>

#include <fmt/core.h>

namespace controller_sim {
namespace {

constexpr std::string_view kDevicesWord = "DEVICES ";
constexpr std::string_view kListLine = "LIST";
constexpr std::string_view kOpenWord = "OPEN ";

// Bytes from 0x80 up fail whether char is signed or not.
bool IsPrintable(char c) { return c >= 0x20 && c < 0x7F; }

bool IsValidDescription(std::string_view text) {
  if (text.size() > kMaxDescriptionLength) return false;
  for (const char c : text)
    if (!IsPrintable(c)) return false;
  return true;
}

// Exactly eight digits are taken, so the value cannot overflow: "0000001F" reaches 1, then 1 << 4
// | 15 = 31.
std::optional<uint32_t> ParseHex32(std::string_view text) {
  if (text.size() != 8) return std::nullopt;
  uint32_t value = 0;
  for (const char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    if (digit < 0) return std::nullopt;
    value = value << 4 | uint32_t(digit);
  }
  return value;
}

// The next "\n"-terminated line of `text`, at most kMaxLinkLine bytes; the
// line and its "\n" are consumed.
std::optional<std::string_view> TakeLine(std::string_view& text) {
  // The window is one byte longer than the limit, so a line of 128 bytes still has its "\n" found
  // at index 128. When none is found, the text is left unconsumed.
  const std::size_t end = text.substr(0, kMaxLinkLine + 1).find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return line;
}

// Only the first two blanks separate fields, so a description may hold blanks: "0000001F A1 Main
// unit" gives id 31, serial "A1" and description "Main unit". Without a second blank the
// description is empty.
std::optional<SimDevice> ParseDeviceLine(std::string_view line) {
  const std::size_t firstBlank = line.find(' ');
  if (firstBlank == std::string_view::npos) return std::nullopt;
  const std::optional<uint32_t> id = ParseHex32(line.substr(0, firstBlank));
  const std::string_view rest = line.substr(firstBlank + 1);
  const std::size_t secondBlank = rest.find(' ');
  const std::string_view serial = rest.substr(0, secondBlank);
  const std::string_view description =
      secondBlank == std::string_view::npos ? std::string_view() : rest.substr(secondBlank + 1);
  if (!id || !IsValidSerial(serial) || !IsValidDescription(description)) return std::nullopt;
  return SimDevice{.id = *id, .serial = std::string(serial), .description = std::string(description)};
}

}  // namespace

// A blank would end the serial early in a device line.
bool IsValidSerial(std::string_view serial) {
  if (serial.empty() || serial.size() > kMaxSerialLength) return false;
  for (const char c : serial)
    if (!IsPrintable(c) || c == ' ') return false;
  return true;
}

// An empty description leaves a blank before the "\n", which ParseDeviceLine reads back as empty.
std::string DeviceListText(const std::vector<SimDevice>& devices) {
  std::string text = fmt::format("{}{}\n", kDevicesWord, devices.size());
  for (const SimDevice& device : devices)
    text += fmt::format("{:08X} {} {}\n", device.id, device.serial, device.description);
  return text;
}

ParsedDeviceList ParseDeviceList(std::string_view text) {
  ParsedDeviceList parsed;
  const std::optional<std::string_view> head = TakeLine(text);
  if (!head || !head->starts_with(kDevicesWord)) {
    parsed.error = "device list without its count line";
    return parsed;
  }
  const std::string_view countText = head->substr(kDevicesWord.size());
  std::size_t count = 0;
  // Two digits hold the count to 99 before it is compared with kMaxDevices. The loop below still
  // runs after an error, but its result is then not used.
  if (countText.empty() || countText.size() > 2) parsed.error = "device count is not a small number";
  for (const char c : countText) {
    if (c < '0' || c > '9') parsed.error = "device count is not a small number";
    count = count * 10 + std::size_t(c - '0');
  }
  if (parsed.error.empty() && count > kMaxDevices) parsed.error = "too many devices";
  if (!parsed.error.empty()) return parsed;
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<std::string_view> line = TakeLine(text);
    const std::optional<SimDevice> device = line ? ParseDeviceLine(*line) : std::nullopt;
    if (!device) {
      parsed.devices.clear();
      parsed.error = fmt::format("device line {} is damaged or missing", i + 1);
      return parsed;
    }
    parsed.devices.push_back(*device);
  }
  // The text must end with the last counted line; a count that is too low is refused here.
  if (!text.empty()) {
    parsed.devices.clear();
    parsed.error = "bytes after the device list";
  }
  return parsed;
}

// The match is exact, so "LIST " with a trailing blank is Invalid, as is an OPEN with an unusable
// serial.
Hello ParseHello(std::string_view line) {
  if (line == kListLine) return {.kind = Hello::Kind::List, .serial = {}};
  if (line.starts_with(kOpenWord) && IsValidSerial(line.substr(kOpenWord.size())))
    return {.kind = Hello::Kind::Open, .serial = std::string(line.substr(kOpenWord.size()))};
  return {};
}

std::string ListHello() { return std::string(kListLine) + "\n"; }
std::string OpenHello(std::string_view serial) { return std::string(kOpenWord) + std::string(serial) + "\n"; }

bool SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer into
    // an error return instead of a SIGPIPE that could end the process.
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(std::size_t(sent));
  }
  return true;
}

}  // namespace controller_sim
