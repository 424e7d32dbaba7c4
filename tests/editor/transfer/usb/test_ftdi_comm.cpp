// The editor's USB link against the simulator library and the controller
// simulator as a separate process: the library loaded by path and bound by
// name, the controller chosen from the device list, a request written and
// its reply read through the receive event, and the failures: no library,
// no controller, two controllers, a controller that goes away.
#include "editor/transfer/usb/ftdi_comm.h"

#include <gtest/gtest.h>

#include "editor/transfer/protocol/controller_link.h"
#include "editor/transfer/protocol/frames.h"
#include "tests/tools/ftd2xx_sim/simulated_link.h"

namespace quillet {
namespace {

using marksuite::testing::SimulatorProcess;

// Reads until the reply's CR, as the transfer does: at most ten reads.
std::string ReadReply(FTDIComm& link) {
  // The same string goes into each read, so a reply that arrives in pieces is joined here.
  std::string reply;
  for (int attempt = 0; attempt < 10; ++attempt) {
    // A failed read ends the loop with whatever has arrived, while a read that finds nothing just
    // uses up an attempt. The test for an empty reply comes before back(), which must not be
    // called on an empty string.
    if (link.ReadAvailable(reply, transfer::kFrameLimit) == kReadFailed) break;
    if (!reply.empty() && reply.back() == transfer::kCr) break;
  }
  return reply;
}

// Construction with a path that cannot be loaded leaves a usable object that keeps the load error.
// Selecting a controller through it ends in LinkError rather than NoController, so a missing
// library is not mistaken for an unplugged device.
TEST(CFtdDllIO, AMissingLibraryBindsNothingAndEveryCallAnswersOtherError) {
  CFtdDllIO dll("/nonexistent/libftd2xx.so");
  EXPECT_FALSE(dll.bound());
  EXPECT_FALSE(dll.EnsureLoaded());
  EXPECT_FALSE(dll.loadError().empty());
  FTDIComm link(dll);
  EXPECT_EQ(link.SelectController(transfer::kControllerDeviceId), LinkSelection::LinkError);
  EXPECT_EQ(link.status(), static_cast<FT_STATUS>(FT_OTHER_ERROR));
  EXPECT_FALSE(link.isOpen());
}

TEST(CFtdDllIO, ALibraryWithoutTheFunctionsStaysUnbound) {
  // Any shared library that exports none of them.
  CFtdDllIO dll("libm.so.6");
  EXPECT_FALSE(dll.bound());
  // The 7 is a marker: if it is unchanged after the call, nothing wrote a device count.
  DWORD count = 7;
  EXPECT_EQ(dll.CreateDeviceInfoList(&count), static_cast<FT_STATUS>(FT_OTHER_ERROR));
  EXPECT_EQ(count, 7u) << "nothing was called";
}

// GoogleTest builds a new fixture object for each test, so each one loads the simulator library
// anew.
class FtdiCommTest : public ::testing::Test {
 protected:
  CFtdDllIO dll_{FTD2XX_SIM_LIBRARY};
};

// Two other devices and the controller make the three entries of the list, and the selection has
// to pick the one with the controller's ID. The simulator must be ready before that, since it is a
// process of its own that the library talks to.
TEST_F(FtdiCommTest, TheControllerAmongOtherDevicesIsOpenedAndAnswersARequest) {
  SimulatorProcess simulator({"--other-devices", "2"});
  ASSERT_TRUE(simulator.ready());
  ASSERT_TRUE(dll_.bound()) << dll_.loadError();
  FTDIComm link(dll_);
  ASSERT_EQ(link.SelectController(transfer::kControllerDeviceId), LinkSelection::Opened);
  EXPECT_EQ(link.devices().size(), 3u);
  EXPECT_FALSE(link.openedSerial().empty());
  ASSERT_EQ(link.WriteText(transfer::BuildRequest("TYP", 'R')), 0);
  const std::string reply = ReadReply(link);
  const transfer::Reply parsed = transfer::ParseReply(reply);
  EXPECT_EQ(parsed.status, transfer::ReplyStatus::Positive) << parsed.error;
  EXPECT_NE(reply.find("QX-R7"), std::string::npos);
  EXPECT_EQ(link.CloseDevice(), 0);
}

// The options go to the simulator's command line and make up the device list, and what labels a
// failure.
struct SelectionCase {
  const char* what;
  std::vector<std::string> options;
  LinkSelection expected;
};

class ControllerSelectionTest : public FtdiCommTest, public ::testing::WithParamInterface<SelectionCase> {};

// None of these lists holds exactly one controller, so the link must stay closed. With two
// controllers the answer is Several; the first one is not simply taken.
TEST_P(ControllerSelectionTest, OpensOnlyTheOneController) {
  SimulatorProcess simulator(GetParam().options);
  ASSERT_TRUE(simulator.ready());
  FTDIComm link(dll_);
  EXPECT_EQ(link.SelectController(transfer::kControllerDeviceId), GetParam().expected) << GetParam().what;
  EXPECT_FALSE(link.isOpen()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ControllerSelectionTest,
    ::testing::Values(SelectionCase{"no device", {"--controllers", "0"}, LinkSelection::NoController},
                      SelectionCase{"other devices only", {"--controllers", "0", "--other-devices", "2"},
                                    LinkSelection::NoController},
                      SelectionCase{"two controllers", {"--controllers", "2"}, LinkSelection::Several}));

// Silence on an open link is an ordinary result that leaves the buffer as it was. A lost
// controller has to be told apart from it, by kReadFailed and FT_IO_ERROR.
TEST_F(FtdiCommTest, NothingArrivingIsNotAnErrorAndAVanishedControllerIs) {
  SimulatorProcess simulator({});
  ASSERT_TRUE(simulator.ready());
  FTDIComm link(dll_);
  ASSERT_EQ(link.SelectController(transfer::kControllerDeviceId), LinkSelection::Opened);
  std::string buffer;
  EXPECT_EQ(link.ReadAvailable(buffer, transfer::kFrameLimit), kReadNothing);
  EXPECT_TRUE(buffer.empty());

  // SIGKILL cannot be handled, so the simulator ends without closing its side in order. The result
  // of the write is not checked; the test waits for the loss to appear in a read.
  simulator.Stop(SIGKILL);
  link.WriteText(transfer::BuildRequest("STS", 'R'));
  // Starting from kReadNothing lets the loop run. Up to three reads are allowed, since the first
  // ones may still find nothing before the loss is noticed.
  int result = kReadNothing;
  for (int attempt = 0; attempt < 3 && result == kReadNothing; ++attempt) result = link.ReadAvailable(buffer, 4096);
  EXPECT_EQ(result, kReadFailed);
  EXPECT_EQ(link.status(), static_cast<FT_STATUS>(FT_IO_ERROR));
}

// The limit of 100 caps the buffer and not the reply: the loop reads until 100 bytes are there,
// and one byte more would fail the comparison.
TEST_F(FtdiCommTest, AReplyLargerThanTheRoomLeftIsReadOnlyUpToIt) {
  SimulatorProcess simulator({"--oversized-reply"});
  ASSERT_TRUE(simulator.ready());
  FTDIComm link(dll_);
  ASSERT_EQ(link.SelectController(transfer::kControllerDeviceId), LinkSelection::Opened);
  ASSERT_EQ(link.WriteText(transfer::BuildRequest("TYP", 'R')), 0);
  std::string buffer;
  for (int attempt = 0; attempt < 10 && buffer.size() < 100; ++attempt) link.ReadAvailable(buffer, 100);
  EXPECT_EQ(buffer.size(), 100u);
}

}  // namespace
}  // namespace quillet
