// The main window's handlers: each one forwards to the director.
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>

#include "editor/editing/logo_controller.h"
#include "editor/shell/copy_data_payload.h"
#include "editor/shell/desktop/logo_form.h"
#include "editor/shell/desktop/logo_gui_director.h"
#include "editor/shell/desktop/paint_box.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/virtual_keys.h"

namespace quillet {
namespace {

// Rotation of the layout commands, thousandths of a degree (negative is clockwise).
constexpr int32_t kQuarterTurn = 90000;
// SetZoom receives these through the same parameter as a zoom percentage, so neither may ever be a
// value on the zoom ladder.
constexpr int kZoomStepIn = 0;
constexpr int kZoomStepOut = -1;
// Hand-overs accepted but not yet carried out; more are refused until these
// are done.
constexpr std::size_t kMaxWaitingHandOvers = 8;

// The three fields are filled by position: shift, control, alt. The left button is not among them;
// only MouseModifiersOf sets it.
InputModifiers ModifiersOf(Qt::KeyboardModifiers modifiers) {
  return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
          modifiers.testFlag(Qt::AltModifier)};
}

// A mouse move also tells whether the left button is held.
InputModifiers MouseModifiersOf(const QMouseEvent& event) {
  InputModifiers modifiers = ModifiersOf(event.modifiers());
  // Reads the set of held buttons, since a move event names no single button of its own.
  modifiers.leftButton = event.buttons().testFlag(Qt::LeftButton);
  return modifiers;
}

// Any button other than right and middle counts as left, extra side buttons included.
MouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::Left;
  }
}

}  // namespace

// Most of the command slots below use director_ without a test, so SetDirector must have been
// called before a command can be triggered.
void TLogoForm::ClickFileNew() { director_->FileNewFlow(); }
void TLogoForm::ClickFileOpen() { director_->FileOpenFlow(); }
// The hand-over to the setup software has its own flow; the window keeps
// its command.
void TLogoForm::ClickSendToKELV() {}
void TLogoForm::FileUpLoadClick() {
  // Set before the call, so that code run by StartUpload already finds the flag in place. The
  // download slot sets its flags first for the same reason.
  uploadFlag = true;
  director_->StartUpload();
}
void TLogoForm::FileDownLoadClick() {
  downloadRequested = true;
  uploadFlag = false;
  director_->StartDownload();
}
void TLogoForm::ClickFileSave() { director_->FileSaveFlow(); }
void TLogoForm::ClickFileSaveAs() { director_->FileSaveAsFlow(); }
void TLogoForm::ClickOption() { director_->ShowPreferences(); }
// Goes through closeEvent, so leaving by the menu asks the same question as closing the window by
// its frame.
void TLogoForm::FileExitClick() { close(); }
void TLogoForm::ClickUndo() { director_->Undo(); }
void TLogoForm::ClickRedo() { director_->Redo(); }
void TLogoForm::ClickCut() { director_->Cut(); }
void TLogoForm::ClickCopy() { director_->Copy(); }
void TLogoForm::ClickPaste() { director_->Paste(); }
void TLogoForm::ClickDel() { director_->DeleteSelection(); }
void TLogoForm::ClickEnGroup() { director_->Group(); }
void TLogoForm::ClickUnGroup() { director_->Ungroup(); }
void TLogoForm::ClickToLines() { director_->ConvertToLines(); }
void TLogoForm::ClickBairitu(int zoom) { director_->SetZoom(zoom); }
void TLogoForm::ClickBairituBig() { director_->SetZoom(kZoomStepIn); }
void TLogoForm::ClickBairituSmall() { director_->SetZoom(kZoomStepOut); }
void TLogoForm::ClickZoomCenter() {
  director_->ScrollTo(0, 0);
  ViewCenter->setChecked(viewCenterMark);
}
// Each of the two grid slots flips one mark and passes the other on unchanged. With show off and
// snap on, this one calls SetGrid with true and true, and the next one with false and false.
void TLogoForm::ChangeGridShow() { director_->SetGrid(!gridShowMark, gridSnapMark); }
void TLogoForm::ChangeGridSnap() { director_->SetGrid(gridShowMark, !gridSnapMark); }
void TLogoForm::ViewSettingClick() { director_->ShowViewSettings(); }
void TLogoForm::ClickLayoutCenter() { director_->CenterSelection(); }
void TLogoForm::ClickLayoutCenterHorz() { director_->CenterSelectionHorizontally(); }
void TLogoForm::ClickLayoutCenterVert() { director_->CenterSelectionVertically(); }
void TLogoForm::ClickLayoutSpinRight() { director_->RotateSelection(-kQuarterTurn); }
void TLogoForm::ClickLayoutSpinLeft() { director_->RotateSelection(kQuarterTurn); }
void TLogoForm::ClickLayoutMoveByVal() { director_->MoveByValue(); }
void TLogoForm::ClickLayoutByValRot() { director_->RotateByValue(); }
void TLogoForm::ClickLayoutByValScale() { director_->ScaleByValue(); }
void TLogoForm::BtnOptimClick() { director_->OptimiseFlow(); }
// The numbers are positions in the table of ToolButton; renumbering a mode means changing both.
void TLogoForm::ModeArrow() { director_->SetToolMode(0); }
void TLogoForm::ModeAddLine() { director_->SetToolMode(1); }
void TLogoForm::ModeAddCurve() { director_->SetToolMode(2); }
void TLogoForm::ModeAddRect() { director_->SetToolMode(3); }
void TLogoForm::ModeAddCircle() { director_->SetToolMode(4); }
void TLogoForm::ModeAddArc() { director_->SetToolMode(5); }
void TLogoForm::ModeAddKxFont() { director_->SetToolMode(6); }
void TLogoForm::ModeAddTtFont() { director_->SetToolMode(7); }
void TLogoForm::ModeAddFill() { director_->SetToolMode(8); }
void TLogoForm::ModeXchPoint() { director_->SetToolMode(9); }
void TLogoForm::ModeDelPoint() { director_->SetToolMode(10); }
void TLogoForm::ModeAddPoint() { director_->SetToolMode(11); }
void TLogoForm::ModeCutLine() { director_->SetToolMode(12); }
void TLogoForm::ModeConnectLine() { director_->SetToolMode(13); }
void TLogoForm::ModeTrimLine() { director_->SetToolMode(14); }
void TLogoForm::ModeAddFile() { director_->PasteFromFileTool(); }
void TLogoForm::ClickDelPnt() { director_->DeletePoint(); }
void TLogoForm::ClickPointAttr0() { director_->SetPointAttribute(0); }
void TLogoForm::ClickPointAttr1() { director_->SetPointAttribute(1); }
void TLogoForm::ClickHelp() { director_->ShowManual(); }
void TLogoForm::ClickVerInfo() { director_->ShowAbout(); }
// Passes the text of the entry, not its index, so the entry's wording is what the director has to
// recognise. The director must be set before the combo's index first changes.
void TLogoForm::KxSelectComboChange() { director_->ChangeModel(ToU16(KxSelectCombo->currentText())); }

