/*
 * Keeps executed commands in two deques and moves them between the two as the user undoes and
 * redoes. A new command enters the undo side and empties the redo side; Undo and Redo run the
 * front command, then carry it across. The listener is told after each change, so the buttons
 * follow which deque is empty.
 */
#include "editor/commands/command_history.h"

#include <utility>

namespace quillet {
namespace {

// Shows the busy indicator until the scope ends, however it ends.
class BusyScope {
 public:
  explicit BusyScope(HistoryListener& listener) : listener_(listener) { listener_.SetBusy(true); }
  ~BusyScope() { listener_.SetBusy(false); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  HistoryListener& listener_;
};

}  // namespace

CommandHistory::CommandHistory(HistoryListener& listener) : listener_(listener) {}

CommandHistory::~CommandHistory() {
  DestroyAll(undo_);
  DestroyAll(redo_);
}

bool CommandHistory::ExecuteCommand(CommandOutcome outcome) {
  if (!outcome.succeeded()) {
    listener_.ShowFailure(outcome.code());
    return false;
  }
  // The undone commands were made for a document without the new change, so they cannot be redone
  // on top of it.
  DestroyAll(redo_);
  undo_.push_front(outcome.TakeCommand());
  Trim(undo_);
  listener_.SetUndoEnabled(true);
  listener_.SetRedoEnabled(false);
  return true;
}

void CommandHistory::Undo() {
  if (undo_.empty()) return;
  BusyScope busy(listener_);
  // The command runs before it changes sides: if it throws, it stays in the undo history and
  // BusyScope still turns the indicator off.
  undo_.front()->undo();
  MoveFront(undo_, redo_);
  listener_.ClearSelectionAndRefresh();
  listener_.SetRedoEnabled(true);
  if (undo_.empty()) listener_.SetUndoEnabled(false);
}

void CommandHistory::Redo() {
  if (redo_.empty()) return;
  BusyScope busy(listener_);
  redo_.front()->redo();
  MoveFront(redo_, undo_);
  listener_.ClearSelectionAndRefresh();
  listener_.SetUndoEnabled(true);
  if (redo_.empty()) listener_.SetRedoEnabled(false);
}

void CommandHistory::ClearHistory() {
  DestroyAll(undo_);
  DestroyAll(redo_);
  listener_.SetUndoEnabled(false);
  listener_.SetRedoEnabled(false);
}

bool CommandHistory::IsModified() const { return !undo_.empty() || !redo_.empty() || changedOutside_; }

void CommandHistory::MoveFront(History& from, History& to) {
  to.push_front(std::move(from.front()));
  from.pop_front();
  Trim(to);
}

void CommandHistory::Trim(History& history) {
  while (history.size() > kDepth) history.pop_back();
}

// Popping one by one fixes the order of destruction, newest first, which clear() would leave open.
void CommandHistory::DestroyAll(History& history) {
  while (!history.empty()) history.pop_front();
}

}  // namespace quillet
