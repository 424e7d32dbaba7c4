// The command states: each sets every control that carries the command, the
// menu item, its pop-up twin and its tool button.
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <initializer_list>

#include "editor/shell/desktop/logo_form.h"
#include "editor/shell/desktop/logo_gui_director.h"
#include "editor/shell/desktop/obj_info_frame.h"

namespace quillet {
namespace {

void SetEnabled(std::initializer_list<QAction*> controls, bool enabled) {
  for (QAction* control : controls) control->setEnabled(enabled);
}

}  // namespace

void LogoGuiDirector::EnableUndo(bool on) { SetEnabled({form_.EditUndo, form_.BtnUndo}, on); }
void LogoGuiDirector::EnableRedo(bool on) { SetEnabled({form_.EditRedo, form_.BtnRedo}, on); }
void LogoGuiDirector::EnableCut(bool on) {
  SetEnabled({form_.EditCut, form_.PopObjCut, form_.BtnEditCut}, on);
}
void LogoGuiDirector::EnableCopy(bool on) {
  SetEnabled({form_.EditCopy, form_.PopObjCopy, form_.BtnEditCopy}, on);
}
void LogoGuiDirector::EnablePaste(bool on) {
  SetEnabled({form_.EditPaste, form_.PopObjPaste, form_.PopNonPaste, form_.BtnEditPaste}, on);
}
void LogoGuiDirector::EnableDelete(bool on) {
  SetEnabled({form_.EditDel, form_.PopObjDel}, on);
  objInfoFrame_->EnableDelete(on);
}

void LogoGuiDirector::CheckZoomItem(int zoom) {
  QAction* item = form_.ZoomItem(zoom);
  if (item != nullptr) {
    item->setChecked(true);
    return;
  }
  // A value off the ladder checks no item.
  form_.BairituGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  if (QAction* checked = form_.BairituGroup->checkedAction()) checked->setChecked(false);
  form_.BairituGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
}

void LogoGuiDirector::EnableZoomIn(bool on) { form_.BtnZoomIn->setEnabled(on); }
void LogoGuiDirector::EnableZoomOut(bool on) { form_.BtnZoomOut->setEnabled(on); }

void LogoGuiDirector::CheckViewCenter(bool checked) {
  form_.viewCenterMark = checked;
  form_.ViewCenter->setCheckable(true);
  form_.ViewCenter->setChecked(checked);
}

// A menu sets its own item from its enabled state whenever that changes, as
// it does when the disabled window is enabled again: the menu itself carries
// the state, so that the item follows it.
void LogoGuiDirector::EnableLayout(bool on) {
  form_.Layout->setEnabled(on);
  form_.PopObjLayout->setEnabled(on);
  GuiDirector::EnableLayout(on);
}

void LogoGuiDirector::EnableCentring(bool on) {
  SetEnabled({form_.LayoutVCenter, form_.LayoutHCenter, form_.LayoutCenter, form_.LayoutMove,
              form_.PopLayoutVCenter, form_.PopLayoutHCenter, form_.PopLayoutCenter, form_.PopLayoutMove,
              form_.BtnLayoutCV, form_.BtnLayoutCH, form_.BtnLayoutC},
             on);
}

void LogoGuiDirector::EnableRotation(bool on) {
  SetEnabled({form_.LayoutRotateCW, form_.LayoutRotateCCW, form_.LayoutRotate, form_.PopLayoutRotateCW,
              form_.PopLayoutRotateCCW, form_.PopLayoutRotate},
             on);
}

void LogoGuiDirector::EnableMirror(bool on) {
  SetEnabled({form_.LayoutFlipH, form_.LayoutFlipV, form_.PopLayoutFlipH, form_.PopLayoutFlipV}, on);
}

void LogoGuiDirector::EnableScaling(bool on) { SetEnabled({form_.LayoutScale, form_.PopLayoutScale}, on); }
void LogoGuiDirector::EnableSwapStartEnd(bool on) {
  SetEnabled({form_.PopObjChgStEnd, form_.BtnChangeStart}, on);
}
void LogoGuiDirector::EnableDeletePointTool(bool on) { form_.BtnDelPoint->setEnabled(on); }
void LogoGuiDirector::EnableAddPointTool(bool on) { form_.BtnAddPoint->setEnabled(on); }
void LogoGuiDirector::EnableCutLineTool(bool on) { form_.BtnCutLine->setEnabled(on); }
void LogoGuiDirector::EnableConnectTool(bool on) { form_.BtnConnectLine->setEnabled(on); }
void LogoGuiDirector::EnableTrimTool(bool on) { form_.BtnTrimLine->setEnabled(on); }
void LogoGuiDirector::EnableGroup(bool on) {
  form_.PopObjPartsGroup->setEnabled(on);
  objInfoFrame_->EnableGroup(on);
}
void LogoGuiDirector::EnableUngroup(bool on) {
  form_.PopObjPartsUnGroup->setEnabled(on);
  objInfoFrame_->EnableUngroup(on);
}
// The order buttons belong to the property panel; their state is kept for it.
void LogoGuiDirector::EnablePanelOrderUp(bool on) {
  panelOrderUp_ = on;
  objInfoFrame_->EnableOrderUp(on);
}
void LogoGuiDirector::EnablePanelOrderDown(bool on) {
  panelOrderDown_ = on;
  objInfoFrame_->EnableOrderDown(on);
}
void LogoGuiDirector::EnableConvertToLines(bool on) { form_.PopObjPartsToLines->setEnabled(on); }

void LogoGuiDirector::PressToolButton(uint8_t mode) {
  for (uint8_t button = 0; button < 15; ++button) {
    if (QAction* tool = form_.ToolButton(button); tool->isCheckable()) tool->setChecked(button == mode);
  }
}

void LogoGuiDirector::CheckGrid(bool checked) {
  form_.gridShowMark = checked;
  form_.ViewGridShow->setChecked(checked);
  form_.BtnZoomGrid->setChecked(checked);
}

void LogoGuiDirector::CheckSnap(bool checked) {
  form_.gridSnapMark = checked;
  form_.ViewGridSnap->setChecked(checked);
}

void LogoGuiDirector::EnableFileNew(bool on) { SetEnabled({form_.FileNew, form_.BtnFileNew}, on); }
void LogoGuiDirector::EnableFileOpen(bool on) { SetEnabled({form_.FileOpen, form_.BtnFileOpen}, on); }
void LogoGuiDirector::EnableFileSave(bool on) { SetEnabled({form_.FileSave, form_.BtnFileSave}, on); }
void LogoGuiDirector::EnableFileSaveAs(bool on) { form_.FileSaveAs->setEnabled(on); }
// The hand-over commands are never shown; a hidden item reads as disabled,
// so the state they would have is kept here too.
void LogoGuiDirector::EnableHandOver(bool on) {
  handOverEnabled_ = on;
  SetEnabled({form_.FileUpdate, form_.BtnFileSendToKelv}, on);
}
void LogoGuiDirector::EnableModelSelector(bool on) { form_.KxSelectCombo->setEnabled(on); }

}  // namespace quillet
