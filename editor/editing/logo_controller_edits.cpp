// The controller's edits: each asks the command factory for the change,
// runs it through the execute protocol and refreshes the views.
#include <cmath>

#include "editor/commands/command_codes.h"
#include "editor/editing/director_busy.h"
#include "editor/editing/logo_controller.h"
#include "editor/model/mdl_lines.h"
#include "editor/texts/resource_data.h"

namespace quillet {
namespace {

// Centring puts the selection on the middle of the marking area.
constexpr VecPoint kCentringReference{0, 0, 0};

// Rounded, not truncated: a factor entered in tenths, such as 2.3, is held as
// 2.2999..., and must still give 230 percent.
int32_t Percent(double factor) { return static_cast<int32_t>(std::lround(factor * 100.0)); }

}  // namespace

// Selects the factory's result objects only once the command has run. When Execute fails, this
// method leaves the selection alone and returns false.
bool LogoController::ExecuteAndSelectResult(CommandOutcome outcome) {
  if (!Execute(std::move(outcome))) return false;
  SetSelection(factory().resultObjects());
  return true;
}

// Tool mode 0 is the arrow tool. With returnToArrow_ off, or while Shift is held, the current tool
// stays active, so the user can make the same kind of edit again.
void LogoController::ReturnToArrow() {
  if (returnToArrow_ && !shiftHeld_) director().SetToolMode(0);
}

// --- the selection ---

void LogoController::Group() {
  if (selection().empty()) return;
  ExecuteAndSelectResult(factory().GroupModels(selection()));
  Refresh();
}

// The selection is cleared whether or not the command ran: it holds plain pointers, and a group
// that was dissolved must not stay selected.
void LogoController::Ungroup() {
  if (selection().empty()) return;
  Execute(factory().UngroupModels(selection()));
  ClearSelection();
  Refresh();
}

// As in Ungroup, nothing stays selected afterwards, because the selected objects may have been
// replaced by lines. The new lines are not selected.
void LogoController::ConvertToLines() {
  if (selection().empty()) return;
  Execute(factory().ToLines(selection()));
  ClearSelection();
  Refresh();
}

void LogoController::MoveSelection(int32_t dx, int32_t dy) {
  if (selection().empty()) return;
  {
    // The inner block limits the life of the busy guard: it covers building and running the
    // command, and is gone before Refresh updates the views.
    DirectorBusy busy(director());
    Execute(factory().MoveModels(selection(), dx, dy));
  }
  Refresh();
}

void LogoController::CenterSelection() { CenterSelectionAlong(CenterAxes::Both); }
void LogoController::CenterSelectionHorizontally() { CenterSelectionAlong(CenterAxes::Horizontal); }
void LogoController::CenterSelectionVertically() { CenterSelectionAlong(CenterAxes::Vertical); }

// Shared by the three centring commands, which differ only in the axes. The whole selection goes
// to the factory in one call, so it makes one command however many objects are selected.
void LogoController::CenterSelectionAlong(CenterAxes axes) {
  if (selection().empty()) return;
  {
    DirectorBusy busy(director());
    Execute(factory().Center(selection(), kCentringReference, axes));
  }
  Refresh();
}

void LogoController::RotateSelection(int32_t angle) {
  if (selection().empty()) return;
  ExecuteAndSelectResult(factory().RotateModels(selection(), angle));
  Refresh();
}

void LogoController::ScaleSelection(double xFactor, double yFactor) {
  if (selection().empty()) return;
  ExecuteAndSelectResult(factory().ScaleModel(*selection().front(), Percent(xFactor), Percent(yFactor)));
  Refresh();
}

// Moves just the first selected object. The group info is shown again after the command, so that
// it is built from the new order.
void LogoController::MoveInOrder(OrderStep step) {
  if (selection().empty()) return;
  Execute(factory().ModelOrder(*selection().front(), step));
  director().ShowGroupInfo(root(), selection());
  Redraw();
}

// Needs exactly one selected object and moves the first entry of `children`, not the selection
// itself. The selection is left as it is, and the child's parent, if it has one, is shown again
// with its new order.
void LogoController::MoveChildInOrder(const std::vector<Model*>& children, OrderStep step) {
  if (selection().size() != 1 || children.empty()) return;
  Model& child = *children.front();
  Execute(factory().ModelOrder(child, step));
  Redraw();
  if (MdlGroup* parent = child.parent()) director().ShowObjectInfo(*parent, -1);
}

// Changes the first selected object only, as do the circle, arc, bold and hatch setters below.
// Other selected objects keep their parameters.
void LogoController::SetRectParameters(const ParamRect& param) {
  if (selection().empty()) return;
  Execute(factory().ModParamRect(*selection().front(), param));
  Refresh();
}

void LogoController::SetCircleParameters(const ParamCircle& param) {
  if (selection().empty()) return;
  Execute(factory().ModParamCircle(*selection().front(), param));
  Refresh();
}

void LogoController::SetArcParameters(const ParamArc& param) {
  if (selection().empty()) return;
  Execute(factory().ModParamArc(*selection().front(), param));
  Refresh();
}

void LogoController::SetBoldParameters(const ParamBold& param) {
  if (selection().empty()) return;
  Model& object = *selection().front();
  // An object counts as a group when it has a child list, even if that list is empty.
  const bool group = object.children() != nullptr;
  if (group && param.state() == kBoldMixed)
    ShowNotice(TextId::GroupBoldChangesAllObjects, MessageKind::Warning);
  CommandOutcome outcome = factory().ModParamBold(object, param);
  // The code has to be read before the outcome is moved into Execute, since its content cannot be
  // relied on after the move. The notice for groups waits until Execute is through.
  const bool unsupported = outcome.code() == kCodeBoldUnsupported;
  Execute(std::move(outcome));
  if (group && unsupported) ShowNotice(TextId::GroupCannotBeBold, MessageKind::Information);
  Refresh();
}

void LogoController::SetHatchParameters(const ParamHatch& param) {
  if (selection().empty()) return;
  {
    DirectorBusy busy(director());
    Execute(factory().ModParamHatch(*selection().front(), param));
  }
  Refresh();
}

void LogoController::RenameObject(const std::u16string& name) {
  if (selection().empty()) return;
  Model& object = *selection().front();
  // The text for an unnamed object is a placeholder and is never stored: entering it means an
  // empty name. If the object is already nameless, or the entered name equals the present one, no
  // command is executed.
  if (name == Text(TextId::UnnamedObject)) {
    if (!object.name().empty()) Execute(factory().ModObjName(object, u""));
  } else if (name != object.name()) {
    Execute(factory().ModObjName(object, name));
  }
  Refresh();
}

// --- points and lines ---

void LogoController::SetPointAttribute(uint8_t attribute) {
  Model* line = selectedLine();
  if (!line || selectedPointIndex() < 0) return;
  // Kept in a local so that the same point can be selected again after Execute, whatever the
  // command does to the selection.
  const int index = selectedPointIndex();
  if (Execute(factory().SetLinePointAttribute(*line, static_cast<std::size_t>(index), attribute))) {
    SetSelection({line}, index);
  }
  ReturnToArrow();
  Refresh();
}

// Takes the point's index from the caller, not from the selection. On success the selection
// narrows to this one line with the moved point selected; on failure it stays as it was.
void LogoController::MovePoint(int index, int32_t x, int32_t y, uint8_t attribute) {
  if (selection().empty() || index < 0) return;
  Model& line = *selection().front();
  if (Execute(factory().ModifyLinePoint(line, static_cast<std::size_t>(index), {x, y, attribute}))) {
    SetSelection({&line}, index);
  }
  ReturnToArrow();
  Refresh();
}

void LogoController::DeletePoint() {
  Model* line = selectedLine();
  if (!line || selectedPointIndex() < 0) return;
  DeletePointOf(*line, selectedPointIndex());
}

void LogoController::DeletePointOf(Model& line, int index) {
  if (index < 0) return;
  Execute(factory().DeleteLinePoint(line, static_cast<std::size_t>(index)));
  ReturnToArrow();
  // The line is selected without a point, because the old index no longer fits: after point 2 of 0
  // to 3 is deleted, index 2 means the former point 3.
  SetSelection({&line});
  Refresh();
}

void LogoController::SwapStartEnd() {
  if (selection().empty()) return;
  // A copy, so that the same lines can be selected again after Execute and SetToolMode have run,
  // even if either changes the selection.
  const std::vector<Model*> lines = selection();
  const bool swapped = Execute(factory().ReverseLines(lines));
  // Goes to the arrow tool in every case, unlike ReturnToArrow, which respects the option and the
  // Shift key.
  director().SetToolMode(0);
  SetSelection(lines);
  Refresh();
  // Shown last, and only on success, so the views already show the reversed lines while the box is
  // open.
  if (swapped) director().ShowMessage(Text(TextId::SwappedStartEnd), MessageKind::Information);
}

void LogoController::AddPoint(const VecPoint& position, int32_t tolerance) {
  if (selection().empty()) return;
  ExecuteAndSelectResult(factory().AddLinePoint(*selection().front(), position, tolerance));
  ReturnToArrow();
  Refresh();
}

void LogoController::CutLine(const VecPoint& position) {
  if (selection().empty()) return;
  ExecuteAndSelectResult(factory().CutLine(*selection().front(), position));
  ReturnToArrow();
  Refresh();
}

void LogoController::ConnectLines(Model& other) {
  if (selection().empty()) return;
  ExecuteAndSelectResult(factory().ConnectLines(*selection().front(), other));
  ReturnToArrow();
  Refresh();
}

void LogoController::ConnectLinesAt(const VecPoint& click) {
  if (selection().empty()) return;
  ExecuteAndSelectResult(factory().ConnectNearestLine(*selection().front(), click));
  ReturnToArrow();
  Refresh();
}

void LogoController::TrimLine(const VecPoint& position) {
  if (selection().empty()) return;
  ExecuteAndSelectResult(factory().TrimLine(*selection().front(), root(), position));
  ReturnToArrow();
  Refresh();
}

// Works on the object passed in, so it needs no selection. If the command succeeds, its result
// objects become the selection.
void LogoController::DragPoint(Model& object, const HandleDrag& drag) {
  ExecuteAndSelectResult(factory().DragPoint(object, drag));
  ReturnToArrow();
  Refresh();
}

// --- from outside ---

void LogoController::PasteFromLogoFile(const std::filesystem::path& path) {
  ExecuteAndSelectResult(factory().ImportVecFile(path, root()));
  for (const Model* imported : factory().resultObjects()) ReportSubstitutedFaces(*imported);
  Refresh();
}

// Works on the whole document, not on the selection. The selection is cleared even when nothing
// was done, since its objects may have been replaced; the result is held back until the views are
// up to date.
bool LogoController::Optimize(const OptimizeOptions& options) {
  const bool done = Execute(factory().Optimize(root(), options));
  ClearSelection();
  Refresh();
  return done;
}

}  // namespace quillet
