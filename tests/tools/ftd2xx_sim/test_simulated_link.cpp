// The simulator library against the controller simulator, both as the
// editor meets them: a separate process, the library loaded by path.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "editor/transfer/protocol/base64.h"
#include "editor/transfer/protocol/controller_link.h"
#include "editor/transfer/protocol/directory_listing.h"
#include "editor/transfer/protocol/reply_fields.h"
#include "editor/transfer/protocol/request_data.h"
#include "tests/tools/ftd2xx_sim/simulated_link.h"

namespace marksuite::testing {
namespace {

namespace tp = quillet::transfer;

// The create call builds the library's list and gives its length, and the second call copies that
// list out, so the order matters. With no devices the second call is skipped and the result is
// empty. Both calls must report FT_OK even then.
std::vector<FT_DEVICE_LIST_INFO_NODE> DeviceList(D2xx& d2xx) {
  DWORD count = 0;
  EXPECT_EQ(d2xx.CreateDeviceInfoList(&count), FT_OK);
  std::vector<FT_DEVICE_LIST_INFO_NODE> nodes(count);
  if (count == 0) return nodes;
  EXPECT_EQ(d2xx.GetDeviceInfoList(nodes.data(), &count), FT_OK);
  EXPECT_EQ(count, nodes.size());
  return nodes;
}

// Picks the controllers out of a device list by their device ID and keeps the order of the list,
// which the tests compare against.
std::vector<std::string> ControllerSerials(const std::vector<FT_DEVICE_LIST_INFO_NODE>& nodes) {
  std::vector<std::string> serials;
  for (const FT_DEVICE_LIST_INFO_NODE& node : nodes)
    if (node.ID == tp::kControllerDeviceId) serials.push_back(node.SerialNumber);
  return serials;
}

// Each test gets its own library binding and, if it asks for them, a simulator process and an open
// client. Members are destroyed in reverse order: client_ goes first and closes its handle through
// d2xx_, to which it holds a reference, while the simulator still runs. Keep client_ below the
// other two.
class SimulatedLinkTest : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test calls a function pointer
  // that was not bound.
  void SetUp() override { ASSERT_TRUE(d2xx_.Bound()) << d2xx_.library.Error(); }

  // Starts the simulator and opens its one controller.
  void Start(const std::vector<std::string>& options) {
    // The simulator has to come first: its constructor sets the socket variable for the library
    // and returns once the socket accepts connections or the attempts run out. Listing the devices
    // before that would not find the controller.
    simulator_ = std::make_unique<SimulatorProcess>(options);
    ASSERT_TRUE(simulator_->ready());
    const std::vector<std::string> serials = ControllerSerials(DeviceList(d2xx_));
    ASSERT_EQ(serials.size(), 1u);
    client_ = std::make_unique<LinkClient>(d2xx_);
    ASSERT_EQ(client_->Open(serials[0]), FT_OK);
  }

