#pragma once
// The document machinery every editor document shares: the object tree, the
// selection with its selected point, the internal clipboard, the command
// factory and the undo and redo histories. Every edit runs through one
// protocol (Execute): the factory performs it and hands back the command, the
// controller records it, or reports the failure code and records nothing.
//
// The controller reaches the user only through its director.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "editor/commands/command_factory.h"
#include "editor/commands/command_history.h"
#include "editor/commands/history_listener.h"
#include "editor/editing/gui_feedback.h"
#include "editor/model/kx_font.h"
#include "editor/model/mdl_group.h"
#include "editor/model/model_settings.h"
#include "editor/model/param_font.h"
#include "editor/texts/text_id.h"

namespace quillet {

class Controller : protected HistoryListener {
 public:
  static constexpr std::size_t kFontSetCount = CommandFactory::kFontSetCount;

  Controller();
  ~Controller() override;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

  // --- overridable operations, in slot order ---
  virtual void ApplySettings() {}
  virtual void ReadSettings() {}
  virtual void LoadBackground() {}
  // Clears the drawing, draws the document, then the selection on top with
  // its handles and the selected point's marker.
  virtual void Redraw();
  // One selected object: the panel shows it (with the selected point);
  // otherwise the document with the selection.
  virtual void RefreshPanel();
  // Tells the director the document's file and whether it is modified.
  virtual void ShowDocumentName() {}
  virtual void SetHoverCursor(int target);
  // Called after every recorded, undone or redone command.
  virtual void AfterCommand() {}

  // Redraw, RefreshPanel, then the document's name and state.
  void Refresh();

  // --- the document ---
  MdlGroup& root() { return *root_; }
  const MdlGroup& root() const { return *root_; }
  ModelSettings& modelSettings() { return settings_; }
  const ModelSettings& modelSettings() const { return settings_; }
  CommandFactory& factory() { return factory_; }
  KxFont& fontSet(std::size_t kind) { return fontSets_[kind]; }
  GuiFeedback& director() { return *director_; }

  // The editing tool (0 the arrow tool .. 14); SetToolMode of the director
  // changes it.
  uint8_t toolMode() const { return toolMode_; }
  void StoreToolMode(uint8_t mode) { toolMode_ = mode; }

  // --- selection ---
  const std::vector<Model*>& selection() const { return selection_; }
  // The index of the selected point on the selected line, or -1.
  int selectedPointIndex() const { return selectedPointIndex_; }
  Model* selectedLine() const { return selectedLine_; }
  // The selection becomes `object` alone (or nothing), with the point.
  void Select(Model* object, int pointIndex = -1);
  // Replaces the selection and the selected point and updates the command
  // states and the status text; does not redraw.
  void SetSelection(const std::vector<Model*>& objects, int pointIndex = -1);
  void ClearSelection() { SetSelection({}); }
  // Selects the point with that index on the selected line (none when out of
  // range), then refreshes.
  void SelectPointByIndex(int index);

  // --- the execute protocol ---
  // Records the command of a successful creation (and returns true), or
  // shows the failure and records nothing.
  bool Execute(CommandOutcome outcome);
  void Undo();
  void Redo();
  bool CanUndo() const { return history_.CanUndo(); }
  // The commands that undo can take back.
  std::size_t UndoCount() const { return history_.undoCount(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // Either history holds a command, or the document came from the device.
  bool IsModified() const { return history_.IsModified(); }

  // --- clipboard ---
  void Copy();
  void Cut();
  void Paste();
  void DeleteSelection();
  std::size_t clipboardSize() const { return clipboard_.size(); }

  // --- queued text changes ---
  // Queues a change of the selected text object and works the queue off
  // unless that is already running (then the running loop takes it).
  void SetTextParameters(const ParamFont& param);
  bool processingText() const { return processingText_; }

 protected:
  // The director is created by the concrete controller, which passes itself.
  void AttachDirector(std::unique_ptr<GuiFeedback> director);
  void DetachDirector() { director_.reset(); }
  // Gives the document a fresh empty root and returns the old one.
  std::unique_ptr<MdlGroup> ReplaceRoot(std::unique_ptr<MdlGroup> root);
  CommandHistory& history() { return history_; }
  void DeleteFontSets();

  // HistoryListener: the history's side effects reach the director.
  void ShowFailure(uint8_t code) override;
  void SetUndoEnabled(bool enabled) override;
  void SetRedoEnabled(bool enabled) override;
  void SetBusy(bool busy) override;
  void ClearSelectionAndRefresh() override;

  // The font sets, as the factory and the documents bind them.
  std::array<KxFont*, kFontSetCount> FontSetPointers();

 private:
  void UpdateSelectionCommands();
  void UpdateSingleSelectionCommands(Model& object);
  void EnableLineEditing(bool enabled);
  void ShowSelectStatus(TextId text);
  void WorkOffTextQueue();

  std::unique_ptr<GuiFeedback> director_;
  ModelSettings settings_;
  std::unique_ptr<MdlGroup> root_;
  std::vector<Model*> selection_;
  int selectedPointIndex_ = -1;
  Model* selectedLine_ = nullptr;
  std::vector<std::unique_ptr<Model>> clipboard_;
  std::array<KxFont, kFontSetCount> fontSets_;
  CommandFactory factory_;
  CommandHistory history_;
  uint8_t toolMode_ = 0;
  bool processingText_ = false;
  std::deque<ParamFont> pendingText_;
};

}  // namespace quillet
