/*
 * Exercises CommandHistory with fake commands that add a step to a FakeDocument's value and log
 * each undo, redo and destruction there. Commands arrive already performed, and the history
 * decides how long each one lives and whether it can be undone or redone. RecordingListener keeps
 * the history's callbacks in one list, so the tests can check their order as well as their
 * presence. The limits, the modified state and the failure path are each checked through these two
 * logs.
 */
#include "editor/commands/command_history.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor/commands/fake_command.h"

namespace quillet {
namespace {

using ::testing::ElementsAre;
using testing::FakeDocument;
using ::testing::IsEmpty;
using testing::PerformFake;

// Records the editor-side effects in call order.
class RecordingListener : public HistoryListener {
 public:
  void ShowFailure(uint8_t code) override { events.push_back("failure " + std::to_string(code)); }
  void SetUndoEnabled(bool enabled) override { events.push_back(enabled ? "undo on" : "undo off"); }
  void SetRedoEnabled(bool enabled) override { events.push_back(enabled ? "redo on" : "redo off"); }
  void SetBusy(bool busy) override { events.push_back(busy ? "busy on" : "busy off"); }
  void ClearSelectionAndRefresh() override { events.push_back("refresh"); }

  std::vector<std::string> events;
};

class CommandHistoryTest : public ::testing::Test {
 protected:
  // Executes commands named c1..cN, each adding 1 to the document's value.
  void ExecuteNumbered(int count) {
    // PerformFake makes the change first and ExecuteCommand then only records it, which is why the
    // value is already `count` when the loop ends.
    for (int i = 1; i <= count; ++i) history.ExecuteCommand(PerformFake(document, "c" + std::to_string(i)));
  }
  void UndoTimes(int count) {
    for (int i = 0; i < count; ++i) history.Undo();
  }

