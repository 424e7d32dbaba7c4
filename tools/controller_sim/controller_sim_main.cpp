// marksuite-controller-sim: plays the marker controller on a Unix socket.
#include <fmt/core.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "tools/controller_sim/sim_link.h"
#include "tools/controller_sim/sim_options.h"
#include "tools/controller_sim/sim_server.h"

namespace {

// The socket file, removed when the simulator is stopped by a signal so that
// no stale file is left behind (a later start replaces one anyway).
char socketPath[108];

void StopOnSignal(int) {
  ::unlink(socketPath);
  ::_exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const controller_sim::ParsedSimOptions parsed =
      controller_sim::ParseSimOptions(arguments, std::getenv(controller_sim::kSocketVariable));
  if (parsed.options.help) {
    fmt::print("{}", controller_sim::kSimUsage);
    return 0;
  }
  if (!parsed.error.empty()) {
    fmt::print(stderr, "marksuite-controller-sim: {}\n{}", parsed.error, controller_sim::kSimUsage);
    return 2;
  }
  std::signal(SIGPIPE, SIG_IGN);
  try {
    controller_sim::SimServer server(parsed.options);
    if (const std::string error = server.Listen(); !error.empty()) {
      fmt::print(stderr, "marksuite-controller-sim: {}\n", error);
      return 1;
    }
    std::snprintf(socketPath, sizeof socketPath, "%s", parsed.options.socket.c_str());
    std::signal(SIGTERM, StopOnSignal);
    std::signal(SIGINT, StopOnSignal);
    fmt::print("marksuite-controller-sim: listening on {}\n", parsed.options.socket.string());
    std::fflush(stdout);
    server.Run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "marksuite-controller-sim: {}\n", error.what());
    return 1;
  }
  return 1;
}
