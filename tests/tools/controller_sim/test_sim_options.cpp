/*
 * Checks how command-line arguments and the socket path from the environment become simulator
 * options, and which devices those options yield. Parsing returns the options together with an
 * error text, which is empty when the line was accepted. Bad lines need only give some error; its
 * wording is not fixed here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/controller_sim/sim_options.h"
#include "tools/controller_sim/sim_server.h"

namespace controller_sim {
namespace {

TEST(SimOptions, SocketFromTheOptionOrTheEnvironment) {
  EXPECT_EQ(ParseSimOptions({"--folder", "f"}, "/tmp/env.sock").options.socket, "/tmp/env.sock");
  EXPECT_EQ(ParseSimOptions({"--folder", "f", "--socket=/tmp/opt.sock"}, "/tmp/env.sock").options.socket,
            "/tmp/opt.sock");
  // With neither an option nor an environment value there is no socket to use, and that is an
  // error.
  EXPECT_NE(ParseSimOptions({"--folder", "f"}, nullptr).error, "");
}

TEST(SimOptions, FaultsAndStates) {
  const ParsedSimOptions parsed =
      ParseSimOptions({"--folder", "f", "--busy", "--error-reply", "55", "--fault-on", "CPYD",
                       "--fault-after=3", "--fault-times", "1", "--split-reply", "2", "--late-reply", "1500",
                       "--controllers", "2", "--other-devices", "1"},
                      "s");
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.state.busy);
  EXPECT_EQ(parsed.options.faults.faults.errorCode, 55);
  EXPECT_EQ(parsed.options.faults.on, "CPYD");
  EXPECT_EQ(parsed.options.faults.after, 3u);
  EXPECT_EQ(parsed.options.faults.times, 1u);
  EXPECT_EQ(parsed.options.faults.faults.splitBytes, 2u);
  EXPECT_EQ(parsed.options.faults.faults.lateMs, 1500);
  const std::vector<SimDevice> devices = DevicesOf(parsed.options);
  // Two controllers and one other device make three. The controllers come first, their serials
  // numbered from 1.
  ASSERT_EQ(devices.size(), 3u);
  EXPECT_EQ(devices[0].serial, "QXR7SIM1");
  EXPECT_EQ(devices[1].serial, "QXR7SIM2");
  EXPECT_NE(devices[2].id, devices[0].id);
}

TEST(SimOptions, BadCommandLinesSayWhy) {
  const std::vector<std::vector<std::string>> lines = {
      {"--socket", "s"},                          // no folder
      {"--folder", "f", "--error-reply", "100"},  // code out of range
      {"--folder", "f", "--error-reply", "x"},
      {"--folder", "f", "--controllers", "10"},
      {"--folder", "f", "--split-reply", "0"},
      {"--folder", "f", "--late-reply"},  // value missing
      {"--folder", "f", "--model", "A\tB"},
      {"--folder", "f", "--frobnicate"},
      {"--folder", "f", "--busy=1"},
  };
  // A socket is passed in, so a missing one cannot be the cause of the error.
  for (const auto& line : lines) EXPECT_NE(ParseSimOptions(line, "s").error, "") << line.back();
  // Help is accepted without the folder and socket that other command lines need.
  EXPECT_TRUE(ParseSimOptions({"--help"}, nullptr).options.help);
}

}  // namespace
}  // namespace controller_sim