  D2xx d2xx_;
  std::unique_ptr<SimulatorProcess> simulator_;
  std::unique_ptr<LinkClient> client_;
};

TEST_F(SimulatedLinkTest, ControllerIsFoundAmongOtherDevicesAndAnswers) {
  // One controller and two other devices make the three nodes expected below, of which the ID
  // filter keeps one.
  simulator_ = std::make_unique<SimulatorProcess>(std::vector<std::string>{"--other-devices", "2"});
  ASSERT_TRUE(simulator_->ready());
  const std::vector<FT_DEVICE_LIST_INFO_NODE> nodes = DeviceList(d2xx_);
  ASSERT_EQ(nodes.size(), 3u);
  const std::vector<std::string> serials = ControllerSerials(nodes);
  ASSERT_EQ(serials, std::vector<std::string>{"QXR7SIM1"});
  LinkClient client(d2xx_);
  ASSERT_EQ(client.Open(serials[0]), FT_OK);
  // The open device shows as open, with its handle, in a new list.
  const auto opened = DeviceList(d2xx_);
  // Index 0 is the controller, so this also relies on the controller being listed ahead of the
  // other devices.
  EXPECT_EQ(opened[0].Flags & FT_FLAGS_OPENED, FT_FLAGS_OPENED);
  EXPECT_EQ(opened[0].ftHandle, client.handle());
  EXPECT_EQ(opened[1].ftHandle, nullptr);

  const Exchange exchange = client.Transact(tp::BuildRequest("TYP", 'R'));
  ASSERT_EQ(exchange.outcome, Exchange::Outcome::Reply);
  const tp::Reply reply = tp::ParseReply(exchange.bytes);
  // The reply carries tab-separated fields, QX-R7, SIM and SIMULATOR. The expected value names the
  // first and the third.
  EXPECT_EQ(tp::ParseTypeInfo(reply.data), (tp::TypeInfo{.model = "QX-R7", .secondName = "SIMULATOR"}));
}

TEST_F(SimulatedLinkTest, ReceiveEventIsSignalledWhenBytesArrive) {
  Start({});
  ReceiveEvent event;
  // The test registers an event of its own and writes through d2xx_ directly. A Transact call
  // would register the client's private event instead, and this one would no longer be the one
  // signalled.
  ASSERT_EQ(d2xx_.SetEventNotification(client_->handle(), FT_EVENT_RXCHAR, event.handle()), FT_OK);
  EXPECT_FALSE(event.Wait(50));  // nothing sent, nothing arrives
  std::string request = tp::BuildRequest("SNS", 'R');
  DWORD written = 0, queued = 0, transmit = 0, events = 0;
  ASSERT_EQ(d2xx_.Write(client_->handle(), request.data(), DWORD(request.size()), &written), FT_OK);
  // A signal that came before the wait is kept by the flag, so this holds
  // however fast the reply is.
  ASSERT_TRUE(event.Wait(5000));
  ASSERT_EQ(d2xx_.GetStatus(client_->handle(), &queued, &transmit, &events), FT_OK);
  EXPECT_GT(queued, 0u);
  // Once notification is switched off, arrivals no longer signal.
  ASSERT_EQ(d2xx_.SetEventNotification(client_->handle(), 0, nullptr), FT_OK);
  ASSERT_EQ(d2xx_.Write(client_->handle(), request.data(), DWORD(request.size()), &written), FT_OK);
  // The first reply was never read, so the queue grows from 7 bytes to 14 when the second arrives.
  // The loop gives up after 500 rounds of 5 ms, about 2.5 seconds.
  for (int i = 0; i < 500 && queued < 14; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(d2xx_.GetQueueStatus(client_->handle(), &queued), FT_OK);
  }
  EXPECT_EQ(queued, 14u);  // both replies queued
  // The earlier wait cleared the flag, so a set flag could only come from a later arrival. No
  // waiting time is needed because both replies are already in the queue.
  EXPECT_FALSE(event.Wait(0));
}

TEST_F(SimulatedLinkTest, SeveralControllersAreAllListed) {
  // Two controllers and one other device: the ID filter returns two serials, while the plain
  // device count further down is three.
  simulator_ = std::make_unique<SimulatorProcess>(
      std::vector<std::string>{"--controllers", "2", "--other-devices", "1"});
  ASSERT_TRUE(simulator_->ready());
  EXPECT_EQ(ControllerSerials(DeviceList(d2xx_)), (std::vector<std::string>{"QXR7SIM1", "QXR7SIM2"}));
  DWORD count = 0;
  EXPECT_EQ(d2xx_.ListDevices(&count, nullptr, FT_LIST_NUMBER_ONLY), FT_OK);
  EXPECT_EQ(count, 3u);
  char serial[16] = {};
  // With FT_LIST_BY_INDEX the first argument is the index itself, passed as a pointer value and
  // not as an address. Indexes start at 0, so 1 names the second device.
  EXPECT_EQ(d2xx_.ListDevices(reinterpret_cast<PVOID>(uintptr_t(1)), serial,
                              FT_LIST_BY_INDEX | FT_OPEN_BY_SERIAL_NUMBER),
            FT_OK);
  EXPECT_STREQ(serial, "QXR7SIM2");
}

TEST_F(SimulatedLinkTest, WithoutSimulatorThereAreNoDevices) {
  TempFolder nowhere;
  ::setenv("MARKSUITE_CONTROLLER_SOCKET", (nowhere.path() / "none.sock").c_str(), 1);
  // A socket path on which nobody listens counts as having no devices, not as a failure, since
  // DeviceList also expects FT_OK. The same must hold below with the variable unset.
  EXPECT_TRUE(DeviceList(d2xx_).empty());
  FT_HANDLE handle = nullptr;
  char serial[] = "QXR7SIM1";
  EXPECT_EQ(d2xx_.OpenEx(serial, FT_OPEN_BY_SERIAL_NUMBER, &handle), FT_DEVICE_NOT_FOUND);
  EXPECT_EQ(handle, nullptr);
  ::unsetenv("MARKSUITE_CONTROLLER_SOCKET");
  EXPECT_TRUE(DeviceList(d2xx_).empty());
}

TEST_F(SimulatedLinkTest, UnknownAndClosedHandlesAreRefused) {
  Start({});
  // Its address is a non-null pointer that the library never gave out as a handle.
  int notAHandle = 0;
  DWORD count = 0, other = 0, events = 0;
  EXPECT_EQ(d2xx_.GetStatus(&notAHandle, &count, &other, &events), FT_INVALID_HANDLE);
  FT_HANDLE second = nullptr;
  char serial[] = "QXR7SIM1";
  EXPECT_EQ(d2xx_.OpenEx(serial, FT_OPEN_BY_SERIAL_NUMBER, &second), FT_DEVICE_NOT_OPENED);  // already open
  // Copied before the reset, which destroys the client holding it. The client's destructor closes
  // the handle, so the explicit Close below is a second one and must be refused.
  const FT_HANDLE handle = client_->handle();
  client_.reset();  // closes
  EXPECT_EQ(d2xx_.GetStatus(handle, &count, &other, &events), FT_INVALID_HANDLE);
  EXPECT_EQ(d2xx_.Close(handle), FT_INVALID_HANDLE);
}

// What has arrived is counted and read without any wait on the event.
TEST_F(SimulatedLinkTest, ReplyQueuedBeforeTheReadIsCountedAndRead) {
  Start({});
  std::string request = tp::BuildRequest("SNS", 'R');
  DWORD written = 0, queued = 0;
  ASSERT_EQ(d2xx_.Write(client_->handle(), request.data(), DWORD(request.size()), &written), FT_OK);
  EXPECT_EQ(written, request.size());
  // The whole reply is in the queue before anyone reads.
  for (int i = 0; i < 500 && queued < 7; ++i) {
    ASSERT_EQ(d2xx_.GetQueueStatus(client_->handle(), &queued), FT_OK);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Seven bytes: the lead byte, the four characters SNSR, the flag and the closing CR.
  ASSERT_EQ(queued, 7u);
  char reply[16] = {};
  DWORD received = 0;
  ASSERT_EQ(d2xx_.Read(client_->handle(), reply, queued, &received), FT_OK);
  // The hex escape ends at the S, which is not a hex digit, so the literal starts with the single
  // byte 6.
  EXPECT_EQ(std::string(reply, received), "\x06SNSR0\r");
  ASSERT_EQ(d2xx_.GetQueueStatus(client_->handle(), &queued), FT_OK);
  EXPECT_EQ(queued, 0u);
}

TEST_F(SimulatedLinkTest, UploadThenDownloadByTheProtocol) {
  Start({});
  std::string file;
  // 6000 bytes make 2000 groups of three, each encoded as four characters. As 31 is odd, the
  // values run through all 256 bytes before they repeat, so zero bytes and control characters are
  // covered too.
  for (int i = 0; i < 6000; ++i) file += char(i * 31 + 7);  // 8000 characters: three blocks
  const tp::Timestamp stamp{.year = 2025, .month = 6, .day = 30, .hour = 17, .minute = 45, .second = 12};

  // The upload's sequence: status, log-in, sense, does the file exist, start,
  // blocks with a sense after each, end marker, log-out.
  EXPECT_EQ(tp::ReplyFlag(client_->Send("STS", 'R').data), '0');
  // The flag is 1 when the controller is free and 0 when it is busy.
  EXPECT_EQ(tp::ReplyFlag(client_->Send("MMS", 'R').data), '1');
  // The simulator refuses every DIR and CPY request until this log-in.
  EXPECT_EQ(client_->Send("LOG", 'S', "1").status, tp::ReplyStatus::Positive);
  EXPECT_EQ(tp::ReplyFlag(client_->Send("SNS", 'R').data), '0');
  EXPECT_EQ(tp::ParseFileCount(
                client_->Send("DIR", 'R', tp::DirectoryQueryData(tp::RemotePath("LOGO.VEC"))).data, 10),
            0u);
  ASSERT_EQ(client_->Send("CPY", 'S', *tp::CopyStartData({.size = 6000, .stamp = stamp, .name = "LOGO.VEC"}))
                .status,
            tp::ReplyStatus::Positive);
  const std::string text = tp::EncodeBase64(file);
  for (std::size_t at = 0; at < text.size(); at += tp::kBlockCharacters) {
    const std::string block = text.substr(at, tp::kBlockCharacters);
    ASSERT_EQ(client_->Send("CPY", 'D', tp::BlockData(block)).status, tp::ReplyStatus::Positive);
    EXPECT_EQ(tp::ReplyFlag(client_->Send("SNS", 'R').data), '0');
  }
  // The simulator decodes the collected text only at the end marker. A positive reply therefore
  // means that the blocks gave exactly 6000 bytes and that the file was written.
  ASSERT_EQ(client_->Send("CPY", 'D', tp::EndOfFileData()).status, tp::ReplyStatus::Positive);
  EXPECT_EQ(client_->Send("LOG", 'S', "0").status, tp::ReplyStatus::Positive);
  // Reads the file from the simulator's folder, not over the link, so an error that upload and
  // download share cannot hide.
  std::ifstream stored(simulator_->folder() / "LOGO.VEC", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stored), {}), file);

