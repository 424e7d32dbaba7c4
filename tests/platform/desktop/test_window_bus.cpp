// Window messages between this test and a bus_peer process, on the private
// session bus that dbus-run-session starts for the test.
#include "platform/desktop/window_bus.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <thread>

#include "peer_process.h"
#include "platform/desktop/bus_names.h"
#include "status_names.h"

namespace platform::desktop {
namespace {

using bus_test::PeerProcess;

constexpr char16_t kEditorClass[] = u"TLogoForm.UnicodeClass";
constexpr char16_t kSetupClass[] = u"ORVA_Kelvane";
constexpr char16_t kConverterClass[] = u"ORVA_TressaMain";

// A command line as the editor hands it over: UTF-16 with its terminator.
QByteArray CommandLinePayload(const std::u16string& commandLine) {
  // The terminator is counted by the + 1, and sizes are in bytes: the 17 code units of the command
  // line in the round-trip cases become (17 + 1) * 2 = 36 bytes.
  return QByteArray(reinterpret_cast<const char*>(commandLine.c_str()),
                    static_cast<qsizetype>((commandLine.size() + 1) * sizeof(char16_t)));
}

// The first byte is zero, so any step that treated the payload as a C string would deliver it
// empty.
QByteArray AllByteValues() {
  QByteArray bytes;
  for (int value = 0; value < 256; ++value) bytes.append(static_cast<char>(value));
  return bytes;
}

// What the peer prints when its handler ran with these arguments.
QString EchoLine(std::uint64_t dwData, const QByteArray& payload) {
  // The digest keeps the line short and printable for any payload, even the largest or one with
  // zero bytes and line breaks. Size and digest together still expose a truncated or altered
  // payload.
  const QByteArray digest = QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex();
  return QStringLiteral("copydata %1 %2 %3").arg(dwData).arg(payload.size()).arg(QString::fromLatin1(digest));
}

// The peer serving a window class, already registered when constructed.
class WindowPeer {
 public:
  // The constructor consumes the "registered" line, so the next NextLine call yields the first
  // message the handler saw. It uses EXPECT because the ASSERT macros return from the function,
  // which a constructor does not allow.
  explicit WindowPeer(const QString& className, QStringList extra = {})
      : process_(QStringList{"--window", className} + extra) {
    EXPECT_EQ(process_.NextLine(), "registered");
    EXPECT_TRUE(process_.WaitUntilReady());
  }
  PeerProcess& process() { return process_; }

