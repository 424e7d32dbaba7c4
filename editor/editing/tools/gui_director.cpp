/*
 * Passes the window's actions on to the document controller or, for mouse, keys and snapping, to
 * the editing tools it owns. Those tools call back through the same object, which is also their
 * feedback interface. The one longer sequence is the change of tool mode, which clears what the
 * last tool left behind, stores the new mode and then brings the tool button and status text in
 * line with it. Selecting given objects is a pair of calls, the selection and then a refresh.
 */
#include "editor/editing/tools/gui_director.h"

#include <array>

#include "editor/editing/logo_controller.h"
#include "editor/editing/tools/drawing_tools.h"
#include "editor/editing/tools/editing_tools.h"
#include "editor/editing/tools/line_tools.h"
#include "editor/texts/resource_data.h"

namespace quillet {
namespace {

// The status text each tool mode shows on entering it; none for an empty one.
constexpr std::array<std::optional<TextId>, 15> kModeStatusTexts{{
    TextId::StatusSelectObjects,
    TextId::StatusLineClickStart,
    TextId::StatusCurveClickStart,
    TextId::StatusRectangleClickCorner,
    TextId::StatusCircleClickCenter,
    TextId::StatusArcClickCenter,
    TextId::StatusTextClickPosition,
    TextId::StatusTextClickPosition,
    TextId::StatusHatchClickEnclosedArea,
    std::nullopt,
    TextId::StatusDeletePointClickPoint,
    TextId::StatusAddPointClickLine,
    TextId::StatusCutLineClickPoint,
    TextId::StatusConnectClickLine,
    std::nullopt,
}};

// Both a mode past the end of the table and one with an empty entry give an empty text. The range
// check has to come first, since the index is not checked by the array.
std::u16string_view ModeStatusText(uint8_t mode) {
  if (mode >= kModeStatusTexts.size() || !kModeStatusTexts[mode]) return {};
  return Text(*kModeStatusTexts[mode]);
}

}  // namespace

// The tools receive this object while it is still being built. A feedback call made from their
// constructors would not reach the overrides of a derived window, so they may only keep the
// reference at that point.
GuiDirector::GuiDirector(LogoController& controller)
    : controller_(controller), tools_(std::make_unique<EditingTools>(*this, controller)) {}
// Defined here because the header only declares EditingTools, and the unique_ptr needs the
// complete type to delete it.
GuiDirector::~GuiDirector() = default;

void GuiDirector::SetRectParameters(const ParamRect& param) { controller_.SetRectParameters(param); }
void GuiDirector::SetCircleParameters(const ParamCircle& param) { controller_.SetCircleParameters(param); }
void GuiDirector::SetArcParameters(const ParamArc& param) { controller_.SetArcParameters(param); }
void GuiDirector::SetTextParameters(const ParamFont& param) { controller_.SetTextParameters(param); }
// A separate operation with its own slot, but the same effect as SetTextParameters.
void GuiDirector::SetTextParametersAgain(const ParamFont& param) { controller_.SetTextParameters(param); }
void GuiDirector::SetBoldParameters(const ParamBold& param) { controller_.SetBoldParameters(param); }
void GuiDirector::SetHatchParameters(const ParamHatch& param) { controller_.SetHatchParameters(param); }
void GuiDirector::RenameObject(const std::u16string& name) { controller_.RenameObject(name); }
void GuiDirector::SetPointAttribute(uint8_t attribute) { controller_.SetPointAttribute(attribute); }
void GuiDirector::MovePoint(int index, int32_t x, int32_t y, uint8_t attribute) {
  controller_.MovePoint(index, x, y, attribute);
}

void GuiDirector::Undo() { controller_.Undo(); }
void GuiDirector::Redo() { controller_.Redo(); }
void GuiDirector::Cut() { controller_.Cut(); }
void GuiDirector::Copy() { controller_.Copy(); }
void GuiDirector::Paste() { controller_.Paste(); }
void GuiDirector::DeleteSelection() { controller_.DeleteSelection(); }

void GuiDirector::RotateSelection(int32_t angle) { controller_.RotateSelection(angle); }
void GuiDirector::MoveSelection(int32_t dx, int32_t dy) { controller_.MoveSelection(dx, dy); }
void GuiDirector::CenterSelection() { controller_.CenterSelection(); }
void GuiDirector::CenterSelectionHorizontally() { controller_.CenterSelectionHorizontally(); }
void GuiDirector::CenterSelectionVertically() { controller_.CenterSelectionVertically(); }

void GuiDirector::PasteFromLogoFileFlow() { controller_.PasteFromLogoFileFlow(); }

void GuiDirector::Group() { controller_.Group(); }
void GuiDirector::Ungroup() { controller_.Ungroup(); }
// The caller names the children to move, while MoveSelectedUp and MoveSelectedDown pass no objects
// and leave the choice to the controller.
void GuiDirector::MoveGroupChildUp(const std::vector<Model*>& children) {
  controller_.MoveChildInOrder(children, OrderStep::Up);
}
void GuiDirector::MoveGroupChildDown(const std::vector<Model*>& children) {
  controller_.MoveChildInOrder(children, OrderStep::Down);
}
void GuiDirector::MoveSelectedUp() { controller_.MoveInOrder(OrderStep::Up); }
void GuiDirector::MoveSelectedDown() { controller_.MoveInOrder(OrderStep::Down); }
void GuiDirector::ConvertToLines() { controller_.ConvertToLines(); }

void GuiDirector::SwapStartEnd() { controller_.SwapStartEnd(); }
void GuiDirector::AddPoint(const VecPoint& position, int32_t tolerance) {
  controller_.AddPoint(position, tolerance);
}
void GuiDirector::DeletePoint() { controller_.DeletePoint(); }
// Takes the line and index from the caller, so it does not depend on which point is selected, as
// DeletePoint leaves that to the controller.
void GuiDirector::DeleteGivenPoint(Model& line, int index) { controller_.DeletePointOf(line, index); }
void GuiDirector::CutLine(const VecPoint& position) { controller_.CutLine(position); }
void GuiDirector::ConnectLines(Model& other) { controller_.ConnectLines(other); }
void GuiDirector::TrimLine(const VecPoint& position) { controller_.TrimLine(position); }
// The refresh follows the selection so that it works from the new one; the same order holds for
// SelectObject and ReplaceSelection.
void GuiDirector::SelectGivenPoint(Model& line, int index) {
  controller_.Select(&line, index);
  controller_.Refresh();
}
void GuiDirector::SelectPointByIndex(int index) { controller_.SelectPointByIndex(index); }

void GuiDirector::SelectObject(Model* object) {
  controller_.Select(object);
  controller_.Refresh();
}
void GuiDirector::ReplaceSelection(const std::vector<Model*>& objects) {
  controller_.SetSelection(objects);
  controller_.Refresh();
}

bool GuiDirector::HandleShortCut(int key, InputModifiers modifiers) {
  return tools_->ShortCut(key, modifiers);
}
void GuiDirector::HandleKeyDown(int key, InputModifiers modifiers) { tools_->KeyDown(key, modifiers); }
void GuiDirector::HandleKeyUp(int key, InputModifiers modifiers) { tools_->KeyUp(key, modifiers); }
void GuiDirector::HandleMouseDown(MouseButton button, InputModifiers modifiers, int x, int y) {
  tools_->MouseDown(button, modifiers, {x, y});
}
void GuiDirector::HandleMouseMove(InputModifiers modifiers, int x, int y) {
  tools_->MouseMove(modifiers, {x, y});
}
void GuiDirector::HandleMouseUp(MouseButton button, InputModifiers modifiers, int x, int y) {
  tools_->MouseUp(button, modifiers, {x, y});
}

// Switches tools in a fixed order. The old rubber shape goes first, even if the hatch question is
// then declined, and the stage and entered points are reset before the button and status text
// announce the new tool.
void GuiDirector::SetToolMode(uint8_t mode) {
  tools_->HidePreview();
  if (mode == kHatchMode) {
    // A local copy, so that declining the question leaves the controller's hatch parameters as
    // they were.
    AreaHatchParameters parameters = controller_.hatchParameters();
    if (!AskFillParameters(parameters)) {
      // Declining falls back to the arrow tool through the same steps. Mode 0 does not ask
      // anything, so the call goes only one level deep.
      SetToolMode(0);
      return;
    }
    controller_.SetHatchParametersOfTool(parameters);
  }
  controller_.StoreToolMode(mode);
  // The new tool starts at its first click. Points left from an unfinished shape would otherwise
  // count as the first points of the next one.
  controller_.SetClickStage(0);
  controller_.factory().ClearPoints();
  PressToolButton(mode);
  // Modes without a text pass an empty one, so the last tool's instruction does not stay on show.
  ShowStatusText(ModeStatusText(mode));
  // This mode waits for no click: entering it performs the swap. It comes last, when the mode,
  // stage and points are already those of the new tool.
  if (mode == kSwapStartEndMode) controller_.SwapStartEnd();
}

// Ticks the matching zoom item as well as setting the view, so a zoom that comes from elsewhere
// than the menu also shows there.
void GuiDirector::SetZoom(int zoom) {
  CheckZoomItem(zoom);
  Viewer().SetZoom(zoom);
}

void GuiDirector::SetGrid(bool show, bool snap) { controller_.SetGrid(show, snap); }

// Reaches the one Snapping object in the tools' shared context, so the new pitch and angle step
// apply from the next event on, even within a running drag.
void GuiDirector::ConfigureSnapping(int32_t pitch, int32_t angleStep) {
  tools_->snapping().Configure(pitch, angleStep);
}
void GuiDirector::SetSnapEnabled(bool on) { tools_->snapping().SetEnabled(on); }
void GuiDirector::ResetDragAnchors() { tools_->ResetDragAnchors(); }
void GuiDirector::SelectionRedrawn() { tools_->SelectionRedrawn(); }

// The four parts are switched together, so they cannot differ after this call.
void GuiDirector::EnableLayout(bool enabled) {
  EnableCentring(enabled);
  EnableRotation(enabled);
  EnableMirror(enabled);
  EnableScaling(enabled);
}

}  // namespace quillet