void TLogoForm::ImageOnMouseDown(QMouseEvent* event) {
  // While a transfer runs, the mouse handlers drop their events before the director sees them.
  if (transferActive) return;
  const QPoint at = event->position().toPoint();
  director_->HandleMouseDown(ButtonOf(event->button()), ModifiersOf(event->modifiers()), at.x(), at.y());
}

void TLogoForm::ImageOnMouseMove(QMouseEvent* event) {
  if (transferActive) return;
  const QPoint at = event->position().toPoint();
  director_->HandleMouseMove(MouseModifiersOf(*event), at.x(), at.y());
}

// The release position is where the cursor is now, not where the event says.
void TLogoForm::ImageOnMouseUp(QMouseEvent* event) {
  if (transferActive) return;
  const QPoint at = ImageMain->mapFromGlobal(QCursor::pos());
  // Takes the button that caused the event; on a release it is no longer in the set of held
  // buttons.
  director_->HandleMouseUp(ButtonOf(event->button()), ModifiersOf(event->modifiers()), at.x(), at.y());
}

void TLogoForm::PaintBoxOnPaint(QPainter& painter) {
  // Painting can be asked for before a director is set or after it has left, hence the null test.
  // During a transfer the drawing is not painted from here.
  if (transferActive || director_ == nullptr) return;
  director_->PaintDrawing(painter);
}

// Called by eventFilter when the viewport is resized or shown, which may also happen while no
// director is set.
void TLogoForm::ScrollBoxOnResize() {
  if (transferActive || director_ == nullptr) return;
  director_->ResizeView();
}

// Losing the focus ends the current tool: mode 0 is the arrow. Unlike the mouse handlers, this
// also runs during a transfer.
void TLogoForm::ImageOnExit() {
  if (director_ == nullptr) return;
  director_->SetToolMode(0);
  director_->Repaint();
}

void TLogoForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Gives the editing pane the focus each time the window is shown, so keys have a target and a
  // later loss of focus is reported to ImageOnExit.
  ImageEditPane->setFocus();
}

// Without a director there is nobody to ask, and the window may close.
bool TLogoForm::OnCloseQuery() { return director_ == nullptr || director_->CloseQuery(); }

void TLogoForm::closeEvent(QCloseEvent* event) {
  if (OnCloseQuery())
    event->accept();
  else
    event->ignore();
}

void TLogoForm::dragEnterEvent(QDragEnterEvent* event) {
  // Qt delivers the drop only if the drag was accepted here. Whether the item is a local file is
  // checked later, in dropEvent.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// Only the first dropped file counts.
void TLogoForm::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // If the first item is not a local file the whole drop is refused, even when later items are.
  if (urls.isEmpty() || !urls.front().isLocalFile() || director_ == nullptr) return;
  event->acceptProposedAction();
  director_->OpenDroppedFile(QStringToPath(urls.front().toLocalFile()));
}