  // The download's: log-in, listing, header, blocks until the end marker.
  EXPECT_EQ(client_->Send("LOG", 'S', "1").status, tp::ReplyStatus::Positive);
  // The count of a full listing is hexadecimal, while the query for a single file above is
  // answered in decimal, hence 16 here and 10 there.
  const std::optional<uint32_t> count =
      tp::ParseFileCount(client_->Send("DIR", 'R', tp::ListingQueryData()).data, 16);
  ASSERT_EQ(count, 1u);
  tp::DirectoryListing listing(*count);
  while (!listing.Complete()) ASSERT_EQ(listing.AddPart(client_->Send("DIR", 'C', "0").data), "");
  // Data 2 ends the listing, and the simulator drops it. Data 0 in the loop above asks for the
  // next part.
  EXPECT_EQ(client_->Send("DIR", 'C', "2").status, tp::ReplyStatus::Positive);
  ASSERT_EQ(listing.entries().size(), 1u);
  EXPECT_EQ(listing.entries()[0].name, "LOGO.VEC");
  EXPECT_EQ(listing.entries()[0].size, 6000u);
  EXPECT_EQ(listing.entries()[0].stamp, stamp);
  EXPECT_EQ(tp::ParseFileHeader(client_->Send("CPY", 'R', tp::CopyReadData("LOGO.VEC")).data),
            (tp::FileHeader{.size = 6000, .stamp = stamp}));
  std::string downloaded;
  int blocks = 0;
  // The end marker breaks out before the increment, so three data blocks leave the counter at 3
  // although four requests were sent. The bound of 10 stops the loop if the marker never comes.
  for (; blocks < 10; ++blocks) {
    const tp::ParsedBlock block = tp::ParseBlockData(client_->Send("CPY", 'C', "0").data);
    ASSERT_EQ(block.error, "");
    if (block.end) break;
    // Each block is decoded by itself, so the text has to be cut at multiples of four characters.
    // A block that fails to decode adds nothing, and the comparison with the file then fails.
    downloaded += tp::DecodeBase64(block.base64).value_or("");
  }
  EXPECT_EQ(blocks, 3);
  EXPECT_EQ(downloaded, file);
  EXPECT_EQ(client_->Send("LOG", 'S', "0").status, tp::ReplyStatus::Positive);
}

