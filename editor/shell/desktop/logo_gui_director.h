#pragma once
// The director of the editor's window: the controller's feedback goes to the
// main form's controls, its questions to the message box and the file
// dialog, its drawing to the viewer; the form's commands come back here and
// go on to the controller.
#include <QPointer>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "editor/editing/tools/gui_director.h"

class QAction;
class QMenu;
class QPainter;
class QWidget;

namespace quillet {

class LogoController;
class ModelViewer;
class TKelvParam;
class TLogoForm;
class TFillProgressForm;
class TMsgWaitForm;
class TObjInfoFrame;
class QtTransferWindow;

class LogoGuiDirector : public GuiDirector {
 public:
  // Builds the viewer on the form's drawing area and the hidden wait window,
  // and registers itself in the form. Both must outlive the director.
  LogoGuiDirector(LogoController& controller, TLogoForm& form);
  ~LogoGuiDirector() override;

  // --- commands of the window ---
  void FileNewFlow();
  void FileOpenFlow();
  void FileSaveFlow();
  void FileSaveAsFlow();
  void OptimiseFlow();
  // Upload of the document to the marker controller, download from it.
  void StartUpload();
  void StartDownload();
  // The paste-from-file tool: its button shows pressed while the flow runs.
  void PasteFromFileTool();
  void ChangeModel(const std::u16string& modelName);
  void ShowAbout();
  // The close query: false keeps the window open; a window that closes has
  // its settings saved first.
  bool CloseQuery();
  void PaintDrawing(QPainter& painter);

  // --- requests from other programs and the desktop ---
  // The setup software's parameter text: linked mode for its model.
  void TakeParameterText(std::u16string_view text);
  // A second instance's command line: open its file.
  void TakeHandedOverCommandLine(std::u16string_view commandLine);
  // A file dropped on the window.
  void OpenDroppedFile(const std::filesystem::path& path);
  void ShowFaultMarker(int32_t x, int32_t y);
  void HideFaultMarker();
  // The first document of the run, from the program's command line.
  void StartWithCommandLine(std::u16string_view commandLine);

  // --- view and tools ---
  // 0 steps in, -1 steps out along the zoom ladder; any other value is the
  // zoom itself.
  void SetZoom(int zoom) override;
  void MoveByValue() override;
  void RotateByValue() override;
  void ScaleByValue() override;
  // One zoom step in or out that keeps the model point under the pixel `at`
  // of the drawing where it was on the screen; `toMiddle` is the way from
  // that pixel to the middle of the view.
  void ZoomAbout(bool in, PixelPoint at, PixelPoint toMiddle);
  void ScrollTo(int32_t x, int32_t y) override;
  void ResizeView() override;
  void ShowManual() override;
  // The preferences: on OK the settings are saved and applied.
  void ShowPreferences() override;
  // The view settings: on OK saved and applied; a background previewed and
  // then cancelled is taken back.
  void ShowViewSettings() override;
  bool HandleShortCut(int key, InputModifiers modifiers) override;
  void SetHoverCursor(HoverCursor cursor) override;
  void SetObjectListOption(bool show) override;
  void Repaint() override;

  void ApplyLanguage() override;
  void ShowMachineModels(const std::vector<std::u16string>& names, const std::u16string& current) override;
  void ShowGroupInfo(MdlGroup& root, const std::vector<Model*>& selection) override;
  void ShowObjectInfo(Model& object, int pointIndex) override;
  void ShowStatusText(std::u16string_view text) override;
  void ShowCursorPosition(int32_t x, int32_t y) override;
  void ShowDocumentName(const std::filesystem::path& file, bool modified) override;