 private:
  PeerProcess process_;
};

struct RoundTripCase {
  const char* label;
  std::uint64_t dwData;
  QByteArray payload;
  qint64 result;
};

// gtest finds this overload through the namespace of the parameter type and prints the label in
// its messages. Without it, the struct would be dumped as raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.label; }

class WindowRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// The peer is told which result to return, so both directions are checked: the result in the
// sender's reply, and the arguments in the line the peer prints.
TEST_P(WindowRoundTrip, PayloadAndDwDataArriveAndTheResultComesBack) {
  const RoundTripCase& c = GetParam();
  WindowPeer peer(QString::fromUtf16(kEditorClass), {"--result", QString::number(c.result)});

  const CopyDataResult sent = SendCopyData(kEditorClass, c.dwData, c.payload);

  EXPECT_EQ(sent.status, CopyDataStatus::Delivered);
  EXPECT_EQ(sent.result, c.result);
  EXPECT_EQ(peer.process().NextLine(), EchoLine(c.dwData, c.payload));
}

// The cases sit at the edges. "Empty" returns 0, which only the status tells from a failure.
// "LargestPayload" is exactly at the limit and must still pass. "WideValues" needs all 64 bits
// both ways: cut to 32 bits, its result would come back as 1. The labels become part of the test
// names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    WindowBus, WindowRoundTrip,
    ::testing::Values(RoundTripCase{"CommandLine", 10, CommandLinePayload(u"quillet -f \u30ed\u30b4.VEC"), 1},
                      RoundTripCase{"EveryByteValue", 2, AllByteValues(), 7},
                      RoundTripCase{"Empty", 12, QByteArray(), 0},
                      RoundTripCase{"LargestPayload", 1, QByteArray(kMaxCopyDataBytes, 'x'), -5},
                      RoundTripCase{"WideValues", 0xFFFFFFFFFFFFFFFFull, QByteArray("\x01\x02", 2),
                                    -0x7FFFFFFFFFFFFFFFll}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(WindowBus, FindWindowFollowsTheOwnerOfTheClass) {
  EXPECT_EQ(FindWindow(kSetupClass), NameLookup::NotOwned);
  {
    WindowPeer peer(QString::fromUtf16(kSetupClass));
    EXPECT_EQ(FindWindow(kSetupClass), NameLookup::Owned);
    EXPECT_EQ(FindWindow(kEditorClass), NameLookup::NotOwned);
    peer.process().KillHard();
  }
  // The killed peer could not unregister, so the class becomes free only after the bus has noticed
  // the lost connection. Hence the polling.
  EXPECT_TRUE(bus_test::Eventually([] { return FindWindow(kSetupClass) == NameLookup::NotOwned; }));
}

TEST(WindowBus, NothingReachesAClassNobodyOwns) {
  EXPECT_EQ(SendCopyData(kSetupClass, 1, "x").status, CopyDataStatus::NoWindow);
  // A post waits for no result from a handler, yet it must still report that nobody owns the
  // class.
  EXPECT_EQ(PostCopyData(kSetupClass, 1, "x"), CopyDataStatus::NoWindow);
}

TEST(WindowBus, SendingToAHungWindowTimesOut) {
  WindowPeer peer(QString::fromUtf16(kSetupClass), {"--hang-ms", "20000"});
  QElapsedTimer clock;
  clock.start();

  // The limit of 300 ms is far below the peer's 20000 ms hang. The 5000 ms bound below lies
  // between the two, so it leaves room for a slow machine but fails if the call waits for the
  // handler.
  const CopyDataResult sent = SendCopyData(kSetupClass, 1, "path", std::chrono::milliseconds(300));

  EXPECT_EQ(sent.status, CopyDataStatus::TimedOut);
  // The result is 0 on a timeout, which a handler may also return, so callers have to look at the
  // status first.
  EXPECT_EQ(sent.result, 0);
  EXPECT_LT(clock.elapsed(), 5000);
}

TEST(WindowBus, SenderRefusesAnOversizedPayloadWithoutSending) {
  WindowPeer peer(QString::fromUtf16(kEditorClass));
  // One byte over the limit; the "LargestPayload" case shows that the limit itself is accepted.
  const QByteArray oversized(kMaxCopyDataBytes + 1, 'x');

  EXPECT_EQ(SendCopyData(kEditorClass, 10, oversized).status, CopyDataStatus::Refused);
  EXPECT_EQ(PostCopyData(kEditorClass, 10, oversized), CopyDataStatus::Refused);

  // Messages arrive in order, so the first one the handler saw is this one.
  ASSERT_EQ(SendCopyData(kEditorClass, 2, "after").status, CopyDataStatus::Delivered);
  EXPECT_EQ(peer.process().NextLine(), EchoLine(2, "after"));
}

// The size limit must hold at the receiver as well, because other programs on the bus need not use
// SendCopyData and its check.
TEST(WindowBus, ReceiverRefusesAnOversizedPayloadFromAnotherSender) {
  WindowPeer peer(QString::fromUtf16(kEditorClass), {"--result", "1"});
  const auto address = WindowAddressOf(kEditorClass);
  // A sender that ignores the limit, talking to the object directly.
  QDBusMessage call = QDBusMessage::createMethodCall(QString::fromStdString(address->busName),
                                                     QString::fromStdString(address->objectPath),
                                                     "org.marksuite.Window", "CopyData");
  // QtDBus derives the D-Bus signature from the C++ types: qulonglong goes out as an unsigned
  // 64-bit integer and QByteArray as a byte array. A plain 10 would be sent as a 32-bit integer
  // and change the signature of the call.
  call << QVariant::fromValue(qulonglong{10}) << QVariant(QByteArray(kMaxCopyDataBytes + 1, 'x'));

  const QDBusMessage reply = QDBusConnection::sessionBus().call(call);

  ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
  // The refusal is an ordinary reply carrying 0, not a D-Bus error. The peer was started with
  // result 1, so a 0 cannot be the handler's answer.
  EXPECT_EQ(reply.arguments().value(0).toLongLong(), 0);
  ASSERT_EQ(SendCopyData(kEditorClass, 2, "after").status, CopyDataStatus::Delivered);
  EXPECT_EQ(peer.process().NextLine(), EchoLine(2, "after"));
}

TEST(WindowBus, PostedMessageArrives) {
  WindowPeer peer(QString::fromUtf16(kEditorClass));
  // The explicit length is needed because the data contains zero bytes; without it the array would
  // end after the first two bytes.
  const QByteArray position("\x10\x27\x00\x00\x20\x4e\x00\x00\x00\x00\x00\x00", 12);

  EXPECT_EQ(PostCopyData(kEditorClass, 11, position), CopyDataStatus::Delivered);

  // The status alone does not show that the handler ran, but the peer's line does.
  EXPECT_EQ(peer.process().NextLine(), EchoLine(11, position));
}

TEST(WindowBus, SecondProgramCannotRegisterAnOwnedClass) {
  WindowPeer first(QString::fromUtf16(kConverterClass), {"--result", "3"});
  // This is a bare PeerProcess because the WindowPeer constructor expects "registered", which this
  // second program must not print.
  PeerProcess second({"--window", QString::fromUtf16(kConverterClass)});

  EXPECT_EQ(second.NextLine(), "already-owned");
  ASSERT_TRUE(second.WaitForExit());
  EXPECT_EQ(second.ExitCode(), 1);
  // The result 3 belongs to the first peer, so the failed registration has not disturbed it.
  EXPECT_EQ(SendCopyData(kConverterClass, 2, "-t A").result, 3);
}

TEST(WindowBus, SecondEndpointInOneProcessIsRefusedAndLeavesTheFirstWorking) {
  // The first handler returns its own call count. A result of 1 therefore proves that this handler
  // answered, not the one returning 99, and that no earlier message had reached it.
  int firstCalls = 0;
  auto first = std::make_unique<WindowEndpoint>(
      kConverterClass, [&](std::uint64_t, const QByteArray&) { return ++firstCalls; });
  ASSERT_EQ(first->Register(), EndpointStatus::Registered);
  {
    // The refused endpoint is destroyed at the end of this block. Its destructor must not release
    // a class it never owned, or the lookup that follows would find no owner.
    WindowEndpoint second(kConverterClass, [](std::uint64_t, const QByteArray&) { return 99; });
    EXPECT_EQ(second.Register(), EndpointStatus::AlreadyOwned);
  }
  EXPECT_EQ(FindWindow(kConverterClass), NameLookup::Owned);
  EXPECT_EQ(SendCopyData(kConverterClass, 2, "x").result, 1);

  // Destroying the owner frees the class at once, with no polling, and a new endpoint can then
  // take it over.
  first.reset();
  EXPECT_EQ(FindWindow(kConverterClass), NameLookup::NotOwned);
  WindowEndpoint third(kConverterClass, [](std::uint64_t, const QByteArray&) { return 5; });
  EXPECT_EQ(third.Register(), EndpointStatus::Registered);
  EXPECT_EQ(SendCopyData(kConverterClass, 2, "x").result, 5);
}

TEST(WindowBus, SendingToOwnClassIsHandledAtOnceOnThisThread) {
  // The converter hands its start-up parameters to itself this way.
  std::thread::id handledOn;
  WindowEndpoint endpoint(kConverterClass, [&](std::uint64_t dwData, const QByteArray& payload) {
    handledOn = std::this_thread::get_id();
    return payload == "-tw" && dwData == 2 ? 1 : 0;
  });
  ASSERT_EQ(endpoint.Register(), EndpointStatus::Registered);

  // No event loop runs in this test, so the handler has to be reached from inside this call.
  const CopyDataResult sent = SendCopyData(kConverterClass, 2, "-tw", std::chrono::milliseconds(300));

  EXPECT_EQ(sent.status, CopyDataStatus::Delivered);
  EXPECT_EQ(sent.result, 1);
  // A default-constructed thread id equals that of no running thread, so this also fails if the
  // handler never ran.
  EXPECT_EQ(handledOn, std::this_thread::get_id());
}

TEST(WindowBus, PostToOwnClassArrivesThroughTheEventLoop) {
  std::uint64_t received = 0;
  WindowEndpoint endpoint(kConverterClass, [&](std::uint64_t dwData, const QByteArray&) {
    received = dwData;
    return 1;
  });
  ASSERT_EQ(endpoint.Register(), EndpointStatus::Registered);

  // The value is 12 and not 0 because 0 in "received" means that nothing has arrived yet.
  ASSERT_EQ(PostCopyData(kConverterClass, 12, QByteArray()), CopyDataStatus::Delivered);
  EXPECT_EQ(received, 0u);  // nothing runs before the event loop does

  // The deadline turns a lost message into a failed expectation instead of an endless loop.
  const QDeadlineTimer deadline(5000);
  while (received == 0 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(received, 12u);
}

TEST(WindowBus, UnusableClassNameIsRefused) {
  // With 300 characters the class name exceeds the 255 bytes D-Bus allows for a name. Sending,
  // posting and registering report Refused, whereas FindWindow can only answer NotOwned. The
  // endpoint can still be constructed; the error appears at Register.
  const std::u16string tooLong(300, u'x');
  EXPECT_EQ(SendCopyData(tooLong, 1, "x").status, CopyDataStatus::Refused);
  EXPECT_EQ(PostCopyData(tooLong, 1, "x"), CopyDataStatus::Refused);
  EXPECT_EQ(FindWindow(tooLong), NameLookup::NotOwned);
  WindowEndpoint endpoint(tooLong, [](std::uint64_t, const QByteArray&) { return 1; });
  EXPECT_EQ(endpoint.Register(), EndpointStatus::Refused);
}

}  // namespace
}  // namespace platform::desktop
