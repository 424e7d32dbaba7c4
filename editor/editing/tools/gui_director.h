#pragma once
// The layer between the main window and the document controller. Every user
// action the window forwards has one operation here, implemented once by
// passing it on to the controller or to the editing tools; the feedback the
// controller needs (gui_feedback.h) is the implementer's: the editor's
// window implements it, a test director records it and scripts the answers.
// The feedback the window may leave alone does nothing here.
//
// The operations keep their slot order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/editing/gui_feedback.h"
#include "editor/model/param_font.h"
#include "editor/model/params.h"
#include "editor/model/shape_params.h"
#include "editor/model/vec_point.h"

namespace quillet {

class EditingTools;
class LogoController;

class GuiDirector : public GuiFeedback {
 public:
  // `controller` must outlive the director (it owns it).
  explicit GuiDirector(LogoController& controller);

  virtual void CreatePanels() {}
  ~GuiDirector() override;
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
  void SetToolMode(uint8_t mode) override;
  void SetZoom(int zoom) override;
  void ScrollTo(int32_t /*x*/, int32_t /*y*/) override {}
  void ResizeView() override {}
  virtual void SetGrid(bool show, bool snap);
  virtual void ShowManual() {}
  void ShowViewSettings() override {}
  virtual void ShowPreferences() {}
  void Repaint() override {}

  // --- feedback the window may leave alone ---
  void ApplyLanguage() override {}
  void ShowCursorPosition(int32_t /*x*/, int32_t /*y*/) override {}
  void ShowDocumentName(const std::filesystem::path& /*file*/, bool /*modified*/) override {}
  // Passes the flag on to the four parts of the layout menu.
  void EnableLayout(bool enabled) override;
  FillProgress& FillProgressWindow() override { return silentFill_; }
  void PopUpObjectMenu(int /*x*/, int /*y*/) override {}
  void PopUpPointMenu(int /*x*/, int /*y*/) override {}
  void PopUpEmptyMenu(int /*x*/, int /*y*/) override {}
  void ReleasePasteFromFileButton() override {}
  void FocusTextField() override {}
  void FocusEditPane() override {}
  void EnableMainForm(bool /*enabled*/) override {}
  void SetPointAttributeCaptions(bool /*endPoint*/) override {}
  bool IsEditPaneFocused() const override { return true; }
  PanelFocus PropertyPanelFocus() const override { return PanelFocus::None; }
  void SetHoverCursor(HoverCursor /*cursor*/) override {}
  void SetObjectListOption(bool /*show*/) override {}

  // --- feedback the editing tools answer ---
  void ConfigureSnapping(int32_t pitch, int32_t angleStep) override;
  void SetSnapEnabled(bool on) override;
  void ResetDragAnchors() override;
  void SelectionRedrawn() override;

 protected:
  LogoController& controller() { return controller_; }

 private:
  LogoController& controller_;
  std::unique_ptr<EditingTools> tools_;
  SilentFillProgress silentFill_;
};

}  // namespace quillet
