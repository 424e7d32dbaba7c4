#include "tools/ftd2xx_sim/sim_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace ftd2xx_sim {
namespace {

// How long the simulator may take to answer a list or open question.
constexpr int kAnswerTimeoutMs = 3000;

// Reads until the peer closes, `stop` is seen at the end, `limit` bytes have
// come or the time-out passes; nullopt for the last two.
std::optional<std::string> ReadAnswer(int fd, std::size_t limit, std::string_view stop) {
  std::string answer;
  char c = 0;
  while (true) {
    pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
    if (::poll(&ready, 1, kAnswerTimeoutMs) <= 0) return std::nullopt;
    const ssize_t received = ::recv(fd, &c, 1, 0);
    if (received == 0) return answer;
    if (received < 0) return std::nullopt;
    answer += c;
    if (!stop.empty() && answer.ends_with(stop)) return answer;
    if (answer.size() > limit) return std::nullopt;
  }
}

}  // namespace

int ConnectToSimulator() {
  const char* path = std::getenv(controller_sim::kSocketVariable);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (!path || std::strlen(path) == 0 || std::strlen(path) >= sizeof address.sun_path) return -1;
  std::memcpy(address.sun_path, path, std::strlen(path) + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::optional<std::vector<controller_sim::SimDevice>> FetchDeviceList() {
  const int fd = ConnectToSimulator();
  if (fd < 0) return std::vector<controller_sim::SimDevice>{};
  std::optional<std::string> answer;
  if (controller_sim::SendAll(fd, controller_sim::ListHello()))
    answer = ReadAnswer(fd, controller_sim::kMaxDeviceListBytes, {});
  ::close(fd);
  if (!answer) return std::nullopt;
  controller_sim::ParsedDeviceList parsed = controller_sim::ParseDeviceList(*answer);
  if (!parsed.error.empty()) return std::nullopt;
  return std::move(parsed.devices);
}

int OpenDeviceStream(const std::string& serial) {
  if (!controller_sim::IsValidSerial(serial)) return -1;
  const int fd = ConnectToSimulator();
  if (fd < 0) return -1;
  // The answer is read byte by byte so that nothing of the stream behind it is taken.
  const std::optional<std::string> answer =
      controller_sim::SendAll(fd, controller_sim::OpenHello(serial)) ? ReadAnswer(fd, 8, "\n") : std::nullopt;
  if (answer != std::string(controller_sim::kOpenAccepted)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace ftd2xx_sim
