#pragma once
// The undo and redo histories of a document: executed commands newest at the
// front, at most kDepth in each. Whether the document counts as modified is
// derived from them, plus a flag for changes that bypass the history (data
// arriving from the marker controller).
#include <cstddef>
#include <deque>
#include <memory>

#include "editor/commands/command.h"
#include "editor/commands/command_outcome.h"
#include "editor/commands/history_listener.h"

namespace quillet {

class CommandHistory {
 public:
  static constexpr std::size_t kDepth = 20;

  // `listener` must outlive the history.
  explicit CommandHistory(HistoryListener& listener);
  // Destroys every recorded command without telling the listener.
  ~CommandHistory();
  CommandHistory(const CommandHistory&) = delete;
  CommandHistory& operator=(const CommandHistory&) = delete;

  // Records the command of a successful creation: the redo history is
  // destroyed, the command goes to the front of the undo history (the oldest
  // beyond kDepth is destroyed), undo is enabled and redo disabled. A failed
  // creation is reported through the listener and changes nothing. True when
  // a command was recorded.
  bool ExecuteCommand(CommandOutcome outcome);

  // Takes back the newest command and moves it to the redo history; nothing
  // when there is none. Busy meanwhile; the selection is cleared and the
  // views refreshed, redo is enabled, undo disabled when none is left.
  void Undo();
  // The mirror image of Undo.
  void Redo();

  // Destroys every command of both histories and disables both buttons:
  // after a save, and when a document is created or opened. The flag for
  // changes outside the history is the caller's to clear.
  void ClearHistory();

  // Any command in either history, or a change made outside it. Undoing every
  // command still counts: the redo history is not empty.
  bool IsModified() const;

  void SetChangedOutsideHistory(bool changed) { changedOutside_ = changed; }
  bool changedOutsideHistory() const { return changedOutside_; }

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  std::size_t undoCount() const { return undo_.size(); }

 private:
  using History = std::deque<std::unique_ptr<Command>>;

  // Moves the front command of `from` to the front of `to` and trims `to`.
  static void MoveFront(History& from, History& to);
  // Destroys the oldest commands beyond kDepth.
  static void Trim(History& history);
  // Destroys every command, front to back.
  static void DestroyAll(History& history);

  HistoryListener& listener_;
  History undo_;
  History redo_;
  bool changedOutside_ = false;
};

}  // namespace quillet
