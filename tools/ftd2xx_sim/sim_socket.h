#pragma once
// Connections from the simulator library to the controller simulator, whose
// socket the environment variable names.
#include <optional>
#include <string>
#include <vector>

#include "tools/controller_sim/sim_link.h"

namespace ftd2xx_sim {

// A connected socket to the simulator, or -1 (no variable, no simulator).
int ConnectToSimulator();

// The simulator's device list; an empty list when no simulator answers, and
// nullopt when one answered with a damaged list.
std::optional<std::vector<controller_sim::SimDevice>> FetchDeviceList();

// A connection on which the device `serial` is open, or -1 when the
// simulator cannot be reached or refuses.
int OpenDeviceStream(const std::string& serial);

}  // namespace ftd2xx_sim
