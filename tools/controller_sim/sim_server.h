#pragma once
// The simulator's socket: answers device-list questions and serves each
// opened device on its own connection and thread. Every connection of a
// controller gets its own session over the one shared file folder; the
// reply faults are counted across all of them.
#include <memory>
#include <string>
#include <vector>

#include "tools/controller_sim/fault_plan.h"
#include "tools/controller_sim/logo_store.h"
#include "tools/controller_sim/sim_link.h"
#include "tools/controller_sim/sim_options.h"

namespace controller_sim {

// The devices the options put in the list: the controllers first, then the
// other devices.
std::vector<SimDevice> DevicesOf(const SimOptions& options);

class SimServer {
 public:
  explicit SimServer(const SimOptions& options);
  ~SimServer();
  SimServer(const SimServer&) = delete;
  SimServer& operator=(const SimServer&) = delete;

  // Binds and listens on the socket (a stale socket file there is replaced);
  // why it failed, or an empty string.
  std::string Listen();
  // Serves connections until the process ends.
  void Run();

 private:
  void Serve(int fd);
  void ServeController(int fd);

  SimOptions options_;
  std::vector<SimDevice> devices_;
  LogoStore store_;
  FaultPlan faults_;
  int listener_ = -1;
};

}  // namespace controller_sim
