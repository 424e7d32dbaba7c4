/*
 * Builds the dialog's three groups of controls and moves the view settings between the controls,
 * the settings object and the live background preview. Ask reads the settings, fills the controls,
 * starts the preview and runs the dialog. Values gathers the controls into one value set again,
 * which the preview calls and OkClick both use. The background file is held by preview_, not by a
 * control: the line edit shows only a caption made from it, and has to be refreshed through
 * ShowBackgroundName after preview_ changes its file.
 */
#include "editor/shell/desktop/view_cfg_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <array>

#include "editor/shell/desktop/dialog_controls.h"
#include "editor/shell/desktop/kx_num_edit.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/ui_fonts.h"
#include "platform/code_page.h"

namespace quillet {
namespace {

// The order here is the order of the combo box rows. ShowValues and Values translate through
// PositionRow and PositionOfRow, so moving an entry without changing these would show one position
// and store another.
constexpr std::array<TextId, kBackgroundPositionCount> kPositionTexts{
    TextId::ViewCfgTopLeft, TextId::ViewCfgTopRight, TextId::ViewCfgBottomLeft, TextId::ViewCfgBottomRight,
    TextId::ViewCfgCentre};

NumFieldLimits LimitsOf(const ValueLimits& limits, uint16_t decimals) {
  return {decimals, limits.min, limits.max, limits.min};
}

// Takes finished text instead of a TextId, because the length and resolution units depend on the
// machine's metricUnits flag.
QLabel* UnitLabel(QWidget* owner, const char* name, const std::u16string& text) {
  auto* label = new QLabel(ToQString(text), owner);
  label->setObjectName(name);
  return label;
}

// Brightness and contrast share one range, so a change of kBackgroundLookLimits moves both
// sliders. Ticks stand 10 steps apart.
QSlider* LookSlider(QWidget* owner, const char* name) {
  auto* slider = new QSlider(Qt::Horizontal, owner);
  slider->setObjectName(name);
  slider->setRange(kBackgroundLookLimits.min, kBackgroundLookLimits.max);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(10);
  return slider;
}

// The UTF-8 bytes become the path as they are; SelectBackground makes the opposite conversion when
// it stores the folder.
std::filesystem::path PathOf(const std::u16string& text) { return platform::Utf16ToUtf8(text); }

// The background picture's file dialog starting in `folder`; none when
// cancelled.
std::optional<std::filesystem::path> AskPictureFile(const std::filesystem::path& folder, QWidget* owner) {
  QFileDialog dialog(owner);
  dialog.setObjectName("BgOpenDlg");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(CatalogueNameFilter(TextId::ViewCfgBitmapFilter));
  dialog.setDirectory(PathToQString(folder));
  // An accepted dialog without a selection counts as cancelled, since front() needs at least one
  // entry.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QStringToPath(dialog.selectedFiles().front());
}

}  // namespace

// services_ has to stay declared before preview_ in the class: members are initialised in
// declaration order, and preview_ is built from services_.viewer. That pointer is dereferenced
// here, so it must not be null. The controls hold no settings yet after construction; Ask fills
// them.
TViewCfgForm::TViewCfgForm(IniFile& settings, const MachineInfo& machine, Services services, QWidget* owner)
    : QDialog(owner), settings_(settings), services_(std::move(services)), preview_(*services_.viewer) {
  setObjectName("ViewCfgForm");
  ApplyCatalogueFont(*this);
  setWindowTitle(CatalogueText(TextId::ViewCfgCaption));
  BuildGridGroup(machine);
  BuildBackgroundGroup(machine);
  BuildOthersGroup();
  BtnOk = CatalogueButton(this, "BtnOk", TextId::ViewCfgOk);
  BtnCancel = CatalogueButton(this, "BtnCancel", TextId::ButtonCancel);
  auto* column = new QVBoxLayout(this);
  column->addWidget(GrpGrid);
  column->addWidget(GrpBackground);
  column->addWidget(GrpOthers);
  AddButtonRow(*column, BtnOk, BtnCancel);
  // OK passes through OkClick, which can keep the dialog open, while Cancel closes it directly
  // without storing the controls' values.
  connect(BtnOk, &QPushButton::clicked, this, &TViewCfgForm::OkClick);
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The width field's decimals follow the machine's gridDecimalsFlag, whereas the snap angle is
// given one decimal on every machine. The controls are children of GrpGrid, which deletes them
// with itself.
void TViewCfgForm::BuildGridGroup(const MachineInfo& machine) {
  GrpGrid = CatalogueGroup(this, "GrpGrid", TextId::ViewCfgGridGroup);
  GridChkShow = CatalogueCheckBox(GrpGrid, "GridChkShow", TextId::ViewCfgShowGrid);
  GridChkSnap = CatalogueCheckBox(GrpGrid, "GridChkSnap", TextId::ViewCfgSnapToGrid);
  LblGridWidth = CatalogueLabel(GrpGrid, "LblGridWidth", TextId::ViewCfgGridWidth);
  GridNumWidth =
      NumField(GrpGrid, "GridNumWidth", LimitsOf(kGridWidthLimits, GridWidthDecimals(machine.gridDecimalsFlag)));
  UnitGridWidth = UnitLabel(GrpGrid, "UnitGridWidth", LengthUnitText(machine.metricUnits));
  LblSnapAngle = CatalogueLabel(GrpGrid, "LblSnapAngle", TextId::ViewCfgSnapAngle);
  GridNumSnapAngle = NumField(GrpGrid, "GridNumSnapAngle", LimitsOf(kSnapAngleLimits, 1));
  UnitSnapAngle = CatalogueLabel(GrpGrid, "UnitSnapAngle", TextId::UnitDegree);
  auto* grid = new QGridLayout(GrpGrid);
  grid->addWidget(GridChkShow, 0, 0, 1, 3);
  grid->addWidget(GridChkSnap, 1, 0, 1, 3);
  grid->addWidget(LblGridWidth, 2, 0);
  grid->addWidget(GridNumWidth, 2, 1);
  grid->addWidget(UnitGridWidth, 2, 2);
  grid->addWidget(LblSnapAngle, 3, 0);
  grid->addWidget(GridNumSnapAngle, 3, 1);
  grid->addWidget(UnitSnapAngle, 3, 2);
  // Column 3 holds no control; it takes up the spare width so that labels, fields and units stay
  // together on the left.
  grid->setColumnStretch(3, 1);
  // Both boxes lead to the same slot because the width field's state depends on the two together,
  // so either toggle can change it.
  connect(GridChkShow, &QCheckBox::toggled, this, &TViewCfgForm::EnableGridFields);
  connect(GridChkSnap, &QCheckBox::toggled, this, &TViewCfgForm::EnableGridFields);
}

void TViewCfgForm::BuildBackgroundGroup(const MachineInfo& machine) {
  GrpBackground = CatalogueGroup(this, "GrpBackground", TextId::ViewCfgBackgroundGroup);
  EditBgFile = new QLineEdit(GrpBackground);
  EditBgFile->setObjectName("EditBgFile");
  // Read-only, because typed text would never reach preview_; the file changes through the Select
  // and Clear buttons.
  EditBgFile->setReadOnly(true);
  BtnBgSelect = CatalogueButton(GrpBackground, "BtnBgSelect", TextId::ViewCfgSelect);
  BtnBgClear = CatalogueButton(GrpBackground, "BtnBgClear", TextId::ViewCfgClear);
  LblBrightness = CatalogueLabel(GrpBackground, "LblBrightness", TextId::ViewCfgBrightness);
  TrackBrightness = LookSlider(GrpBackground, "TrackBrightness");
  LblContrast = CatalogueLabel(GrpBackground, "LblContrast", TextId::ViewCfgContrast);
  TrackContrast = LookSlider(GrpBackground, "TrackContrast");
  LblBgSize = CatalogueLabel(GrpBackground, "LblBgSize", TextId::ViewCfgSize);
  BgNumDpi = NumField(GrpBackground, "BgNumDpi", LimitsOf(kBackgroundDpiLimits, 0));
  UnitBgSize = UnitLabel(GrpBackground, "UnitBgSize", ResolutionUnitText(machine.metricUnits));
  LblBgPos = CatalogueLabel(GrpBackground, "LblBgPos", TextId::ViewCfgPosition);
  BgPosSelect = new QComboBox(GrpBackground);
  BgPosSelect->setObjectName("BgPosSelect");
  // Adding the first item moves the current index from -1 to 0. The index signal is connected only
  // at the end of this method, so filling the list does not mark the background as changed.
  for (const TextId position : kPositionTexts) BgPosSelect->addItem(CatalogueText(position));
  BtnPreview = CatalogueButton(GrpBackground, "BtnPreview", TextId::ViewCfgPreview);
  auto* grid = new QGridLayout(GrpBackground);
  grid->addWidget(EditBgFile, 0, 0, 1, 3);
  grid->addWidget(BtnBgSelect, 0, 3);
  grid->addWidget(BtnBgClear, 0, 4);
  grid->addWidget(LblBrightness, 1, 0);
  grid->addWidget(TrackBrightness, 1, 1, 1, 4);
  grid->addWidget(LblContrast, 2, 0);
  grid->addWidget(TrackContrast, 2, 1, 1, 4);
  grid->addWidget(LblBgSize, 3, 0);
  grid->addWidget(BgNumDpi, 3, 1);
  grid->addWidget(UnitBgSize, 3, 2);
  grid->addWidget(LblBgPos, 4, 0);
  grid->addWidget(BgPosSelect, 4, 1);
  grid->addWidget(BtnPreview, 4, 3, 1, 2);
  grid->setColumnStretch(2, 1);
  connect(BtnBgSelect, &QPushButton::clicked, this, &TViewCfgForm::SelectBackground);
  connect(BtnBgClear, &QPushButton::clicked, this, &TViewCfgForm::ClearBackground);
  connect(BtnPreview, &QPushButton::clicked, this, &TViewCfgForm::PreviewBackground);
  // These four controls only mark a change. The drawing takes up their new values when
  // PreviewBackground or SelectBackground passes Values() to preview_.
  connect(TrackBrightness, &QSlider::valueChanged, this, &TViewCfgForm::MarkChanged);
  connect(TrackContrast, &QSlider::valueChanged, this, &TViewCfgForm::MarkChanged);
  connect(BgNumDpi, &TKxNumEdit::OnChange, this, &TViewCfgForm::MarkChanged);
  connect(BgPosSelect, &QComboBox::currentIndexChanged, this, &TViewCfgForm::MarkChanged);
}

// Neither box is connected to a slot: their states are simply read when Values is called, and
// toggling them does not mark the background as changed.
void TViewCfgForm::BuildOthersGroup() {
  GrpOthers = CatalogueGroup(this, "GrpOthers", TextId::ViewCfgOthersGroup);
  ShowWriteOrder = CatalogueCheckBox(GrpOthers, "ShowWriteOrder", TextId::ViewCfgShowWriteOrder);
  DrawLineWithFrame = CatalogueCheckBox(GrpOthers, "DrawLineWithFrame", TextId::ViewCfgLineWithFrame);
  auto* column = new QVBoxLayout(GrpOthers);
  column->addWidget(ShowWriteOrder);
  column->addWidget(DrawLineWithFrame);
}

// The settings are read anew on each call, so a second run starts from what is stored then, not
// from what the controls last held.
bool TViewCfgForm::Ask() {
  const ViewSettingsValues values = ViewSettingsValues::Read(settings_);
  ShowValues(values);
  // Start follows ShowValues, so the change signals raised while the sliders and the combo box are
  // filled reach preview_ before it starts. ShowBackgroundName must come after Start, as it reads
  // the file from preview_.
  preview_.Start(values.backgroundFile);
  ShowBackgroundName();
  return RunPlaced(*this);
}

void TViewCfgForm::ShowValues(const ViewSettingsValues& values) {
  GridChkShow->setChecked(values.showGrid);
  GridChkSnap->setChecked(values.snapToGrid);
  GridNumWidth->SetValue(values.gridWidth);
  GridNumSnapAngle->SetValue(values.snapAngle);
  TrackBrightness->setValue(values.brightness);
  TrackContrast->setValue(values.contrast);
  BgNumDpi->SetValue(values.dpi);
  BgPosSelect->setCurrentIndex(PositionRow(values.position));
  ShowWriteOrder->setChecked(values.showWriteOrder);
  DrawLineWithFrame->setChecked(values.lineWithFrame);
  // setChecked emits toggled only when the state really changes. If both boxes are already
  // unchecked and the settings say the same, no signal comes, so the fields are brought into line
  // here.
  EnableGridFields();
}

// Collects what the controls show at this moment, without checking it; OkClick learns from Store
// whether the values are acceptable.
ViewSettingsValues TViewCfgForm::Values() const {
  ViewSettingsValues values;
  values.showGrid = GridChkShow->isChecked();
  values.snapToGrid = GridChkSnap->isChecked();
  values.gridWidth = GridNumWidth->Value();
  values.snapAngle = GridNumSnapAngle->Value();
  // Taken from preview_ because EditBgFile holds a caption for display, not the path to store.
  values.backgroundFile = preview_.file();
  values.brightness = TrackBrightness->value();
  values.contrast = TrackContrast->value();
  values.dpi = BgNumDpi->Value();
  values.position = PositionOfRow(BgPosSelect->currentIndex());
  values.showWriteOrder = ShowWriteOrder->isChecked();
  values.lineWithFrame = DrawLineWithFrame->isChecked();
  return values;
}

void TViewCfgForm::EnableGridFields() {
  GridNumWidth->SetEnabled(GridWidthEnabled(GridChkShow->isChecked(), GridChkSnap->isChecked()));
  GridNumSnapAngle->SetEnabled(SnapAngleEnabled(GridChkSnap->isChecked()));
}

void TViewCfgForm::ShowBackgroundName() { EditBgFile->setText(ToQString(BackgroundFileCaption(preview_.file()))); }

void TViewCfgForm::SelectBackground() {
  const std::optional<std::filesystem::path> chosen = AskPictureFile(PathOf(settings_.lastBgFolder), this);
  if (!chosen) return;
  // The folder is stored at once, not on OK, so the next file dialog starts there even if this
  // dialog is cancelled.
  settings_.lastBgFolder = platform::Utf8ToUtf16(chosen->parent_path().string());
  // Values() still carries the preceding background file at this point, which is why the new path
  // is passed separately. After a failure the caption and the drawing are refreshed as well, so
  // they agree with whatever file preview_ then holds.
  if (!preview_.Select(*chosen, Values()))
    services_.showMessage(BackgroundNotOpenedText(platform::Utf8ToUtf16(chosen->string())), MessageKind::Warning);
  ShowBackgroundName();
  services_.redraw();
}

// Only the picture is dropped: brightness, contrast, resolution and position keep their values for
// the next one.
void TViewCfgForm::ClearBackground() {
  preview_.Clear();
  ShowBackgroundName();
  services_.redraw();
}

void TViewCfgForm::PreviewBackground() {
  // The dialog is disabled while the picture is shown with the current values, so its controls
  // take no input during that work.
  setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool shown = preview_.Show(Values());
  services_.redraw();
  QApplication::restoreOverrideCursor();
  setEnabled(true);
  // The message waits until the cursor and the dialog are restored; shown earlier, it would appear
  // under the wait cursor with its owner disabled. The outcome is kept in `shown` for that reason.
  if (!shown) services_.showMessage(BackgroundNotOpenedText(preview_.file()), MessageKind::Warning);
}

// When Store refuses the values, the dialog stays open with the controls as they are, so the user
// can correct them. accept() is reached only after a successful Store and is what ends the dialog
// with OK.
void TViewCfgForm::OkClick() {
  if (!Values().Store(settings_)) {
    services_.showMessage(Text(TextId::SettingOutOfRange), MessageKind::Warning);
    return;
  }
  accept();
}

}  // namespace quillet