// One zoom step per wheel notch (or per notch's worth of a fine wheel),
// about the point under the pointer.
void TLogoForm::ImageOnZoomWheel(QWheelEvent* event) {
  if (transferActive || director_ == nullptr) return;
  const int delta = event->angleDelta().y();
  // A purely sideways wheel movement has no vertical part and must not count as a zoom out.
  if (delta == 0) return;
  const QPoint inBox = event->position().toPoint();
  // The pointer is needed in two systems: inBox is the point on the drawing to zoom about, inView
  // is where that point appears in the visible area.
  const QPoint inView = ImageMain->mapTo(ScrollBox1->viewport(), inBox);
  const QSize view = ScrollBox1->viewport()->size();
  // The second pair is the way from the pointer to the middle of the view. In a view of 600 by 400
  // with the pointer at 100, 300 it is 200, -100.
  director_->ZoomAbout(delta > 0, {inBox.x(), inBox.y()},
                       {view.width() / 2 - inView.x(), view.height() / 2 - inView.y()});
}

bool TLogoForm::AcceptActivation() {
  // Comes before the refusal below, so a minimized window is restored even when the hand-over is
  // then turned down.
  if (isMinimized()) showNormal();
  if (QApplication::activeModalWidget() != nullptr || !isEnabled()) return false;
  raise();
  activateWindow();
  return true;
}

int64_t TLogoForm::OnCopyData(uint64_t dwData, const std::string& payload) {
  if (director_ == nullptr) return 0;
  switch (dwData) {
    case kCopyDataParameterText:
    case kCopyDataCommandLine:
      // The queue is tested first, so a full queue refuses without raising the window. A result of
      // 0 tells the sender that the hand-over was not accepted.
      if (handOvers_.size() >= kMaxWaitingHandOvers || !AcceptActivation()) return 0;
      handOvers_.push_back({dwData, CopyDataText(payload)});
      // The queued call runs only after this method has returned 1 to the sender.
      QMetaObject::invokeMethod(this, &TLogoForm::RunHandOvers, Qt::QueuedConnection);
      return 1;
    case kCopyDataShowFaultMarker:
      // A payload that holds no marker is ignored; the result is 0 in either case.
      if (const auto marker = FaultMarkerOf(payload)) director_->ShowFaultMarker(marker->x, marker->y);
      return 0;
    case kCopyDataHideFaultMarker: director_->HideFaultMarker(); return 0;
    default: return 0;
  }
}

void TLogoForm::RunHandOvers() {
  // A hand-over that opens a dialog runs an inner event loop, in which the next queued call can
  // arrive. That call returns here, and the outer loop picks up the waiting entry when the dialog
  // is done.
  if (runningHandOver_) return;
  runningHandOver_ = true;
  // An exception leaves through the event loop's handler; later hand-overs
  // must still run.
  const std::unique_ptr<bool, void (*)(bool*)> running(&runningHandOver_, [](bool* flag) { *flag = false; });
  // The director is tested again in each round, since carrying out a hand-over may end with it
  // gone.
  while (!handOvers_.empty() && director_ != nullptr) {
    // Taken out of the queue before it runs, so new entries may be added meanwhile and one that
    // throws is not repeated. The running entry no longer counts against the limit: eight can wait
    // behind it.
    const HandOver next = std::move(handOvers_.front());
    handOvers_.pop_front();
    if (next.dwData == kCopyDataParameterText)
      director_->TakeParameterText(next.text);
    else
      director_->TakeHandedOverCommandLine(next.text);
  }
}

bool TLogoForm::eventFilter(QObject* watched, QEvent* event) {
  // Only observes: the event goes on to the viewport's normal handling below.
  if (watched == ScrollBox1->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
    ScrollBoxOnResize();
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  if (key && director_ != nullptr) return HandleKeyEvent(watched, static_cast<QKeyEvent*>(event));
  return QMainWindow::eventFilter(watched, event);
}

// Every key of the window's controls reaches the director once, on its way
// to the control with the focus (or to the window when none has it).
bool TLogoForm::HandleKeyEvent(QObject* watched, QKeyEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // The filter covers the whole application, so keys for dialogs and for objects that are not
  // widgets are passed on untouched.
  if (widget == nullptr || widget->window() != this) return false;
  QWidget* focus = QApplication::focusWidget();
  // A key that a control ignores is offered to its parents in turn, and each offer passes through
  // the filter. Accepting only the focus widget keeps the director from seeing the same press
  // again.
  if (focus != nullptr ? widget != focus : widget != this) return false;
  const int key = VirtualKeyOf(event->key());
  const InputModifiers modifiers = ModifiersOf(event->modifiers());
  if (event->type() == QEvent::KeyRelease) {
    director_->HandleKeyUp(key, modifiers);
    return false;
  }
  // True stops the event: a key used as a shortcut reaches neither HandleKeyDown nor the control.
  // All other presses and every release go on to the control as well.
  if (director_->HandleShortCut(key, modifiers)) return true;
  director_->HandleKeyDown(key, modifiers);
  return false;
}

}  // namespace quillet
