#pragma once
// The side effects of the undo and redo histories on the editor. The
// document controller overrides these to reach its director; every hook
// does nothing by default.
#include <cstdint>

namespace quillet {

class HistoryListener {
 public:
  virtual ~HistoryListener() = default;

  // A creation failed and nothing was recorded; the controller shows the
  // code's information box (failure_messages.h).
  virtual void ShowFailure(uint8_t /*code*/) {}

  // The state of the editor's undo and redo buttons.
  virtual void SetUndoEnabled(bool /*enabled*/) {}
  virtual void SetRedoEnabled(bool /*enabled*/) {}

  // The busy indicator, shown for the duration of an undo or redo.
  virtual void SetBusy(bool /*busy*/) {}

  // A command was undone or redone: the selection and the selected point may
  // name objects that left the tree, and the views are stale.
  virtual void ClearSelectionAndRefresh() {}
};

}  // namespace quillet