TEST_F(SimulatedLinkTest, BusyControllerSaysSoInItsModeReply) {
  Start({"--busy"});
  EXPECT_EQ(tp::ReplyFlag(client_->Send("MMS", 'R').data), '0');
}

// Adds the error code as a test parameter to the fixture, so SetUp and Start work as in the other
// tests.
class ErrorReplies : public SimulatedLinkTest, public ::testing::WithParamInterface<int> {};

TEST_P(ErrorReplies, CarryTheirCode) {
  // The fault is tied to STS, which lets the MMS request at the end show that the link still works
  // after an error reply.
  Start({"--error-reply", std::to_string(GetParam()), "--fault-on", "STS"});
  const tp::Reply reply = client_->Send("STS", 'R');
  EXPECT_EQ(reply.status, tp::ReplyStatus::DeviceError);
  EXPECT_EQ(reply.deviceError, GetParam());
  EXPECT_EQ(client_->Send("MMS", 'R').status, tp::ReplyStatus::Positive);  // other requests are not faulted
}

INSTANTIATE_TEST_SUITE_P(Codes, ErrorReplies, ::testing::Values(3, 10, 12, 42, 55));

TEST_F(SimulatedLinkTest, SplitReplyIsAssembledFromSeveralReads) {
  Start({"--split-reply", "4"});
  const Exchange exchange = client_->Transact(tp::BuildRequest("TYP", 'R'));
  ASSERT_EQ(exchange.outcome, Exchange::Outcome::Reply);
  // Only reads that returned bytes are counted, so more than one proves that the reply came in
  // pieces and was joined.
  EXPECT_GT(exchange.readsWithBytes, 1);
  EXPECT_EQ(exchange.bytes, "\x06TYPRQX-R7\tSIM\tSIMULATOR\t\r");
}

