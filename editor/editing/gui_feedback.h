#pragma once
// What the document controller and the editing tools need of the window:
// command states, status texts, panels, message boxes, questions, file
// dialogs, the busy indicator and the drawing area. The window's director
// implements it (editor/editing/gui_director.h), as do the batch export's
// and the tests' directors.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editing/area_hatch_parameters.h"
#include "editor/editing/message_kind.h"
#include "editor/editing/viewer/viewer_port.h"
#include "editor/geometry/optimiser/optimiser.h"
#include "editor/geometry/raster/fill_progress.h"

namespace quillet {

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
enum class HoverCursor { Default, SizeNeSw, SizeWe, SizeNwSe, SizeNs, Cross, Rotate };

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

class GuiFeedback {
 public:
  virtual ~GuiFeedback() = default;

  // --- view and tools ---
  // Stores the mode, resets the click stage and the entered points, presses
  // the mode's button and shows its status text.
  virtual void SetToolMode(uint8_t mode) = 0;
  virtual void SetZoom(int zoom) = 0;
  virtual void ScrollTo(int32_t x, int32_t y) = 0;
  virtual void ResizeView() = 0;
  virtual void Repaint() = 0;

  // --- panels, texts, models ---
  virtual void ApplyLanguage() = 0;
  // Fills the model selector with `names` and shows `current` without
  // raising its change event.
  virtual void ShowMachineModels(const std::vector<std::u16string>& names, const std::u16string& current) = 0;
  virtual void ShowGroupInfo(MdlGroup& root, const std::vector<Model*>& selection) = 0;
  virtual void ShowObjectInfo(Model& object, int pointIndex) = 0;
  virtual void ShowStatusText(std::u16string_view text) = 0;
  virtual void ShowCursorPosition(int32_t x, int32_t y) = 0;
  // The document's file (empty while it has none) and whether it has changes
  // not saved, for the window's title.
  virtual void ShowDocumentName(const std::filesystem::path& file, bool modified) = 0;

  // --- command states ---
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
  virtual void EnableLayout(bool enabled) = 0;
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

  // --- questions and dialogs ---
  // A message box; returns the result of the button chosen (message_kind.h).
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
  virtual FillProgress& FillProgressWindow() = 0;
  // The pop-up menus at a pixel of the drawing area: for the selection, for
  // a selected point, for the empty drawing.
  virtual void PopUpObjectMenu(int x, int y) = 0;
  virtual void PopUpPointMenu(int x, int y) = 0;
  virtual void PopUpEmptyMenu(int x, int y) = 0;
  // The view settings dialog (also after a background picture failed).
  virtual void ShowViewSettings() = 0;
  // Releases the paste-from-file tool button after a cancelled dialog.
  virtual void ReleasePasteFromFileButton() = 0;

  virtual void SetBusy(bool busy) = 0;
  // The property panel's text field takes the keyboard focus (a new text
  // object is typed there at once).
  virtual void FocusTextField() = 0;
  virtual void FocusEditPane() = 0;
  // False disables the main window and shows the hourglass; true restores both.
  virtual void EnableMainForm(bool enabled) = 0;
  // The point pop-up's two items: the properties of an end point (true) or
  // the segment kinds of an interior point.
  virtual void SetPointAttributeCaptions(bool endPoint) = 0;
  virtual bool IsEditPaneFocused() const = 0;
  virtual PanelFocus PropertyPanelFocus() const = 0;
  virtual void SetHoverCursor(HoverCursor cursor) = 0;
  // The settings the tools read: the object-list option and snapping.
  virtual void SetObjectListOption(bool show) = 0;
  virtual void ConfigureSnapping(int32_t pitch, int32_t angleStep) = 0;
  virtual void SetSnapEnabled(bool on) = 0;
  // Forgets the positions a drag of the tools started from.
  virtual void ResetDragAnchors() = 0;

  // The drawing area was cleared and the document drawn: the selection
  // frame is rebuilt and drawn on top.
  virtual void SelectionRedrawn() = 0;

  // The drawing area.
  virtual ViewerPort& Viewer() = 0;
};

}  // namespace quillet
