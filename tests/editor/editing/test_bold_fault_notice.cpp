// What the user sees of a bold fault: the marker at the fault, the message,
// and the marker gone once the message box has closed.
#include "editor/editing/bold_fault_notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scoped_display_language.h"

namespace quillet {
namespace {

using testing::ScopedDisplayLanguage;
using Code = BoldFaultCode;

// One message as the notice passed it on. The text is an owned copy, because the recorder receives
// only a view and the tests read it after Report has returned.
struct Shown {
  std::u16string text;
  MessageKind kind;
};

// Records the marker messages with the number of message boxes shown before each.
class RecordingMarker : public BoldFaultMarker {
 public:
  // One call on the marker. A hide has no position, so HideMarker fills x, y and tag with zeros
  // that carry no meaning.
  struct Event {
    bool show;
    int32_t x, y, tag;
    // Size of the message list when the marker was called. 0 at the show and 1 at the hide proves
    // that the message came between the two.
    std::size_t messagesBefore;
  };

  // Keeps a reference and not a copy, so each event reads the list's size as it is at that moment.
  // The vector has to outlive the marker.
  explicit RecordingMarker(const std::vector<Shown>& shown) : shown_(shown) {}
  void ShowMarker(int32_t x, int32_t y, int32_t tag) override {
    events.push_back({true, x, y, tag, shown_.size()});
  }
  void HideMarker() override { events.push_back({false, 0, 0, 0, shown_.size()}); }

  std::vector<Event> events;

 private:
  const std::vector<Shown>& shown_;
};

class BoldFaultNoticeTest : public ::testing::Test {
 protected:
  // Stands in for the message box: it stores the message and returns at once with the result for
  // its kind, so no test waits for a user. The lambda captures the fixture, which must stay alive
  // while a notice uses it.
  ShowMessageFunction Recorder() {
    return [this](std::u16string_view text, MessageKind kind) {
      shown.push_back({std::u16string(text), kind});
      return ClosedResult(kind);
    };
  }

  // The order of these three members matters: marker refers to shown, and notice is given the
  // address of marker, so each is built before the one that uses it and destroyed after it.
  std::vector<Shown> shown;
  RecordingMarker marker{shown};
  BoldFaultNotice notice{Recorder(), &marker};
};

TEST_F(BoldFaultNoticeTest, MarkerShowsDuringTheMessageOnly) {
  // The two coordinates differ in sign and size, so swapped axes or a lost sign would show in the
  // event.
  notice.Report({Code::ZeroLength, BoldFaultPosition{-1234, 5678}});

  // ASSERT and not EXPECT, because the lines below index into the list.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, u"Cannot make bold line because some line length is 0.");
  EXPECT_EQ(shown[0].kind, MessageKind::Error);
  ASSERT_EQ(marker.events.size(), 2u);
  EXPECT_TRUE(marker.events[0].show);
  EXPECT_EQ(marker.events[0].x, -1234);
  EXPECT_EQ(marker.events[0].y, 5678);
  EXPECT_EQ(marker.events[0].tag, 0);
  EXPECT_EQ(marker.events[0].messagesBefore, 0u);
  EXPECT_FALSE(marker.events[1].show);
  EXPECT_EQ(marker.events[1].messagesBefore, 1u);
}

struct MessageCase {
  Code code;
  const char16_t* english;
  bool marked;
};

// Joins the recording fixture with the parameter, so each code runs on a new notice with empty
// lists.
class BoldFaultMessages : public BoldFaultNoticeTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(BoldFaultMessages, EachCodeShowsItsTextAndOnlyPlacedFaultsAMarker) {
  const MessageCase& c = GetParam();
  // Each fault as the maker produces it: TooManyPoints and OutOfArea
  // without a position.
  notice.Report(
      {c.code, c.marked ? std::optional<BoldFaultPosition>(BoldFaultPosition{1, 2}) : std::nullopt});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, c.english);
  // A placed fault gives two events, the show and the hide; a fault without a position must not
  // touch the marker at all.
  EXPECT_EQ(marker.events.size(), c.marked ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, BoldFaultMessages,
    ::testing::Values(
        MessageCase{Code::DuplicateLine, u"Cannot make bold line because of duplicate line.", true},
        MessageCase{Code::TooManyPoints, u"Too many points to make bold font.", false},
        MessageCase{Code::ZeroLength, u"Cannot make bold line because some line length is 0.", true},
        MessageCase{Code::OutOfArea, u"The Object(s) is out of area.", false},
        MessageCase{Code::AcuteAngle, u"Cannot make bold line because of acute angle.", true}));

TEST_F(BoldFaultNoticeTest, MessageFollowsTheDisplayLanguage) {
  // A null marker is allowed even for a fault with a position: the message still appears. The
  // notice is built before either language is set, so its text has to be chosen when Report runs.
  BoldFaultNotice withoutMarker(Recorder(), nullptr);
  {
    ScopedDisplayLanguage japanese(DisplayLanguage::Japanese);
    withoutMarker.Report({Code::AcuteAngle, BoldFaultPosition{0, 0}});
  }
  {
    ScopedDisplayLanguage german(DisplayLanguage::German);
    withoutMarker.Report({Code::AcuteAngle, BoldFaultPosition{0, 0}});
  }
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, u"鋭角があります。太線化できません。");
  EXPECT_EQ(shown[1].text, u"Fettlinie nicht möglich: Der Winkel ist zu spitz.");
}

TEST_F(BoldFaultNoticeTest, NoFaultShowsNothing) {
  // Ok passes through Report without a message and without a marker call, so a caller may report a
  // result that holds no fault.
  notice.Report({Code::Ok, std::nullopt});
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(marker.events.empty());
}

}  // namespace
}  // namespace quillet
