#pragma once
// The controller simulator as a separate process on a socket of its own in a
// temporary folder, for tests and benchmarks of the controller link.
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/tools/controller_sim/temp_folder.h"

extern char** environ;

namespace marksuite::testing {

// The simulator on `socket()` with its files in `folder()`; stopped when the
// object goes. The socket's variable is set for the library.
class SimulatorProcess {
 public:
  explicit SimulatorProcess(const std::vector<std::string>& options) {
    folder_ = temp_.path() / "CAD";
    socket_ = temp_.path() / "controller.sock";
    std::vector<std::string> arguments = {CONTROLLER_SIM_PROGRAM, "--socket", socket_.string(), "--folder",
                                          folder_.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::setenv("MARKSUITE_CONTROLLER_SOCKET", socket_.c_str(), 1);
    ready_ = pid_ > 0 && WaitUntilListening();
  }
  ~SimulatorProcess() { Stop(SIGTERM); }
  SimulatorProcess(const SimulatorProcess&) = delete;
  SimulatorProcess& operator=(const SimulatorProcess&) = delete;

  bool ready() const { return ready_; }
  const std::filesystem::path& folder() const { return folder_; }
  const std::filesystem::path& socket() const { return socket_; }

  // Ends the process at once (a controller unplugged mid-transfer).
  void Stop(int signal) {
    if (pid_ <= 0) return;
    ::kill(pid_, signal);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  bool WaitUntilListening() const {
    for (int attempt = 0; attempt < 500; ++attempt) {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::strncpy(address.sun_path, socket_.c_str(), sizeof address.sun_path - 1);
      const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      ::close(fd);
      if (connected) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  TempFolder temp_;
  std::filesystem::path folder_;
  std::filesystem::path socket_;
  pid_t pid_ = -1;
  bool ready_ = false;
};

}  // namespace marksuite::testing