TEST_F(SimulatedLinkTest, LateReplyPastTheOneSecondWaitStillArrives) {
  // The delay of 1300 ms is longer than one wait of 1000 ms, so the first read comes back empty
  // and a later one gets the reply, well within the ten reads.
  Start({"--late-reply", "1300", "--fault-on", "SNS", "--fault-times", "1"});
  const Exchange exchange = client_->Transact(tp::BuildRequest("SNS", 'R'));
  ASSERT_EQ(exchange.outcome, Exchange::Outcome::Reply);
  EXPECT_GE(exchange.reads, 2);  // the first read saw nothing within its second
  EXPECT_EQ(exchange.bytes, "\x06SNSR0\r");
}

TEST_F(SimulatedLinkTest, ReplyWithoutCrEndsInATimeOutAfterTenReads) {
  Start({"--no-cr", "--fault-on", "SNS"});
  const Exchange exchange = client_->Transact(tp::BuildRequest("SNS", 'R'));
  EXPECT_EQ(exchange.outcome, Exchange::Outcome::Timeout);
  // Without the CR the assembler stays incomplete and only the read limit ends the exchange. If
  // the bytes come in one read, the other nine each wait a full second, so this test takes about
  // nine seconds.
  EXPECT_EQ(exchange.reads, 10);
  EXPECT_EQ(exchange.bytes, "\x06SNSR0");
}

TEST_F(SimulatedLinkTest, OversizedReplyOverflowsTheReplyBuffer) {
  Start({"--oversized-reply", "--fault-on", "TYP"});
  // An overflow ends the read loop at once, as the assembler is then no longer incomplete, and is
  // reported apart from a time-out.
  EXPECT_EQ(client_->Transact(tp::BuildRequest("TYP", 'R')).outcome, Exchange::Outcome::Overflow);
}

