/*
 * Checks the text forms of the device list and of the hello line. Lists are written out and read
 * back, damaged lists must give an error and no devices, and hello lines must parse as a list
 * request, an open request with its serial, or invalid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/controller_sim/sim_link.h"

namespace controller_sim {
namespace {

TEST(SimLink, DeviceListRoundTrips) {
  const std::vector<SimDevice> devices = {
      {.id = 0x0403E0A7, .serial = "QXR7SIM1", .description = "Marker controller"},
      {.id = 0x04036001, .serial = "FTSIM1", .description = ""}};
  const ParsedDeviceList parsed = ParseDeviceList(DeviceListText(devices));
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.devices, devices);
  EXPECT_EQ(ParseDeviceList("DEVICES 0\n").devices.size(), 0u);
}

TEST(SimLink, DamagedListsAreRefusedWhole) {
  // The damage includes a count that disagrees with the lines after it, a seven-digit id, a
  // 17-character serial and a control character in a description.
  for (const std::string text :
       {"", "DEVICES\n", "DEVICES 2\n0403E0A7 A d\n", "DEVICES 99\n", "DEVICES x\n",
        "DEVICES 1\n0403E0A7 A d\nextra", "DEVICES 1\n0403E0A A d\n", "DEVICES 1\n0403E0A7  d\n",
        "DEVICES 1\n0403E0A7 SERIALTOOLONG1234 d\n", "DEVICES 1\n0403E0A7 A \x01\n"}) {
    const ParsedDeviceList parsed = ParseDeviceList(text);
    EXPECT_NE(parsed.error, "") << text;
    EXPECT_TRUE(parsed.devices.empty());
  }
}

TEST(SimLink, HelloLines) {
  EXPECT_EQ(ParseHello("LIST").kind, Hello::Kind::List);
  const Hello open = ParseHello("OPEN QXR7SIM1");
  EXPECT_EQ(open.kind, Hello::Kind::Open);
  EXPECT_EQ(open.serial, "QXR7SIM1");
  for (const char* line : {"OPEN ", "OPEN A B", "LIST ", "open A", "OPEN 0123456789ABCDEF"})
    EXPECT_EQ(ParseHello(line).kind, Hello::Kind::Invalid) << line;
}

}  // namespace
}  // namespace controller_sim
