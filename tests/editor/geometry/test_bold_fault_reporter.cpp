// What the user sees of a bold fault: the marker at the fault, the message,
// and the marker gone once the message box has closed.
#include "editor/geometry/bold_fault_reporter.h"

#include <gtest/gtest.h>

#include "tests/editor/geometry/bold_fixture.h"
#include "tests/support/scoped_display_language.h"

namespace quillet {
namespace {

using testing::MessageBoxRecorder;
using testing::RecordingFaultReporter;
using testing::ScopedDisplayLanguage;
using Code = BoldMaker::TErrCode;
using Position = BoldMaker::FaultPosition;

// The order of marker and message is read from messagesBefore. 0 at the show event and 1 at the
// hide event mean that the sequence was show, message, hide.
TEST(BoldFaultReport, MarkerShowsDuringTheMessageOnly) {
  MessageBoxRecorder messages;
  RecordingFaultReporter reporter(messages);
  ReportBoldFault(&reporter, {Code::ZeroLength, Position{-1234, 5678}});

  ASSERT_EQ(messages.shown().size(), 1u);
  // No display language is chosen here, so the English wording relies on English being the one in
  // force.
  EXPECT_EQ(messages.shown()[0].text, u"Cannot make bold line because some line length is 0.");
  EXPECT_EQ(messages.shown()[0].kind, MessageKind::Error);
  ASSERT_EQ(reporter.events.size(), 2u);
  EXPECT_TRUE(reporter.events[0].show);
  EXPECT_EQ(reporter.events[0].x, -1234);
  EXPECT_EQ(reporter.events[0].y, 5678);
  EXPECT_EQ(reporter.events[0].tag, 0);
  EXPECT_EQ(reporter.events[0].messagesBefore, 0u);
  EXPECT_FALSE(reporter.events[1].show);
  EXPECT_EQ(reporter.events[1].messagesBefore, 1u);
}

struct MessageCase {
  Code code;
  const char16_t* english;
  // Whether the fault carries a position. It decides both the fault that is built and the number
  // of marker events expected.
  bool marked;
};

class BoldFaultMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(BoldFaultMessages, EachCodeShowsItsTextAndOnlyPlacedFaultsAMarker) {
  const MessageCase& c = GetParam();
  MessageBoxRecorder messages;
  RecordingFaultReporter reporter(messages);
  // Each fault as the maker produces it: TooManyPoints and OutOfArea
  // without a position.
  const BoldMaker::Fault fault{c.code, c.marked ? std::optional<Position>(Position{1, 2}) : std::nullopt};
  ReportBoldFault(&reporter, fault);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, c.english);
  // Two events are the show and the hide of one marker. Zero events mean that a fault without a
  // position does not even send a hide.
  EXPECT_EQ(reporter.events.size(), c.marked ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, BoldFaultMessages,
    ::testing::Values(MessageCase{Code::DuplicateLine, u"Cannot make bold line because of duplicate line.", true},
                      MessageCase{Code::TooManyPoints, u"Too many points to make bold font.", false},
                      MessageCase{Code::ZeroLength, u"Cannot make bold line because some line length is 0.", true},
                      MessageCase{Code::OutOfArea, u"The Object(s) is out of area.", false},
                      MessageCase{Code::AcuteAngle, u"Cannot make bold line because of acute angle.", true}));

TEST(BoldFaultReport, MessageFollowsTheDisplayLanguage) {
  MessageBoxRecorder messages;
  {
    ScopedDisplayLanguage japanese(DisplayLanguage::Japanese);
    // A null reporter is accepted: the message still appears, only without a marker.
    ReportBoldFault(nullptr, {Code::AcuteAngle, Position{0, 0}});
  }
  {
    ScopedDisplayLanguage german(DisplayLanguage::German);
    ReportBoldFault(nullptr, {Code::AcuteAngle, Position{0, 0}});
  }
  // The recorder was made outside both language scopes, so it holds the Japanese text first and
  // the German one second. The text has to be picked during the report, while the scoped language
  // is in force.
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[0].text, u"鋭角があります。太線化できません。");
  EXPECT_EQ(messages.shown()[1].text, u"Fettlinie nicht möglich: Der Winkel ist zu spitz.");
}

TEST(BoldFaultReport, SuccessShowsNothing) {
  MessageBoxRecorder messages;
  RecordingFaultReporter reporter(messages);
  // The default fault has to count as success, so neither a message box nor a marker event
  // follows.
  ReportBoldFault(&reporter, {});
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_TRUE(reporter.events.empty());
}

}  // namespace
}  // namespace quillet
