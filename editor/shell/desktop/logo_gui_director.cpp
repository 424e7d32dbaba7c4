/*
 * Carries out the user's commands on the main window and shows the controller's results in it.
 * Commands go from the window to the logo controller, and the controller's questions, messages and
 * display updates come back through the methods here to the form, the viewer, the property panel
 * and the helper windows. Files named by a command line, another program or a drop pass the path,
 * model and save checks that apply to them before a document is replaced. The zoom, the viewer's
 * scale and the state of the zoom controls change together in SetZoom. Disabling and enabling the
 * form come in pairs that share one remembered focus widget.
 */
#include "editor/shell/desktop/logo_gui_director.h"

#include <fmt/format.h>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>

#include "editor/editing/logo_controller.h"
#include "editor/model/mdl_group.h"
#include "editor/shell/desktop/fill_para_form.h"
#include "editor/shell/desktop/fill_progress_form.h"
#include "editor/shell/desktop/kx_open_dlg.h"
#include "editor/shell/desktop/layout_value_forms.h"
#include "editor/shell/desktop/logo_form.h"
#include "editor/shell/desktop/model_viewer.h"
#include "editor/shell/desktop/msg_dlg.h"
#include "editor/shell/desktop/msg_wait_form.h"
#include "editor/shell/desktop/obj_info_frame.h"
#include "editor/shell/desktop/qt_transfer_window.h"
#include "editor/shell/desktop/optimize_form.h"
#include "editor/shell/desktop/option_form.h"
#include "editor/shell/desktop/paint_box.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/screen_density.h"
#include "editor/shell/desktop/tool_icons.h"
#include "editor/shell/desktop/view_cfg_form.h"
#include "editor/shell/desktop/virtual_keys.h"
#include "editor/shell/zoom_ladder.h"
#include "editor/transfer/kelv_param.h"
#include "platform/code_page.h"
#include "platform/log_sink.h"