TEST_F(SimulatedLinkTest, BadBase64BlockDecodesToNothing) {
  Start({"--bad-base64"});
  // Put straight into the simulator's folder, so the download needs no upload before it.
  std::ofstream(simulator_->folder() / "B.VEC", std::ios::binary) << "payload";
  EXPECT_EQ(client_->Send("LOG", 'S', "1").status, tp::ReplyStatus::Positive);
  ASSERT_EQ(client_->Send("CPY", 'R', tp::CopyReadData("B.VEC")).status, tp::ReplyStatus::Positive);
  const tp::ParsedBlock block = tp::ParseBlockData(client_->Send("CPY", 'C', "0").data);
  // The block itself must parse, so that the failure below comes from its Base64 text alone.
  ASSERT_EQ(block.error, "");
  EXPECT_EQ(tp::DecodeBase64(block.base64), std::nullopt);
}

TEST_F(SimulatedLinkTest, ControllerThatHangsUpMidTransferGivesAnIoError) {
  // The first data block is still answered and the fault strikes at the second. Two blocks of four
  // characters match the announced size of 6 bytes, so the size is no reason for a refusal.
  Start({"--disconnect", "--fault-on", "CPYD", "--fault-after", "1"});
  EXPECT_EQ(client_->Send("LOG", 'S', "1").status, tp::ReplyStatus::Positive);
  ASSERT_EQ(client_->Send("CPY", 'S', *tp::CopyStartData({.size = 6, .stamp = {}, .name = "D.VEC"})).status,
            tp::ReplyStatus::Positive);
  ASSERT_EQ(client_->Send("CPY", 'D', tp::BlockData("Zm9v")).status, tp::ReplyStatus::Positive);
  const Exchange lost = client_->Transact(tp::BuildRequest("CPY", 'D', tp::BlockData("YmFy")));
  EXPECT_EQ(lost.outcome, Exchange::Outcome::LinkError);
  EXPECT_EQ(lost.status, FT_IO_ERROR);
  // A count of 1 also shows that the write went through, since a failed write returns before any
  // read.
  EXPECT_EQ(lost.reads, 1);  // found out at the first read, not after ten
  std::string request = tp::BuildRequest("SNS", 'R');
  DWORD written = 0;
  EXPECT_EQ(d2xx_.Write(client_->handle(), request.data(), DWORD(request.size()), &written), FT_IO_ERROR);
}

TEST_F(SimulatedLinkTest, KilledSimulatorGivesAnIoErrorAndLeavesTheList) {
  Start({});
  EXPECT_EQ(client_->Send("LOG", 'S', "1").status, tp::ReplyStatus::Positive);
  // SIGKILL cannot be handled, so the simulator has no chance to remove its socket file. The
  // device list must come out empty all the same.
  simulator_->Stop(SIGKILL);
  const Exchange lost = client_->Transact(tp::BuildRequest("SNS", 'R'));
  // The number of reads is not checked here, because the loss may show at the write or at the
  // first read.
  EXPECT_EQ(lost.outcome, Exchange::Outcome::LinkError);
  EXPECT_EQ(lost.status, FT_IO_ERROR);
  EXPECT_TRUE(DeviceList(d2xx_).empty());
  // A lost device keeps its handle until it is closed, so this Close succeeds, unlike one on a
  // handle already closed.
  EXPECT_EQ(d2xx_.Close(client_->handle()), FT_OK);
}

TEST_F(SimulatedLinkTest, StoppedSimulatorRemovesItsSocket) {
  simulator_ = std::make_unique<SimulatorProcess>(std::vector<std::string>{});
  ASSERT_TRUE(simulator_->ready());
  ASSERT_TRUE(std::filesystem::exists(simulator_->socket()));
  // Stop waits for the process to end, so the check that follows cannot run before the simulator
  // has cleaned up.
  simulator_->Stop(SIGTERM);
  EXPECT_FALSE(std::filesystem::exists(simulator_->socket()));
}

}  // namespace
}  // namespace marksuite::testing
