#pragma once
// The layer between the main window and the document controller. Every user
// action the window forwards has one operation here, and every piece of
// feedback the controller needs (command states, status texts, message
// boxes, questions, file dialogs, the busy indicator, the drawing area) is
// one operation too. The editor's window implements the feedback; a test
// director records it and scripts the answers.
//
// The operations keep their slot order. Actions the window forwards are
// implemented here once, by passing them on to the controller; the
// feedback operations are the implementer's.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editing/area_hatch_parameters.h"
#include "editor/editing/viewer_port.h"
#include "editor/geometry/fill_progress.h"
#include "editor/geometry/optimiser.h"
#include "editor/model/param_font.h"
#include "editor/model/params.h"
#include "editor/model/shape_params.h"
#include "editor/model/vec_point.h"
#include "editor/shell/message_box.h"

namespace quillet {

class EditingTools;
class LogoController;
class MdlGroup;
class Model;

// The four uses of the logo file dialog.
enum class FileDialogMode { Open = 0, Save = 1, Paste = 2, Font = 3 };

// What the save dialog returns: the chosen file and the logo name typed in
// its side panel.
struct SaveDialogChoice {
  std::filesystem::path path;
  std::u16string logoName;
};

// The drawing area's cursor over a handle or target.
enum class HoverCursor { Default, SizeNeSw, SizeWe, SizeNwSe, SizeNs, Cross };

// Keyboard and mouse input as the window hands it over.
struct InputModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool leftButton = false;  // held during a mouse move
};
enum class MouseButton { Left, Right, Middle };

// The property panel's control that has the keyboard focus, as far as the
// keys of the drawing area care.
enum class PanelFocus { None, ObjectList, GroupMemberList };

class GuiDirector {
 public:
  // `controller` must outlive the director (it owns it).
  explicit GuiDirector(LogoController& controller);

  virtual void CreatePanels() {}
  virtual ~GuiDirector();
  GuiDirector(const GuiDirector&) = delete;
  GuiDirector& operator=(const GuiDirector&) = delete;

  // --- forwarded to the controller ---
  virtual void SetRectParameters(const ParamRect& param);
  virtual void SetCircleParameters(const ParamCircle& param);
  virtual void SetArcParameters(const ParamArc& param);
  virtual void SetTextParameters(const ParamFont& param);
  virtual void SetTextParametersAgain(const ParamFont& param);
  virtual void SetBoldParameters(const ParamBold& param);
  virtual void SetHatchParameters(const ParamHatch& param);
  virtual void RenameObject(const std::u16string& name);
  virtual void SetPointAttribute(uint8_t attribute);
  virtual void MovePoint(int index, int32_t x, int32_t y, uint8_t attribute);

  virtual void Undo();
  virtual void Redo();
  virtual void Cut();
  virtual void Copy();
  virtual void Paste();
  virtual void DeleteSelection();

  // The by-value dialogs come with the layout dialogs; the operations behind
  // them are the controller's.
  virtual void RotateByValue() {}
  virtual void RotateSelection(int32_t angle);
  virtual void MoveByValue() {}
  virtual void MoveSelection(int32_t dx, int32_t dy);
  virtual void CenterSelection();
  virtual void CenterSelectionHorizontally();
  virtual void CenterSelectionVertically();
  virtual void ScaleByValue() {}

  virtual void PasteFromLogoFileFlow();

  virtual void Group();
  virtual void Ungroup();
  virtual void MoveGroupChildUp(const std::vector<Model*>& children);
  virtual void MoveGroupChildDown(const std::vector<Model*>& children);
  virtual void MoveSelectedUp();
  virtual void MoveSelectedDown();
  virtual void ConvertToLines();

  virtual void SwapStartEnd();
  virtual void AddPoint(const VecPoint& position, int32_t tolerance);
  virtual void DeletePoint();
  virtual void DeleteGivenPoint(Model& line, int index);
  virtual void CutLine(const VecPoint& position);
  virtual void ConnectLines(Model& other);
  virtual void TrimLine(const VecPoint& position);
  virtual void SelectGivenPoint(Model& line, int index);
  virtual void SelectPointByIndex(int index);

  virtual void SelectObject(Model* object);
  virtual void ReplaceSelection(const std::vector<Model*>& objects);

  // --- keyboard and mouse: the tools of the drawing area ---
  // Keys the window previews before its controls; true when taken.
  virtual bool HandleShortCut(int key, InputModifiers modifiers);
  virtual void HandleKeyDown(int key, InputModifiers modifiers);
  virtual void HandleKeyUp(int key, InputModifiers modifiers);
  // Positions are pixels of the drawing area.
  virtual void HandleMouseDown(MouseButton button, InputModifiers modifiers, int x, int y);
  virtual void HandleMouseMove(InputModifiers modifiers, int x, int y);
  virtual void HandleMouseUp(MouseButton button, InputModifiers modifiers, int x, int y);

  // --- view and tools ---
  // Stores the mode, resets the click stage and the entered points, presses
  // the mode's button and shows its status text.
  virtual void SetToolMode(uint8_t mode);
  virtual void SetZoom(int zoom);
  virtual void ScrollTo(int32_t /*x*/, int32_t /*y*/) {}
  virtual void ResizeView() {}
  virtual void SetGrid(bool show, bool snap);
  virtual void ShowManual() {}
  virtual void ShowViewSettings() {}
  virtual void ShowPreferences() {}
  virtual void Repaint() {}