  FakeDocument document;
  RecordingListener listener;
  // Declared last, so it is destroyed first, while the document that its commands log to and its
  // listener still exist.
  CommandHistory history{listener};
};

TEST_F(CommandHistoryTest, KeepsOnlyTheNewestTwentyCommandsForUndo) {
  ExecuteNumbered(21);
  EXPECT_THAT(document.destroyed, ElementsAre("c1"));  // trimmed as the 21st arrived

  // Only 20 of the 25 undos find a command, so the value falls from 21 to 1; the other 5 do
  // nothing.
  UndoTimes(25);
  EXPECT_EQ(document.value, 1);  // the first change can no longer be taken back
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(document.calls.back(), "undo c2");

  // The twenty undone commands all fit in the redo history.
  for (int i = 0; i < 25; ++i) history.Redo();
  EXPECT_EQ(document.value, 21);
}

TEST_F(CommandHistoryTest, NewCommandAfterUndoDestroysTheRedoHistory) {
  ExecuteNumbered(5);
  UndoTimes(3);
  ASSERT_EQ(document.value, 2);

  // Undoing c5, c4 and c3 left the value at 2, and the new command brings it to 12. The Redo that
  // follows finds nothing and must not change that.
  EXPECT_TRUE(history.ExecuteCommand(PerformFake(document, "new", 10)));
  // Destroyed front to back: the most recently undone first.
  EXPECT_THAT(document.destroyed, ElementsAre("c3", "c4", "c5"));
  EXPECT_FALSE(history.CanRedo());
  history.Redo();
  EXPECT_EQ(document.value, 12);

  document.calls.clear();
  // Takes back "new" and then c2, giving 12 - 10 - 1 = 1, so c1 is still in effect.
  UndoTimes(2);
  EXPECT_EQ(document.value, 1);
  EXPECT_THAT(document.calls, ElementsAre("undo new", "undo c2"));
}

TEST_F(CommandHistoryTest, UndoAndRedoWalkTheHistoryInOrder) {
  history.ExecuteCommand(PerformFake(document, "a", 1));
  history.ExecuteCommand(PerformFake(document, "b", 10));
  document.calls.clear();

  history.Undo();
  EXPECT_EQ(document.value, 1);
  history.Undo();
  EXPECT_EQ(document.value, 0);
  history.Redo();
  EXPECT_EQ(document.value, 1);
  history.Redo();
  EXPECT_EQ(document.value, 11);
  EXPECT_THAT(document.calls, ElementsAre("undo b", "undo a", "redo a", "redo b"));
  EXPECT_THAT(document.destroyed, IsEmpty());
}

TEST_F(CommandHistoryTest, SaveEndsUndoAndOneNewCommandModifiesAgain) {
  ExecuteNumbered(3);
  history.Undo();
  listener.events.clear();

  history.ClearHistory();
  EXPECT_FALSE(history.IsModified());
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_THAT(listener.events, ElementsAre("undo off", "redo off"));
  // Two commands were waiting for undo and one for redo, and clearing destroys them in both
  // histories.
  EXPECT_EQ(document.destroyed.size(), 3u);
  // There is nothing left to undo, so the value stays at the 2 it had when the history was
  // cleared.
  history.Undo();
  EXPECT_EQ(document.value, 2);  // the saved state stays

  history.ExecuteCommand(PerformFake(document, "after save"));
  EXPECT_TRUE(history.IsModified());
}

TEST_F(CommandHistoryTest, UndoingEveryCommandStillCountsAsModified) {
  EXPECT_FALSE(history.IsModified());
  ExecuteNumbered(2);
  UndoTimes(2);
  EXPECT_EQ(document.value, 0);
  // The modified state does not come from comparing contents: the value is 0 as at the start, yet
  // the history still reports a change.
  EXPECT_TRUE(history.IsModified());
}

TEST_F(CommandHistoryTest, ChangeOutsideTheHistoryCountsAsModifiedUntilCleared) {
  // This flag is kept apart from the commands: it alone makes an empty history count as modified,
  // and only the matching call with false removes it.
  history.SetChangedOutsideHistory(true);
  EXPECT_TRUE(history.IsModified());
  // Emptying the histories leaves the flag to its owner.
  history.ClearHistory();
  EXPECT_TRUE(history.IsModified());
  history.SetChangedOutsideHistory(false);
  EXPECT_FALSE(history.IsModified());
}

TEST_F(CommandHistoryTest, ButtonsAndBusyStateFollowEachStep) {
  ExecuteNumbered(2);
  history.Undo();
  history.Undo();
  history.Undo();  // nothing left: no effect at all
  history.Redo();
  history.Redo();
  history.Redo();  // nothing left
  // The busy state encloses the other callbacks of an undo or redo. "undo on" and "redo on" are
  // sent even when the button is already on, while the "off" events in those steps come only when
  // the last command leaves that history.
  EXPECT_THAT(listener.events,
              ElementsAre("undo on", "redo off",                                      // execute c1
                          "undo on", "redo off",                                      // execute c2
                          "busy on", "refresh", "redo on", "busy off",                // undo c2
                          "busy on", "refresh", "redo on", "undo off", "busy off",    // undo c1
                          "busy on", "refresh", "undo on", "busy off",                // redo c1
                          "busy on", "refresh", "undo on", "redo off", "busy off"));  // redo c2
}

TEST_F(CommandHistoryTest, FailedCreationIsReportedAndLeavesTheHistories) {
  ExecuteNumbered(2);
  history.Undo();
  listener.events.clear();

  // A successful command would have destroyed the undone c2. A failure must not, so the redo below
  // still brings the value from 1 to 2.
  EXPECT_FALSE(history.ExecuteCommand(CommandOutcome::Failure(101)));
  EXPECT_THAT(listener.events, ElementsAre("failure 101"));
  EXPECT_THAT(document.destroyed, IsEmpty());

  // Both histories still hold their command.
  history.Redo();
  EXPECT_EQ(document.value, 2);
  UndoTimes(2);
  EXPECT_EQ(document.value, 0);
}

TEST_F(CommandHistoryTest, FailureWhoseReporterAlreadySpokeRecordsNothing) {
  EXPECT_FALSE(history.ExecuteCommand(CommandOutcome::Failure(210)));
  // The history passes this code to the listener like any other and makes no exception for it.
  EXPECT_THAT(listener.events, ElementsAre("failure 210"));
  EXPECT_FALSE(history.IsModified());
}

TEST(CommandHistoryLifetime, DestroyingTheHistoryDestroysEveryCommand) {
  FakeDocument document;
  // The base class can be created directly, so a listener needs to override only the callbacks it
  // uses.
  HistoryListener listener;
  {
    CommandHistory history(listener);
    history.ExecuteCommand(PerformFake(document, "kept"));
    history.ExecuteCommand(PerformFake(document, "undone"));
    history.Undo();
  }
  // One command waits for undo and the other for redo, so both histories are shown to own their
  // entries. The document lives outside the block to receive the two entries.
  EXPECT_THAT(document.destroyed, ::testing::UnorderedElementsAre("kept", "undone"));
  EXPECT_EQ(document.value, 1);  // destroying takes nothing back
}

}  // namespace
}  // namespace quillet
