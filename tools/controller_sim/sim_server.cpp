/*
 * Listens on a Unix socket and plays a USB device link on every connection. A connection opens
 * with one text line: a list question is answered with the device list and ends there, while an
 * open naming a listed serial turns the same socket into that device's byte stream. Controller
 * bytes are cut into frames, checked against the fault plan, handled by a session and answered in
 * order. Connection threads are detached and share this object's store and fault plan, so it must
 * outlive them. Listen has to succeed before Run, which accepts on the descriptor Listen opened.
 */
#include "tools/controller_sim/sim_server.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "editor/transfer/protocol/controller_link.h"
#include "tools/controller_sim/controller_session.h"

namespace controller_sim {

namespace tp = quillet::transfer;

namespace {

// How long a new connection may take to say what it wants.
constexpr int kHelloTimeoutMs = 5000;
// The pause between the pieces of a split reply: long enough for the
// library to hand each piece to a separate read.
constexpr auto kSplitPause = std::chrono::milliseconds(30);
constexpr uint32_t kOtherDeviceId = 0x04036001;

// The first line of a connection, without its "\n"; nullopt when none came
// in time or it is too long.
std::optional<std::string> ReadHello(int fd) {
  std::string line;
  char c = 0;
  // A line of exactly kMaxLinkLine characters still passes, since the loop runs once more to read
  // its newline.
  while (line.size() <= kMaxLinkLine) {
    pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
    if (::poll(&ready, 1, kHelloTimeoutMs) <= 0) return std::nullopt;
    // Reading single bytes leaves whatever follows the newline in the socket, where the device's
    // own receive loop picks it up.
    if (::recv(fd, &c, 1, 0) != 1) return std::nullopt;
    if (c == '\n') return line;
    line += c;
  }
  return std::nullopt;
}

// Waits lateMs first, then sends whole or in pieces: with splitBytes 4, a reply of 10 bytes goes
// out as 4, 4 and 2 with two pauses between.
bool SendReply(int fd, std::string_view reply, const ReplyFaults& faults) {
  if (faults.lateMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(faults.lateMs));
  // Zero has to be handled here, because a piece size of zero would never shorten the reply in the
  // loop below.
  if (faults.splitBytes == 0) return SendAll(fd, reply);
  while (!reply.empty()) {
    const std::size_t piece = std::min(faults.splitBytes, reply.size());
    if (!SendAll(fd, reply.substr(0, piece))) return false;
    reply.remove_prefix(piece);
    if (!reply.empty()) std::this_thread::sleep_for(kSplitPause);
  }
  return true;
}

// A device that is not a controller: it takes what is written and never answers.
void ServeSilentDevice(int fd) {
  char buffer[4096];
  while (::recv(fd, buffer, sizeof buffer, 0) > 0) {}
}

}  // namespace

// Serials are numbered from 1 with a separate prefix for each kind, which keeps them unique; Serve
// finds a device by its serial alone.
std::vector<SimDevice> DevicesOf(const SimOptions& options) {
  std::vector<SimDevice> devices;
  for (std::size_t i = 1; i <= options.controllers; ++i)
    devices.push_back({.id = tp::kControllerDeviceId,
                       .serial = fmt::format("QXR7SIM{}", i),
                       .description = "Marker controller (simulated)"});
  for (std::size_t i = 1; i <= options.otherDevices; ++i)
    devices.push_back({.id = kOtherDeviceId,
                       .serial = fmt::format("FTSIM{}", i),
                       .description = "USB serial converter (simulated)"});
  return devices;
}

SimServer::SimServer(const SimOptions& options)
    : options_(options),
      devices_(DevicesOf(options)),
      store_(options.folder, options.capacity),
      faults_(options.faults) {}

SimServer::~SimServer() {
  if (listener_ >= 0) ::close(listener_);
}

std::string SimServer::Listen() {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = options_.socket.string();
  // The path must leave one byte for the terminating zero that the copy below includes.
  if (path.size() >= sizeof address.sun_path)
    return fmt::format("socket path longer than {} bytes", sizeof address.sun_path - 1);
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  struct stat existing {};
  // lstat looks at the path itself, so a symbolic link counts as something other than a socket and
  // is left alone. A leftover socket must go, or bind would fail with the address in use.
  if (::lstat(path.c_str(), &existing) == 0) {
    if (!S_ISSOCK(existing.st_mode)) return fmt::format("{} exists and is not a socket", path);
    ::unlink(path.c_str());
  }
  listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) return fmt::format("socket: {}", std::strerror(errno));
  if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 16) != 0)
    return fmt::format("{}: {}", path, std::strerror(errno));
  return {};
}

void SimServer::Run() {
  while (true) {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      // These two errors concern one attempt to accept; other errors end Run.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    // The descriptor is closed here after Serve returns, so the early returns in Serve need no
    // cleanup.
    std::thread([this, fd] {
      Serve(fd);
      ::close(fd);
    }).detach();
  }
}

void SimServer::Serve(int fd) {
  const std::optional<std::string> line = ReadHello(fd);
  const Hello hello = line ? ParseHello(*line) : Hello{};
  if (hello.kind == Hello::Kind::List) {
    SendAll(fd, DeviceListText(devices_));
    return;
  }
  const auto device = std::find_if(devices_.begin(), devices_.end(),
                                   [&](const SimDevice& d) { return d.serial == hello.serial; });
  if (hello.kind != Hello::Kind::Open || device == devices_.end()) {
    SendAll(fd, kOpenRefused);
    return;
  }
  if (!SendAll(fd, kOpenAccepted)) return;
  if (device->id == tp::kControllerDeviceId)
    ServeController(fd);
  else
    ServeSilentDevice(fd);
}

void SimServer::ServeController(int fd) {
  ControllerSession session(store_, options_.state);
  tp::FrameSplitter splitter;
  char buffer[4096];
  while (true) {
    const ssize_t received = ::recv(fd, buffer, sizeof buffer, 0);
    if (received <= 0) return;
    splitter.Append(std::string_view(buffer, std::size_t(received)));
    std::string frame;
    // One receive may bring part of a frame or several frames, so the splitter is emptied before
    // the next receive.
    for (auto result = splitter.Next(frame); result != tp::FrameSplitter::Result::None;
         result = splitter.Next(frame)) {
      if (result == tp::FrameSplitter::Result::Overflow) {
        if (!SendAll(fd, tp::BuildErrorReply(kCodeRefused))) return;
        continue;
      }
      const tp::ParsedRequest parsed = tp::ParseRequest(frame);
      // A request that does not parse never asks the fault plan, so it uses up none of the counted
      // faults. The plan is asked before the session, so a disconnect fault leaves the request
      // undone.
      const ReplyFaults faults = parsed.error.empty() ? faults_.ForRequest(parsed.request) : ReplyFaults{};
      if (faults.disconnect) return;
      // A faulted error reply stands for a request the controller did not carry out.
      std::string reply = faults.errorCode ? std::string() : session.Handle(frame);
      reply = ShapeReply(parsed.request, std::move(reply), faults);
      if (faults.FailsDelivery()) session.RestartBlockPhase();
      if (!SendReply(fd, reply, faults)) return;
    }
  }
}

}  // namespace controller_sim
