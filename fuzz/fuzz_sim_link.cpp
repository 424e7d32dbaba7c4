// Any bytes as the simulator's answer to a device-list question, and as the
// first line of a connection: damaged text is refused, never more devices
// than the bound are kept, and a list that was accepted writes back to the
// same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/controller_sim/sim_link.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const controller_sim::ParsedDeviceList parsed = controller_sim::ParseDeviceList(text);
  if (parsed.devices.size() > controller_sim::kMaxDevices) std::abort();
  if (parsed.error.empty()) {
    const controller_sim::ParsedDeviceList again =
        controller_sim::ParseDeviceList(controller_sim::DeviceListText(parsed.devices));
    if (!again.error.empty() || again.devices != parsed.devices) std::abort();
  }
  const controller_sim::Hello hello = controller_sim::ParseHello(text);
  if (hello.kind == controller_sim::Hello::Kind::Open && !controller_sim::IsValidSerial(hello.serial))
    std::abort();
  return 0;
}
