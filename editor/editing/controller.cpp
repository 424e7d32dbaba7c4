/*
 * Runs the editing of one document: it tracks the selection, performs edits through the command
 * factory and reports the results to the director. An edit travels from the factory as a
 * CommandOutcome into Execute, which gives it to the history; the history answers through the
 * HistoryListener overrides here. The selection holds plain pointers to objects owned elsewhere,
 * so it has to be reset when those objects leave the document. Changing the selection updates the
 * command states, while drawing waits for Refresh. A director must be attached before any
 * operation that reports to the user.
 */
#include "editor/editing/controller.h"

#include <utility>

#include "editor/editing/director_busy.h"
#include "editor/editing/failure_text.h"
#include "editor/model/mdl_lines.h"
#include "editor/texts/resource_data.h"

namespace quillet {
namespace {

bool IsLine(const Model& object) { return dynamic_cast<const MdlLines*>(&object) != nullptr; }
bool IsGroup(const Model& object) { return dynamic_cast<const MdlGroup*>(&object) != nullptr; }

}  // namespace

// The root keeps a pointer to settings_, which is declared before root_ and so already exists
// here. Each font set gets its array index as its kind before the factory receives the pointers.
Controller::Controller() : root_(std::make_unique<MdlGroup>(&settings_)), history_(*this) {
  for (std::size_t kind = 0; kind < kFontSetCount; ++kind)
    fontSets_[kind].setKind(static_cast<uint8_t>(kind));
  factory_.SetFontSets(FontSetPointers());
}

// As the first declared member, director_ would otherwise be destroyed last, after the root and
// the selection.
Controller::~Controller() {
  // The director goes first: it may still look at the document.
  director_.reset();
}

void Controller::AttachDirector(std::unique_ptr<GuiFeedback> director) { director_ = std::move(director); }

std::unique_ptr<MdlGroup> Controller::ReplaceRoot(std::unique_ptr<MdlGroup> root) {
  // These pointers may refer to objects below the old root, which the caller can destroy once it
  // is returned. The fields are reset directly, so the director is not told; the history is left
  // as it is.
  selection_.clear();
  selectedPointIndex_ = -1;
  selectedLine_ = nullptr;
  std::swap(root_, root);
  return root;
}

// Written out for three sets, so it has to be changed together with kFontSetCount.
std::array<KxFont*, Controller::kFontSetCount> Controller::FontSetPointers() {
  return {&fontSets_[0], &fontSets_[1], &fontSets_[2]};
}

void Controller::DeleteFontSets() {
  for (KxFont& set : fontSets_) set.clear();
}

// --- drawing and panel ---

void Controller::Redraw() {
  ViewerPort& viewer = director_->Viewer();
  viewer.Clear();
  viewer.DrawModel(*root_, false);
  for (Model* object : selection_) viewer.DrawModel(*object, true);
  director_->SelectionRedrawn();
  if (selectedLine_ && selectedPointIndex_ >= 0) {
    // Drawn last, so it lies on top of the selection. The point is looked up again because an edit
    // may have removed it since it was selected.
    if (auto point = selectedLine_->pointAt(selectedPointIndex_)) viewer.DrawPointMarker(*point);
  }
}

void Controller::RefreshPanel() {
  if (selection_.size() == 1) {
    director_->ShowObjectInfo(*selection_.front(), selectedPointIndex_);
  } else {
    director_->ShowGroupInfo(*root_, selection_);
  }
}

void Controller::Refresh() {
  Redraw();
  RefreshPanel();
  ShowDocumentName();
}

// Several targets share a cursor; a number without a case, such as 8, gets the default one.
void Controller::SetHoverCursor(int target) {
  HoverCursor cursor = HoverCursor::Default;
  switch (target) {
    case 0: cursor = HoverCursor::SizeNeSw; break;
    case 1:
    case 5:
    case 10: cursor = HoverCursor::SizeWe; break;
    case 2:
    case 6: cursor = HoverCursor::SizeNwSe; break;
    case 3:
    case 7: cursor = HoverCursor::SizeNs; break;
    case 4: cursor = HoverCursor::Rotate; break;
    case 9:
    case 11:
    case 12: cursor = HoverCursor::Cross; break;
    default: break;
  }
  director_->SetHoverCursor(cursor);
}

// --- selection ---

void Controller::Select(Model* object, int pointIndex) {
  if (object) {
    SetSelection({object}, pointIndex);
  } else {
    SetSelection({});
  }
}

void Controller::SetSelection(const std::vector<Model*>& objects, int pointIndex) {
  selection_ = objects;
  // A point is kept only for a single selected object that really has one at this index; otherwise
  // index and line are reset together.
  if (pointIndex >= 0 && selection_.size() == 1 && selection_.front()->pointAt(pointIndex)) {
    selectedPointIndex_ = pointIndex;
    selectedLine_ = selection_.front();
  } else {
    selectedPointIndex_ = -1;
    selectedLine_ = nullptr;
  }
  UpdateSelectionCommands();
}

void Controller::SelectPointByIndex(int index) {
  if (!selection_.empty()) {
    Model* line = selection_.front();
    const bool exists = index >= 0 && line->pointAt(index).has_value();
    selectedLine_ = line;
    selectedPointIndex_ = exists ? index : -1;
  }
  Refresh();
}

void Controller::ShowSelectStatus(TextId text) {
  // With another tool active, its own status text stays in place.
  if (toolMode_ == 0) director_->ShowStatusText(Text(text));
}

void Controller::EnableLineEditing(bool enabled) {
  director_->EnableSwapStartEnd(enabled);
  director_->EnableDeletePointTool(enabled);
  director_->EnableAddPointTool(enabled);
  director_->EnableCutLineTool(enabled);
  director_->EnableConnectTool(enabled);
  director_->EnableTrimTool(enabled);
}

void Controller::UpdateSelectionCommands() {
  GuiFeedback& director = *director_;
  ShowSelectStatus(TextId::StatusSelectObjects);
  if (selection_.empty()) {
    director.EnableCut(false);
    director.EnableCopy(false);
    director.EnableDelete(false);
    director.EnableLayout(false);
    EnableLineEditing(false);
    director.EnableGroup(false);
    director.EnableConvertToLines(false);
    return;
  }
  director.EnableCut(true);
  director.EnableCopy(true);
  director.EnableDelete(true);
  director.EnablePanelOrderUp(true);
  director.EnablePanelOrderDown(true);
  // EnableLayout passes its flag on to centring, rotation, mirror and scaling, so it has to come
  // before the calls below that switch some of them off again.
  director.EnableLayout(true);
  // Of the layout commands, several selected objects keep centring but lose rotation, mirror and
  // scaling.
  if (selection_.size() > 1) {
    director.EnableRotation(false);
    director.EnableMirror(false);
    director.EnableScaling(false);
    director.EnableGroup(true);
    director.EnableConvertToLines(true);
    ShowSelectStatus(TextId::StatusObjectsSelected);
    return;
  }
  UpdateSingleSelectionCommands(*selection_.front());
}

void Controller::UpdateSingleSelectionCommands(Model& object) {
  GuiFeedback& director = *director_;
  if (IsLine(object)) {
    EnableLineEditing(true);
    director.EnableGroup(false);
    director.EnableUngroup(false);
    director.EnableConvertToLines(true);
    ShowSelectStatus(selectedLine_ ? TextId::StatusPointSelected : TextId::StatusLineSelectedPointSelectable);
    return;
  }
  if (IsGroup(object)) {
    director.EnableGroup(false);
    director.EnableUngroup(true);
    director.EnableConvertToLines(true);
    ShowSelectStatus(TextId::StatusObjectSelected);
    // A group whose handles cannot be updated loses rotation, mirror and scaling, as a multiple
    // selection does.
    if (!object.updateHandles()) {
      director.EnableRotation(false);
      director.EnableMirror(false);
      director.EnableScaling(false);
    }
    return;
  }
  director.EnableGroup(false);
  director.EnableUngroup(false);
  director.EnableConvertToLines(true);
  ShowSelectStatus(TextId::StatusObjectSelected);
}

// --- execute protocol ---

bool Controller::Execute(CommandOutcome outcome) {
  // The edit was already performed when the outcome was created; this step records it or reports
  // its failure code. AfterCommand runs only for a recorded command.
  if (!history_.ExecuteCommand(std::move(outcome))) return false;
  AfterCommand();
  return true;
}

void Controller::Undo() { history_.Undo(); }
void Controller::Redo() { history_.Redo(); }

void Controller::ShowFailure(uint8_t code) {
  // A code without a text is passed over silently.
  if (auto text = FailureText(code)) director_->ShowMessage(*text, MessageKind::Information);
}

// The history reports each change of its state here; whether the document
// counts as modified changes with it.
void Controller::SetUndoEnabled(bool enabled) {
  director_->EnableUndo(enabled);
  ShowDocumentName();
}
void Controller::SetRedoEnabled(bool enabled) {
  director_->EnableRedo(enabled);
  ShowDocumentName();
}
void Controller::SetBusy(bool busy) { director_->SetBusy(busy); }

void Controller::ClearSelectionAndRefresh() {
  // Cleared first, so that AfterCommand and the redraw do not meet pointers to objects that have
  // left the document.
  ClearSelection();
  AfterCommand();
  Refresh();
}

// --- clipboard ---

void Controller::Copy() {
  if (selection_.empty()) return;
  clipboard_.clear();
  DirectorBusy busy(*director_);
  // The clipboard owns clones, so later edits or deletion of the originals do not reach it. An
  // empty selection returned above and leaves the earlier contents alone.
  for (Model* object : selection_) clipboard_.push_back(object->clone());
  director_->EnablePaste(true);
}

void Controller::Cut() {
  if (selection_.empty()) return;
  // Copy has to come first, since DeleteSelection empties the selection.
  Copy();
  DeleteSelection();
}

void Controller::Paste() {
  if (clipboard_.empty()) {
    director_->ShowMessage(Text(TextId::NothingToPaste), MessageKind::Information);
    return;
  }
  std::vector<std::unique_ptr<Model>> clones;
  clones.reserve(clipboard_.size());
  // Cloned once more, because the factory takes ownership; the clipboard stays filled for another
  // paste.
  for (const auto& object : clipboard_) clones.push_back(object->clone());
  if (Execute(factory_.AddModels(std::move(clones), *root_))) SetSelection(factory_.resultObjects());
  Refresh();
}

void Controller::DeleteSelection() {
  if (selection_.empty()) return;
  Execute(factory_.DeleteModels(selection_));
  // Dropped before Refresh, which would otherwise draw the deleted objects as the selection.
  ClearSelection();
  Refresh();
}

// --- queued text changes ---

void Controller::SetTextParameters(const ParamFont& param) {
  pendingText_.push_back(param);
  // A call made while the loop runs leaves only its entry in the queue; the outer call does the
  // work and the refresh.
  if (processingText_) return;
  processingText_ = true;
  {
    DirectorBusy busy(*director_);
    WorkOffTextQueue();
  }
  // Lowered before Refresh, so a change requested during the refresh starts a loop of its own
  // instead of waiting in the queue.
  processingText_ = false;
  Refresh();
}

void Controller::WorkOffTextQueue() {
  while (!pendingText_.empty()) {
    // Taken out before it is executed, so a change queued meanwhile lines up behind the remaining
    // ones.
    const ParamFont param = std::move(pendingText_.front());
    pendingText_.pop_front();
    const bool done = !selection_.empty() && Execute(factory_.ModParamFont(*selection_.front(), param));
    // One failure, or an empty selection, drops the rest: with A, B, C queued and B failing, A
    // stays recorded and C is never tried.
    if (!done) {
      pendingText_.clear();
      return;
    }
  }
}

}  // namespace quillet