namespace quillet {
namespace {

// This value and the next are not zooms but orders to SetZoom to move one step from the current
// zoom. They share its int argument, so no real zoom may be 0 or -1.
constexpr int kZoomStepIn = 0;
constexpr int kZoomStepOut = -1;
// The wait window sits this far left of the editing pane's middle.
constexpr int kWaitWindowHalfWidth = 100;

// There is no default label, so a compiler can report a new enumerator left out here; such a value
// would get the arrow.
QCursor CursorOf(HoverCursor cursor) {
  switch (cursor) {
    case HoverCursor::SizeNeSw: return Qt::SizeBDiagCursor;
    case HoverCursor::SizeWe: return Qt::SizeHorCursor;
    case HoverCursor::SizeNwSe: return Qt::SizeFDiagCursor;
    case HoverCursor::SizeNs: return Qt::SizeVerCursor;
    case HoverCursor::Cross: return Qt::CrossCursor;
    case HoverCursor::Rotate: return RotationCursor();
    case HoverCursor::Default: break;
  }
  return Qt::ArrowCursor;
}

// A text object of a previewed logo draws with the document's marker fonts,
// bound in the order the open flow binds them.
void BindDocumentFonts(LogoController& controller, Model& group) {
  for (std::size_t kind : {0u, 2u, 1u}) group.setMarkerFont(&controller.fontSet(kind));
}

}  // namespace

LogoGuiDirector::LogoGuiDirector(LogoController& controller, TLogoForm& form)
    : GuiDirector(controller),
      form_(form),
      viewer_(std::make_unique<ModelViewer>(*form.ImageMain, *form.ScrollBox1, *form.ImageScaleX,
                                            *form.ImageScaleY, ScreenDensity())),
      waitForm_(std::make_unique<TMsgWaitForm>(&form)),
      // Not a child of the main form, which is disabled while the fill runs:
      // its Cancel must stay usable.
      fillProgress_(std::make_unique<TFillProgressForm>()),
      transfer_(std::make_unique<QtTransferWindow>(controller, *this, form)) {
  form_.ScrollBox1->setBackgroundRole(QPalette::Button);
  PlacePropertyPanel();
  // The viewer belongs to this director, so the captured pointer is valid as long as the viewer
  // can call it.
  viewer_->SetRedrawRequest([this] { logoController().Redraw(); });
  // The form learns of the director last, when the viewer, the helper windows and the property
  // panel exist; an earlier call from the form could reach a null member.
  form_.SetDirector(this);
}

void LogoGuiDirector::StartUpload() { transfer_->StartUpload(); }
void LogoGuiDirector::StartDownload() { transfer_->StartDownload(); }

// The panel fills its pane; a page taller than the window scrolls instead of
// making the window grow.
void LogoGuiDirector::PlacePropertyPanel() {
  // The pane owns the scroll area, and setWidget makes the scroll area the owner of the panel. The
  // destructor still deletes the panel itself.
  auto* scroll = new QScrollArea(form_.ObjInfoPane);
  scroll->setObjectName("ObjInfoScrollBox");
  // The panel follows the size of the scroll area; without this it would keep its own size and
  // leave part of the pane empty.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  objInfoFrame_ = new TObjInfoFrame(*this, scroll);
  scroll->setWidget(objInfoFrame_);
  auto* paneLayout = new QVBoxLayout(form_.ObjInfoPane);
  paneLayout->setContentsMargins(0, 0, 0, 0);
  paneLayout->addWidget(scroll);
  form_.ObjInfoPane->show();
}

LogoGuiDirector::~LogoGuiDirector() {
  // The panel holds a reference to this director, while its Qt owner, the pane, can live longer.
  // It is deleted here so that it never calls a director that is gone. The form must still exist
  // at this point, as it is used on the next line.
  delete objInfoFrame_.data();
  form_.SetDirector(nullptr);
}

FillProgress& LogoGuiDirector::FillProgressWindow() { return *fillProgress_; }

TObjInfoFrame& LogoGuiDirector::objInfoFrame() { return *objInfoFrame_; }

LogoController& LogoGuiDirector::logoController() { return controller(); }

ViewerPort& LogoGuiDirector::Viewer() { return *viewer_; }

// --- commands of the window ---

void LogoGuiDirector::FileNewFlow() { logoController().FileNewFlow(); }
void LogoGuiDirector::FileOpenFlow() { logoController().FileOpenFlow(); }
void LogoGuiDirector::FileSaveFlow() { logoController().FileSaveFlow(); }
void LogoGuiDirector::FileSaveAsFlow() { logoController().FileSaveAsFlow(); }
void LogoGuiDirector::OptimiseFlow() { logoController().OptimiseFlow(); }

void LogoGuiDirector::PasteFromFileTool() {
  // The button stays pressed while the flow runs and is released afterwards whatever the user
  // chose.
  form_.BtnAddFile->setChecked(true);
  PasteFromLogoFileFlow();
  form_.BtnAddFile->setChecked(false);
}

void LogoGuiDirector::ChangeModel(const std::u16string& modelName) {
  logoController().ChangeModel(modelName);
}

void LogoGuiDirector::ShowAbout() { ShowMessage(Text(TextId::AboutText), MessageKind::Information); }

bool LogoGuiDirector::CloseQuery() {
  // False keeps the window open. The settings are saved only once the question about unsaved work
  // has let the closing go on.
  if (!logoController().SaveQuestion()) return false;
  logoController().SaveSettingsAtClose();
  return true;
}

void LogoGuiDirector::PaintDrawing(QPainter& painter) { viewer_->Paint(painter); }

// --- requests from other programs and the desktop ---

// The file a request names: after "-f" below the setup software's data
// folder, otherwise as given. A "-f" path that leads out of that folder is
// refused with the invalid-file-name message.
std::optional<std::filesystem::path> LogoGuiDirector::ResolvedFile(const TKelvParam& parameters) {
  // A request without a file gives an empty path here, not an empty optional, so callers for whom
  // a file is optional test for that themselves.
  if (!parameters.fileInSetupFolder()) return std::filesystem::path(platform::Utf16ToUtf8(parameters.file()));
  auto file = logoController().environment().SetupRelativePath(parameters.file());
  // The user has been told when an empty optional is returned; callers just stop and show no
  // second message.
  if (!file) {
    platform::LogFormat("refused file outside the setup data folder: {}",
                        platform::Utf16ToUtf8(parameters.file()));
    ShowMessage(Text(TextId::FileNameInvalid), MessageKind::Error);
  }
  return file;
}

// The file of a request for linked mode, when its model is one of the list
// and its file may be read; otherwise the user is told why not.
std::optional<std::filesystem::path> LogoGuiDirector::LinkedModeFile(const TKelvParam& parameters) {
  // The model is checked before the file, so a request wrong in both respects brings one message
  // only.
  if (!logoController().modelSettings().machine.HasModel(parameters.model())) {
    platform::LogFormat("refused unknown model: {}", platform::Utf16ToUtf8(parameters.model()));
    ShowMessage(FormatCatalogueText(TextId::ModelNotInList, parameters.model()), MessageKind::Error);
    return std::nullopt;
  }
  return ResolvedFile(parameters);
}

void LogoGuiDirector::EnterLinkedMode(const std::u16string& model, const std::filesystem::path& file) {
  LogoController& owner = logoController();
  // The mode and model are set before the load, so that the file is read with the controller
  // already in linked mode.
  owner.EnterMode(true, model);
  owner.LoadLinkedFile(file);
  platform::LogFormat("linked mode: model {}, file {}", platform::Utf16ToUtf8(model), file.string());
}

void LogoGuiDirector::TakeParameterText(std::u16string_view text) {
  TKelvParam parameters;
  parameters.parse(text);
  // A text that names no model is no request for linked mode and is dropped without a message.
  if (!parameters.modelGiven()) return;
  const auto file = LinkedModeFile(parameters);
  // The file is checked first: a refused request never troubles the user with the question about
  // unsaved work.
  if (!file || !logoController().SaveQuestion()) return;
  EnterLinkedMode(parameters.model(), *file);
}

// True means the open document may be replaced: it was unmodified, was saved, or may be discarded.
bool LogoGuiDirector::SaveBeforeOpening(const std::filesystem::path& path) {
  LogoController& owner = logoController();
  if (!owner.IsModified()) return true;
  const std::u16string question =
      FormatCatalogueText(TextId::OpeningFileSaveQuestion, platform::Utf8ToUtf16(path.filename().string()));
  switch (ShowMessage(question, MessageKind::YesNoCancel)) {
    // Yes depends on the save flow as well; when that returns false, the new file is not opened
    // and the work stays.
    case kResultYes: return owner.FileSaveAsFlow();
    case kResultNo: return true;
    // Cancel and any other result, such as a box closed without an answer, keep the current
    // document.
    default: return false;
  }
}

void LogoGuiDirector::OpenHandedOverFile(const std::filesystem::path& path, std::string_view source) {
  if (!SaveBeforeOpening(path)) return;
  logoController().OpenDocument(path);
  // The outcome is read back from the controller's path and serves the log line only. The source
  // text names the way the request came.
  const bool opened = logoController().filePath() == path;
  platform::LogFormat("{}: {} {}", source, opened ? "opened" : "not opened", path.string());
}

void LogoGuiDirector::TakeHandedOverCommandLine(std::u16string_view commandLine) {
  TKelvParam parameters;
  parameters.parseCommandLine(commandLine);
  const auto path = ResolvedFile(parameters);
  // A path that is empty or ends in a separator, such as "logos/", has no file name and is ignored
  // silently.
  if (!path || path->filename().empty()) return;
  OpenHandedOverFile(*path, "hand-over");
}

void LogoGuiDirector::OpenDroppedFile(const std::filesystem::path& path) {
  std::error_code error;
  // The overload with an error code does not throw; a path that cannot be examined counts as
  // missing and the drop is ignored.
  if (!std::filesystem::exists(path, error)) return;
  OpenHandedOverFile(path, "drop");
}

void LogoGuiDirector::ShowFaultMarker(int32_t x, int32_t y) {
  viewer_->SetPositionMarker(true, x, y);
  logoController().Refresh();
}

void LogoGuiDirector::HideFaultMarker() {
  // The coordinates are placeholders, since the marker is switched off.
  viewer_->SetPositionMarker(false, 0, 0);
  logoController().Refresh();
}

// A start for a model the list lacks, or with a file outside the setup
// software's folder, is told so and goes on in normal mode.
void LogoGuiDirector::StartWithCommandLine(std::u16string_view commandLine) {
  TKelvParam parameters;
  parameters.parseCommandLine(commandLine);
  LogoController& owner = logoController();
  if (parameters.modelGiven()) {
    // LinkedModeFile has already explained a refusal, so what remains is to enter normal mode with
    // the current model. One of the two modes is entered on every path through this method.
    if (const auto file = LinkedModeFile(parameters))
      EnterLinkedMode(parameters.model(), *file);
    else
      owner.EnterMode(false, owner.modelSettings().machine.CurrentModelName());
    // A start that names a model ends here; its file is never opened as an ordinary document, even
    // after a refusal.
    return;
  }
  // The mode is entered before the file is opened, and it stays in force when there is no file or
  // it is refused.
  owner.EnterMode(false, owner.modelSettings().machine.CurrentModelName());
  if (parameters.file().empty()) return;
  if (const auto path = ResolvedFile(parameters)) OpenHandedOverFile(*path, "command line");
}

// --- view and tools ---

void LogoGuiDirector::SetZoom(int zoom) {
  // A step order is first turned into a real zoom based on zoom_. From there on the stored value,
  // the buttons, the checked menu item and the viewer all get that same number, so they cannot
  // disagree.
  if (zoom == kZoomStepIn)
    zoom = SteppedZoom(zoom_, ZoomStep::In);
  else if (zoom == kZoomStepOut)
    zoom = SteppedZoom(zoom_, ZoomStep::Out);
  zoom_ = zoom;
  // At either end of the range the matching command is switched off.
  EnableZoomIn(zoom != kZoomMaximum);
  EnableZoomOut(zoom != kZoomMinimum);
  CheckZoomItem(zoom);
  viewer_->SetZoom(zoom);
  logoController().Refresh();
}

void LogoGuiDirector::ScrollTo(int32_t x, int32_t y) { viewer_->ScrollTo(x, y); }

// --- layout by value ---

void LogoGuiDirector::MoveByValue() {
  TObjMoveForm dialog(&form_);
  // A cancelled dialog returns no value, and the selection stays as it is. Rotation and scaling
  // below follow the same rule.
  if (const auto distance = dialog.Ask()) MoveSelection(distance->x, distance->y);
}

void LogoGuiDirector::RotateByValue() {
  TObjRotForm dialog(&form_);
  if (const auto angle = dialog.Ask()) RotateSelection(*angle);
}

// One object of lines only scales freely; anything else keeps its ratio.
void LogoGuiDirector::ScaleByValue() {
  const std::vector<Model*>& selection = logoController().selection();
  if (selection.empty()) return;
  // One object made of lines gives false and may scale differently in x and y. Two such objects,
  // or one with anything but lines, give true. The size test comes first, so front() is examined
  // only for a single object.
  const bool keepRatio = selection.size() != 1 || !OnlyLinesBelow(*selection.front());
  TObjScaleForm dialog(keepRatio, &form_);
  if (const auto factors = dialog.Ask()) logoController().ScaleSelection(factors->x, factors->y);
}

void LogoGuiDirector::ZoomAbout(bool in, PixelPoint at, PixelPoint toMiddle) {
  const ViewTransform& view = viewer_->Transform();
  // The model point under the pixel is taken before the zoom changes. The view is a reference and
  // converts with the new scale after SetZoom, so the same call later would give another point.
  const int32_t x = view.ToModelX(at.x), y = view.ToModelY(at.y);
  SetZoom(in ? kZoomStepIn : kZoomStepOut);
  // Say the pointer is at pixel 300 and the middle at 400, so toMiddle.x is 100. If the zoom moves
  // the model point to pixel 500, the new middle is 600, and ScrollTo receives the model point
  // there. The point under the pointer thus keeps its distance of 100 from the middle.
  const int middleX = view.ToPixelX(x) + toMiddle.x, middleY = view.ToPixelY(y) + toMiddle.y;
  ScrollTo(view.ToModelX(middleX), view.ToModelY(middleY));
}

void LogoGuiDirector::ResizeView() {
  viewer_->Resized();
  form_.ImageMain->update();
}

void LogoGuiDirector::Repaint() { logoController().Redraw(); }

void LogoGuiDirector::ShowManual() {
  const std::filesystem::path manual =
      logoController().environment().ManualPath(Text(TextId::ManualPath)).lexically_normal();
  std::error_code error;
  // A missing file and a desktop that cannot open it end in the same log line and warning. The
  // file test comes first, so the desktop is not asked to open a path that is not a file.
  if (std::filesystem::is_regular_file(manual, error) &&
      QDesktopServices::openUrl(QUrl::fromLocalFile(PathToQString(manual))))
    return;
  platform::LogFormat("manual not opened: {}", manual.string());
  ShowMessage(FormatCatalogueText(TextId::ManualNotOpened, platform::Utf8ToUtf16(manual.string())),
              MessageKind::Warning);
}

void LogoGuiDirector::ShowPreferences() {
  LogoController& owner = logoController();
  TOptionForm dialog(
      owner.environment(),
      {[this](const std::filesystem::path& folder) { return AskOpenFile(FileDialogMode::Font, folder); },
       [this](std::u16string_view text, MessageKind kind) { return ShowMessage(text, kind); }},
      &form_);
  if (!dialog.Ask()) return;
  // Reached only after confirmation: the settings are stored, then put into effect, then the
  // drawing is refreshed with them.
  owner.SaveConfirmedSettings();
  owner.ApplySettings();
  owner.Refresh();
}

void LogoGuiDirector::ShowViewSettings() {
  LogoController& owner = logoController();
  TViewCfgForm dialog(owner.environment().Settings(), owner.modelSettings().machine,
                      {viewer_.get(), [this] { Repaint(); },
                       [this](std::u16string_view text, MessageKind kind) { return ShowMessage(text, kind); }},
                      &form_);
  const bool confirmed = dialog.Ask();
  if (confirmed) owner.SaveConfirmedSettings();
  EnableMainForm(false);
  // The follow-up is asked for after a cancel too, because the dialog may have changed the
  // background in the meantime. The form is disabled around this work, and the switch has no early
  // return, so it is always enabled again.
  switch (FollowUpOf(confirmed, dialog.BackgroundChanged())) {
    case ViewSettingsFollowUp::ApplySettings: owner.ApplySettings(); break;
    case ViewSettingsFollowUp::ReadSettings: owner.ReadSettings(); break;
    case ViewSettingsFollowUp::LoadBackground: owner.LoadBackground(); break;
    case ViewSettingsFollowUp::Nothing: break;
  }
  EnableMainForm(true);
  owner.Refresh();
}

bool LogoGuiDirector::HandleShortCut(int key, InputModifiers modifiers) {
  // F1 opens the manual whatever modifiers are held. True tells the caller that the key is used
  // up; other keys go to the base class.
  if (key == kKeyF1) {
    ShowManual();
    return true;
  }
  return GuiDirector::HandleShortCut(key, modifiers);
}

void LogoGuiDirector::SetHoverCursor(HoverCursor cursor) { form_.ScrollBox1->setCursor(CursorOf(cursor)); }

void LogoGuiDirector::ApplyLanguage() {
  form_.ApplyFormLanguage();
  // The form sets only its own texts, so the helper windows and the panel are each told
  // separately.
  waitForm_->ApplyFormLanguage();
  fillProgress_->ApplyFormLanguage();
  objInfoFrame_->ApplyFormLanguage();
}

void LogoGuiDirector::ShowMachineModels(const std::vector<std::u16string>& names,
                                        const std::u16string& current) {
  QComboBox& combo = *form_.KxSelectCombo;
  // Clearing and filling the box would otherwise emit index changes that look like the user
  // choosing a model.
  const QSignalBlocker detached(combo);
  combo.clear();
  for (const std::u16string& name : names) combo.addItem(ToQString(name));
  // A current model that is not among the names gives index -1, which leaves the box without a
  // selection.
  combo.setCurrentIndex(combo.findText(ToQString(current)));
}

// The property panel of the object pane takes these with its own issue; the
// drawing already shows the selection.
void LogoGuiDirector::ShowGroupInfo(MdlGroup& root, const std::vector<Model*>& selection) {
  objInfoFrame_->ShowGroupInfo(root, selection);
}
void LogoGuiDirector::ShowObjectInfo(Model& object, int pointIndex) {
  objInfoFrame_->ShowObjectInfo(object, pointIndex);
}
void LogoGuiDirector::SetObjectListOption(bool show) { objInfoFrame_->SetObjectListOption(show); }

void LogoGuiDirector::ShowStatusText(std::u16string_view text) {
  form_.StatusPanel0->setText(ToQString(text));
}

void LogoGuiDirector::ShowCursorPosition(int32_t x, int32_t y) {
  // The position is shown in thousandths: x 12345 and y -500 appear as "(12.345,-0.500)".
  form_.StatusPanel1->setText(QString::fromStdString(fmt::format("({:.3f},{:.3f})", x / 1000.0, y / 1000.0)));
}

void LogoGuiDirector::ShowDocumentName(const std::filesystem::path& file, bool modified) {
  // Only the last part of the path reaches the title. An empty path gives an empty name, for which
  // the form shows the program's title.
  form_.ShowDocumentName(PathToQString(file.filename()), modified);
}

// --- questions and dialogs ---

int LogoGuiDirector::ShowMessage(std::u16string_view text, MessageKind kind) {
  return RunMessageDialog(text, kind);
}

std::optional<std::filesystem::path> LogoGuiDirector::AskOpenFile(FileDialogMode mode,
                                                                  const std::filesystem::path& folder) {
  LogoController& owner = logoController();
  // Font files preview on a square of glyph units.
  ModelSettings glyphSettings;
  glyphSettings.machine.SetGlyphValues();
  TKxOpenDlg dialog(owner.environment());
  dialog.BindMachineData(mode == FileDialogMode::Font ? glyphSettings : owner.modelSettings());
  dialog.SetFontBinder([&owner](Model& group) { BindDocumentFonts(owner, group); });
  dialog.SetInitialFolder(folder);
  if (!dialog.Execute(mode)) return std::nullopt;
  return dialog.ChosenPath();
}

std::optional<SaveDialogChoice> LogoGuiDirector::AskSaveFile(const std::filesystem::path& folder) {
  LogoController& owner = logoController();
  TKxOpenDlg dialog(owner.environment());
  dialog.BindMachineData(owner.modelSettings());
  dialog.SetFontBinder([&owner](Model& group) { BindDocumentFonts(owner, group); });
  dialog.SetInitialFolder(folder);
  // The current file is offered as the starting choice, after the folder has been set.
  dialog.ProposeFile(owner.filePath());
  if (!dialog.Execute(FileDialogMode::Save)) return std::nullopt;
  return SaveDialogChoice{dialog.ChosenPath(), dialog.ChosenName()};
}

std::optional<OptimizeOptions> LogoGuiDirector::AskOptimiseOptions(const OptimizeOptions& options) {
  TOptimizeForm dialog(&form_);
  return dialog.Ask(options);
}

bool LogoGuiDirector::AskFillParameters(AreaHatchParameters& parameters) {
  // The dialog reports a value out of range through this callback.
  TFillParaForm dialog([this] { ShowMessage(Text(TextId::SettingOutOfRange), MessageKind::Warning); },
                       &form_);
  return dialog.Ask(parameters);
}

void LogoGuiDirector::ReleasePasteFromFileButton() { form_.BtnAddFile->setChecked(false); }

// Disabling the window takes the keyboard focus from its control; the
// control gets it back when the window is enabled again, so that the keys
// and the next click of the drawing area keep working.
void LogoGuiDirector::DisableMainForm() {
  // The focus is noted only while the form is still enabled. A second call, as when SetBusy
  // follows EnableMainForm(false), would otherwise overwrite the control noted first. Calls are
  // not counted: the first enabling enables the form.
  if (form_.isEnabled()) focusBeforeDisabled_ = QApplication::focusWidget();
  form_.setEnabled(false);
}

void LogoGuiDirector::ReenableMainForm() {
  form_.setEnabled(true);
  if (focusBeforeDisabled_ == nullptr) return;
  // The window is activated first because keyboard input goes only to the active window.
  form_.activateWindow();
  focusBeforeDisabled_->setFocus();
  // Forgotten once restored, so that a further enabling does not move the focus again.
  focusBeforeDisabled_ = nullptr;
}

void LogoGuiDirector::SetBusy(bool busy) {
  if (!busy) {
    waitForm_->hide();
    ReenableMainForm();
    return;
  }
  DisableMainForm();
  const QRect pane = form_.ImageEditPane->geometry();
  const QPoint paneTopLeft = form_.ImageEditPane->mapTo(&form_, QPoint(0, 0));
  const QPoint formTopLeft = form_.geometry().topLeft();
  // The form's screen position, the pane's offset in it and half the pane's size are added up.
  // With the form at (200,100) and a pane of 800 by 600 at (50,80), x is 200+50+400-100 = 550 and
  // y is 100+80+300 = 480.
  waitForm_->move(formTopLeft.x() + paneTopLeft.x() + pane.width() / 2 - kWaitWindowHalfWidth,
                  formTopLeft.y() + paneTopLeft.y() + pane.height() / 2);
  waitForm_->show();
  waitForm_->raise();
  // Draws at once; an ordinary update waits for the event loop, which the work that follows may
  // hold up.
  waitForm_->repaint();
}

// --- the window's own operations ---

void LogoGuiDirector::SetPointAttributeCaptions(bool endPoint) {
  form_.PopPointAttr0->setText(
      CatalogueText(endPoint ? TextId::PointTypeProperty0 : TextId::PointTypeStraight));
  form_.PopPointAttr1->setText(
      CatalogueText(endPoint ? TextId::PointTypeProperty1 : TextId::PointTypeSpline));
}

bool LogoGuiDirector::IsEditPaneFocused() const { return form_.ImageEditPane->hasFocus(); }

PanelFocus LogoGuiDirector::PropertyPanelFocus() const {
  if (objInfoFrame_->ObjectListFocused()) return PanelFocus::ObjectList;
  if (objInfoFrame_->GroupMemberListFocused()) return PanelFocus::GroupMemberList;
  return PanelFocus::None;
}

void LogoGuiDirector::FocusTextField() { objInfoFrame_->FocusTextField(); }

void LogoGuiDirector::FocusEditPane() { form_.ImageEditPane->setFocus(); }

void LogoGuiDirector::EnableMainForm(bool enabled) {
  if (enabled) {
    // Qt keeps override cursors on a stack, so each call with false needs exactly one with true,
    // or the wait cursor remains.
    QApplication::restoreOverrideCursor();
    ReenableMainForm();
    form_.show();
    return;
  }
  DisableMainForm();
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

void LogoGuiDirector::PopUp(QMenu& menu, int x, int y) {
  // The position is in pixels of the drawing, not of the screen. popup() returns at once, and the
  // chosen entry acts later through its own signal.
  menu.popup(form_.ImageMain->mapToGlobal(QPoint(x, y)));
}
void LogoGuiDirector::PopUpObjectMenu(int x, int y) { PopUp(*form_.PopObj, x, y); }
void LogoGuiDirector::PopUpPointMenu(int x, int y) { PopUp(*form_.PopPoint, x, y); }
void LogoGuiDirector::PopUpEmptyMenu(int x, int y) { PopUp(*form_.PopNon, x, y); }

}  // namespace quillet