  // --- command states ---
  void EnableUndo(bool enabled) override;
  void EnableRedo(bool enabled) override;
  void EnableCut(bool enabled) override;
  void EnableCopy(bool enabled) override;
  void EnablePaste(bool enabled) override;
  void EnableDelete(bool enabled) override;
  void CheckZoomItem(int zoom) override;
  void EnableZoomIn(bool enabled) override;
  void EnableZoomOut(bool enabled) override;
  void CheckViewCenter(bool checked) override;
  void EnableLayout(bool enabled) override;
  void EnableCentring(bool enabled) override;
  void EnableRotation(bool enabled) override;
  void EnableMirror(bool enabled) override;
  void EnableScaling(bool enabled) override;
  void EnableSwapStartEnd(bool enabled) override;
  void EnableDeletePointTool(bool enabled) override;
  void EnableAddPointTool(bool enabled) override;
  void EnableCutLineTool(bool enabled) override;
  void EnableConnectTool(bool enabled) override;
  void EnableTrimTool(bool enabled) override;
  void EnableGroup(bool enabled) override;
  void EnableUngroup(bool enabled) override;
  void EnablePanelOrderUp(bool enabled) override;
  void EnablePanelOrderDown(bool enabled) override;
  void EnableConvertToLines(bool enabled) override;
  void PressToolButton(uint8_t mode) override;
  void CheckGrid(bool checked) override;
  void CheckSnap(bool checked) override;
  void EnableFileNew(bool enabled) override;
  void EnableFileOpen(bool enabled) override;
  void EnableFileSave(bool enabled) override;
  void EnableFileSaveAs(bool enabled) override;
  void EnableHandOver(bool enabled) override;
  void EnableModelSelector(bool enabled) override;

  // --- questions and dialogs ---
  int ShowMessage(std::u16string_view text, MessageKind kind) override;
  std::optional<std::filesystem::path> AskOpenFile(FileDialogMode mode,
                                                   const std::filesystem::path& folder) override;
  std::optional<SaveDialogChoice> AskSaveFile(const std::filesystem::path& folder) override;
  std::optional<OptimizeOptions> AskOptimiseOptions(const OptimizeOptions& options) override;
  bool AskFillParameters(AreaHatchParameters& parameters) override;
  void ReleasePasteFromFileButton() override;

  void SetBusy(bool busy) override;
  ViewerPort& Viewer() override;

  // --- the window's own operations of the director ---
  // The point pop-up's two items: end-point properties or segment kinds.
  void SetPointAttributeCaptions(bool endPoint) override;
  bool IsEditPaneFocused() const override;
  PanelFocus PropertyPanelFocus() const override;
  void FocusTextField() override;
  void FocusEditPane() override;
  void EnableMainForm(bool enabled) override;
  void PopUpObjectMenu(int x, int y) override;
  void PopUpPointMenu(int x, int y) override;
  void PopUpEmptyMenu(int x, int y) override;

  int zoom() const { return zoom_; }
  bool panelOrderUpEnabled() const { return panelOrderUp_; }
  bool panelOrderDownEnabled() const { return panelOrderDown_; }
  bool handOverEnabled() const { return handOverEnabled_; }
  ModelViewer& modelViewer() { return *viewer_; }
  TMsgWaitForm& waitForm() { return *waitForm_; }
  FillProgress& FillProgressWindow() override;
  TFillProgressForm& fillProgressForm() { return *fillProgress_; }
  TLogoForm& form() { return form_; }
  TObjInfoFrame& objInfoFrame();

 private:
  LogoController& logoController();
  void PlacePropertyPanel();
  // Asks the opening question for a modified document; true to go on.
  bool SaveBeforeOpening(const std::filesystem::path& path);
  std::optional<std::filesystem::path> ResolvedFile(const TKelvParam& parameters);
  std::optional<std::filesystem::path> LinkedModeFile(const TKelvParam& parameters);
  void EnterLinkedMode(const std::u16string& model, const std::filesystem::path& file);
  void OpenHandedOverFile(const std::filesystem::path& path, std::string_view source);
  void PopUp(QMenu& menu, int x, int y);
  void DisableMainForm();
  void ReenableMainForm();

  TLogoForm& form_;
  std::unique_ptr<ModelViewer> viewer_;
  // A child of the form's panel pane: Qt destroys it with the form, unless
  // the director goes first and takes it along.
  QPointer<TObjInfoFrame> objInfoFrame_;
  std::unique_ptr<TMsgWaitForm> waitForm_;
  std::unique_ptr<TFillProgressForm> fillProgress_;
  std::unique_ptr<QtTransferWindow> transfer_;
  QPointer<QWidget> focusBeforeDisabled_;
  bool panelOrderUp_ = false;
  bool panelOrderDown_ = false;
  bool handOverEnabled_ = false;
  int zoom_ = 100;
};

}  // namespace quillet