  // --- feedback: panels, texts, models ---
  virtual void ApplyLanguage() {}
  // Fills the model selector with `names` and shows `current` without
  // raising its change event.
  virtual void ShowMachineModels(const std::vector<std::u16string>& names, const std::u16string& current) = 0;
  virtual void ShowGroupInfo(MdlGroup& root, const std::vector<Model*>& selection) = 0;
  virtual void ShowObjectInfo(Model& object, int pointIndex) = 0;
  virtual void ShowStatusText(std::u16string_view text) = 0;
  virtual void ShowCursorPosition(int32_t /*x*/, int32_t /*y*/) {}

  // --- feedback: command states ---
  virtual void EnableUndo(bool enabled) = 0;
  virtual void EnableRedo(bool enabled) = 0;
  virtual void EnableCut(bool enabled) = 0;
  virtual void EnableCopy(bool enabled) = 0;
  virtual void EnablePaste(bool enabled) = 0;
  virtual void EnableDelete(bool enabled) = 0;
  virtual void CheckZoomItem(int zoom) = 0;
  virtual void EnableZoomIn(bool enabled) = 0;
  virtual void EnableZoomOut(bool enabled) = 0;
  virtual void CheckViewCenter(bool checked) = 0;
  // The whole layout menu; passes the flag on to the next four.
  virtual void EnableLayout(bool enabled);
  virtual void EnableCentring(bool enabled) = 0;
  virtual void EnableRotation(bool enabled) = 0;
  virtual void EnableMirror(bool enabled) = 0;
  virtual void EnableScaling(bool enabled) = 0;
  virtual void EnableSwapStartEnd(bool enabled) = 0;
  virtual void EnableDeletePointTool(bool enabled) = 0;
  virtual void EnableAddPointTool(bool enabled) = 0;
  virtual void EnableCutLineTool(bool enabled) = 0;
  virtual void EnableConnectTool(bool enabled) = 0;
  virtual void EnableTrimTool(bool enabled) = 0;
  virtual void EnableGroup(bool enabled) = 0;
  virtual void EnableUngroup(bool enabled) = 0;
  virtual void EnablePanelOrderUp(bool enabled) = 0;
  virtual void EnablePanelOrderDown(bool enabled) = 0;
  virtual void EnableConvertToLines(bool enabled) = 0;
  virtual void PressToolButton(uint8_t mode) = 0;
  virtual void CheckGrid(bool checked) = 0;
  virtual void CheckSnap(bool checked) = 0;
  // The file commands that change with linked mode.
  virtual void EnableFileNew(bool enabled) = 0;
  virtual void EnableFileOpen(bool enabled) = 0;
  virtual void EnableFileSave(bool enabled) = 0;
  virtual void EnableFileSaveAs(bool enabled) = 0;
  virtual void EnableHandOver(bool enabled) = 0;
  virtual void EnableModelSelector(bool enabled) = 0;

  // --- feedback: questions and dialogs ---
  // A message box; returns the result of the button chosen (message_box.h).
  virtual int ShowMessage(std::u16string_view text, MessageKind kind) = 0;
  // The logo file dialog starting in `folder`; none when cancelled.
  virtual std::optional<std::filesystem::path> AskOpenFile(FileDialogMode mode,
                                                           const std::filesystem::path& folder) = 0;
  virtual std::optional<SaveDialogChoice> AskSaveFile(const std::filesystem::path& folder) = 0;
  // The optimisation dialog preset with `options`; none when cancelled.
  virtual std::optional<OptimizeOptions> AskOptimiseOptions(const OptimizeOptions& options) = 0;
  // The hatching dialog on `parameters`; true when confirmed.
  virtual bool AskFillParameters(AreaHatchParameters& parameters) = 0;
  // The progress of the area hatching while it runs.
  virtual FillProgress& FillProgressWindow() { return silentFill_; }
  // The pop-up menus at a pixel of the drawing area: for the selection, for
  // a selected point, for the empty drawing.
  virtual void PopUpObjectMenu(int /*x*/, int /*y*/) {}
  virtual void PopUpPointMenu(int /*x*/, int /*y*/) {}
  virtual void PopUpEmptyMenu(int /*x*/, int /*y*/) {}
  // Releases the paste-from-file tool button after a cancelled dialog.
  virtual void ReleasePasteFromFileButton() {}

  virtual void SetBusy(bool busy) = 0;
  // The property panel's text field takes the keyboard focus (a new text
  // object is typed there at once).
  virtual void FocusTextField() {}
  virtual void FocusEditPane() {}
  // False disables the main window and shows the hourglass; true restores both.
  virtual void EnableMainForm(bool /*enabled*/) {}
  // The point pop-up's two items: the properties of an end point (true) or
  // the segment kinds of an interior point.
  virtual void SetPointAttributeCaptions(bool /*endPoint*/) {}
  virtual bool IsEditPaneFocused() const { return true; }
  virtual PanelFocus PropertyPanelFocus() const { return PanelFocus::None; }
  virtual void SetHoverCursor(HoverCursor cursor) { (void)cursor; }
  // The settings the tools read: the object-list option and snapping.
  virtual void SetObjectListOption(bool show) { (void)show; }
  virtual void ConfigureSnapping(int32_t pitch, int32_t angleStep);
  virtual void SetSnapEnabled(bool on);
  // Forgets the positions a drag of the tools started from.
  virtual void ResetDragAnchors();

  // The drawing area was cleared and the document drawn: the selection
  // frame is rebuilt and drawn on top.
  void SelectionRedrawn();

  // The drawing area.
  virtual ViewerPort& Viewer() = 0;

 protected:
  LogoController& controller() { return controller_; }

 private:
  LogoController& controller_;
  std::unique_ptr<EditingTools> tools_;
  SilentFillProgress silentFill_;
};

}  // namespace quillet
