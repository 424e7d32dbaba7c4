/*
 * Drives CmdMacro and MacroBuilder with fake commands whose calls, destructions and running value
 * are logged in a FakeDocument. A child changes the document before it is handed over, so
 * BuildMacro receives work already done and has to undo it when a later child fails. ChildCreator
 * supplies these children and keeps its own list of attempts, which shows where creation stopped.
 * The last test passes a failed outcome on to CommandHistory to see it reported but not recorded.
 */
#include "editor/commands/cmd_macro.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editor/commands/command_history.h"
#include "editor/commands/macro_builder.h"
#include "tests/editor/commands/fake_command.h"

namespace quillet {
namespace {

using ::testing::ElementsAre;
using testing::FakeCommand;
using testing::FakeDocument;
using ::testing::IsEmpty;
using testing::PerformFake;
using ::testing::UnorderedElementsAre;

// One child creation per selected object: moving it by `step`, failing with
// `failCode` instead for the object named `failing`.
struct ChildCreator {
  ChildCreator(FakeDocument& document, std::string failing, uint8_t failCode = 80)
      : document(document), failing(std::move(failing)), failCode(failCode) {}

  // Held by reference, so the document must outlive the creator.
  FakeDocument& document;
  std::string failing;
  uint8_t failCode;
  std::vector<std::string> attempted;

  CommandOutcome operator()(const std::string& object) {
    attempted.push_back(object);
    // The failure returns before PerformFake, so a failing object leaves no entry in the
    // document's calls and only `attempted` shows that it was tried.
    if (object == failing) return CommandOutcome::Failure(failCode);
    return PerformFake(document, object);
  }
};

TEST(CmdMacro, UndoesChildrenLastFirstAndRedoesThemInOrder) {
  FakeDocument document;
  {
    CmdMacro macro;
    macro.append(std::make_unique<FakeCommand>(document, "a", 1));
    macro.append(std::make_unique<FakeCommand>(document, "b", 10));
    macro.append(std::make_unique<FakeCommand>(document, "c", 100));
    // Building the commands has already brought the value to 1 + 10 + 100 = 111. Clearing the log
    // leaves only the undo and redo calls to compare.
    document.calls.clear();

    macro.undo();
    EXPECT_EQ(document.value, 0);
    macro.redo();
    EXPECT_EQ(document.value, 111);
    EXPECT_THAT(document.calls, ElementsAre("undo c", "undo b", "undo a", "redo a", "redo b", "redo c"));
    EXPECT_THAT(document.destroyed, IsEmpty());
  }
  // Leaving the block destroys the macro and with it the children it owns; their order of
  // destruction is left open.
  EXPECT_THAT(document.destroyed, UnorderedElementsAre("a", "b", "c"));
}

TEST(MacroBuilder, ChildrenThatAllSucceedBecomeOneCommand) {
  FakeDocument document;
  ChildCreator create{document, "none"};
  CommandOutcome outcome = BuildMacro(std::vector<std::string>{"a", "b", "c"}, create);
  ASSERT_TRUE(outcome.succeeded());
  EXPECT_EQ(outcome.code(), kCodeSuccess);
  EXPECT_EQ(document.value, 3);

  std::unique_ptr<Command> macro = outcome.TakeCommand();
  macro->undo();
  EXPECT_EQ(document.value, 0);
  EXPECT_THAT(document.calls, ElementsAre("do a", "do b", "do c", "undo c", "undo b", "undo a"));
}

TEST(MacroBuilder, FailingThirdChildRollsTheFirstTwoBack) {
  FakeDocument document;
  ChildCreator create{document, "c"};
  CommandOutcome outcome = BuildMacro(std::vector<std::string>{"a", "b", "c", "d"}, create);

  EXPECT_FALSE(outcome.succeeded());
  EXPECT_EQ(outcome.code(), 80);
  EXPECT_EQ(outcome.TakeCommand(), nullptr);
  EXPECT_EQ(document.value, 0);
  EXPECT_THAT(document.calls, ElementsAre("do a", "do b", "undo b", "undo a"));
  EXPECT_THAT(document.destroyed, UnorderedElementsAre("a", "b"));
  // The creator is inspected after the call, so BuildMacro must work on this object and not on a
  // copy.
  EXPECT_THAT(create.attempted, ElementsAre("a", "b", "c"));  // no child after the failure
}

TEST(MacroBuilder, FailingFirstChildReportsItsCode) {
  FakeDocument document;
  ChildCreator create{document, "a", 131};
  CommandOutcome outcome = BuildMacro(std::vector<std::string>{"a", "b"}, create);
  EXPECT_FALSE(outcome.succeeded());
  EXPECT_EQ(outcome.code(), 131);
  EXPECT_THAT(document.calls, IsEmpty());
}

TEST(MacroBuilder, SuccessfulChildHandedInAfterAFailureIsTakenBack) {
  FakeDocument document;
  MacroBuilder builder;
  EXPECT_TRUE(builder.Add(PerformFake(document, "a")));
  EXPECT_FALSE(builder.Add(CommandOutcome::Failure(62)));
  // PerformFake runs before Add sees its result, so the value is 1 again at this point and Add
  // must undo "late" itself to return it to 0.
  EXPECT_FALSE(builder.Add(PerformFake(document, "late")));

  EXPECT_EQ(document.value, 0);
  EXPECT_THAT(document.destroyed, UnorderedElementsAre("a", "late"));
  CommandOutcome outcome = std::move(builder).Finish();
  EXPECT_EQ(outcome.code(), 62);  // the first failure's code
}

// Collects the failure codes the history reports.
class FailureListener : public HistoryListener {
 public:
  void ShowFailure(uint8_t code) override { codes.push_back(code); }
  std::vector<int> codes;
};

// A selection of three objects whose third would leave the editing area:
// all three stay where they were and failure 80 is reported.
TEST(MacroBuilder, FailedSelectionMoveIsReportedAndNotRecorded) {
  FakeDocument document;
  FailureListener listener;
  CommandHistory history(listener);
  ChildCreator create{document, "third"};

  // The outcome is an argument, so the first two moves are done and rolled back before the history
  // receives the failure.
  EXPECT_FALSE(
      history.ExecuteCommand(BuildMacro(std::vector<std::string>{"first", "second", "third"}, create)));
  EXPECT_EQ(document.value, 0);
  EXPECT_FALSE(history.IsModified());
  EXPECT_THAT(listener.codes, ElementsAre(80));
}

}  // namespace
}  // namespace quillet
