#pragma once
// The command line of marksuite-controller-sim.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/controller_sim/controller_session.h"
#include "tools/controller_sim/fault_plan.h"

namespace controller_sim {

struct SimOptions {
  std::filesystem::path socket;  // the option, else the environment variable
  std::filesystem::path folder;
  uint64_t capacity = 8u << 20;
  std::size_t controllers = 1;
  std::size_t otherDevices = 0;
  ControllerState state;
  FaultSelection faults;
  bool help = false;
};

struct ParsedSimOptions {
  SimOptions options;
  std::string error;  // empty when the command line is usable
};

// The arguments after the program name; `socketVariable` is the value of
// the socket's environment variable (null when unset). Options take their
// value as the next argument or after "=".
ParsedSimOptions ParseSimOptions(const std::vector<std::string>& arguments, const char* socketVariable);

extern const std::string_view kSimUsage;

}  // namespace controller_sim
