// The bold fault marker as the main window receives it: a bus_peer owns the
// main window's class and prints every message it gets.
#include "editor/shell/desktop/bus_bold_fault_marker.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <memory>

#include "editor/editing/bold_fault_notice.h"
#include "editor/geometry/bold/bold_maker_generator.h"
#include "editor/model/mdl_lines.h"
#include "peer_process.h"

namespace quillet {
namespace {

using platform::desktop::bus_test::PeerProcess;

// What the peer prints when its handler ran with these arguments.
QString EchoLine(std::uint64_t dwData, const QByteArray& payload) {
  const QByteArray digest = QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex();
  return QStringLiteral("copydata %1 %2 %3").arg(dwData).arg(payload.size()).arg(QString::fromLatin1(digest));
}

ModelSettings TestSettings() {
  ModelSettings settings;
  settings.machine.models.push_back({u"KX-615", 1, 110000, 55000, 180});
  settings.machine.SelectModel(u"KX-615");
  return settings;
}

ParamBold ThreeLines() {
  ParamBold bold;
  bold.setState(1);
  bold.lineCount = 3;
  bold.interval = 200;
  return bold;
}

// The bold generator with the editor's notice over the bus marker, and a
// message box that runs `whileShown` while it is open.
class BusMarkerTest : public ::testing::Test {
 protected:
  void SetUp() override { settings.boldGenerator = std::make_shared<BoldMakerGenerator>(&notice_); }

  // A line with a zero-length segment at (-1234, 5678), made bold.
  ModelResult RebuildFaultyLine() {
    MdlLines line(&settings);
    line.setStroke({{-5000, 5678, 0}, {-1234, 5678, 0}, {-1234, 5678, 0}, {-1234, 9000, 0}});
    return line.setBoldParam(ThreeLines());
  }

  std::vector<std::u16string> shown;
  std::function<void()> whileShown;

 private:
  BusBoldFaultMarker marker_;
  BoldFaultNotice notice_{[this](std::u16string_view text, MessageKind kind) {
                            shown.emplace_back(text);
                            if (whileShown) whileShown();
                            return ClosedResult(kind);
                          },
                          &marker_};

 protected:
  // Declared last: its generator reports to the notice above.
  ModelSettings settings = TestSettings();
};

TEST_F(BusMarkerTest, FaultShowsTheMarkerDuringItsMessageAndHidesItAfter) {
  PeerProcess window(
      {"--window", QString::fromUtf16(kMainWindowClass.data(), kMainWindowClass.size()), "--result", "0"});
  ASSERT_EQ(window.NextLine(), "registered");
  ASSERT_TRUE(window.WaitUntilReady());
  QString receivedBeforeTheMessageClosed;
  whileShown = [&] { receivedBeforeTheMessageClosed = window.NextLine(); };

  EXPECT_EQ(RebuildFaultyLine(), ModelResult::BoldFailed);

  // x = -1234, y = 5678, tag 0 as little-endian int32.
  const QByteArray position("\x2e\xfb\xff\xff\x2e\x16\x00\x00\x00\x00\x00\x00", 12);
  EXPECT_EQ(receivedBeforeTheMessageClosed, EchoLine(11, position));
  EXPECT_EQ(window.NextLine(), EchoLine(12, QByteArray(12, '\0')));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], u"Cannot make bold line because some line length is 0.");
}

TEST_F(BusMarkerTest, FaultWithoutPositionSendsNoMarker) {
  PeerProcess window(
      {"--window", QString::fromUtf16(kMainWindowClass.data(), kMainWindowClass.size()), "--result", "0"});
  ASSERT_EQ(window.NextLine(), "registered");
  ASSERT_TRUE(window.WaitUntilReady());
  MdlLines line(&settings);
  line.setStroke({{0, 999900, 0}, {10000, 999900, 0}});  // its copies leave the editing area

  EXPECT_EQ(line.setBoldParam(ThreeLines()), ModelResult::BoldFailed);

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], u"The Object(s) is out of area.");
  EXPECT_EQ(window.NextLine(500), QString());
}

TEST_F(BusMarkerTest, WithoutTheMainWindowTheMessageIsStillShown) {
  EXPECT_EQ(RebuildFaultyLine(), ModelResult::BoldFailed);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], u"Cannot make bold line because some line length is 0.");
}

}  // namespace
}  // namespace quillet
