/*
 * Runs a file dialog for opening or saving, with one side panel that moves into whichever dialog
 * the mode picks. Execute sets the mode, filters and panel and then blocks; each selection change
 * meanwhile reads the file and draws a logo or a page of glyphs through one shared viewer into a
 * pixmap for the panel. When the user confirms, the can-close callback works out an extension, and
 * ChosenPath later joins it to the typed path. The selection and page handlers hold lock_ while
 * they change the shared preview state.
 */
#include "editor/shell/desktop/kx_open_dlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "editor/files/file_io.h"
#include "editor/model/mdl_group.h"
#include "editor/shell/desktop/checked_file_dialog.h"
#include "editor/shell/desktop/dialog_controls.h"
#include "editor/shell/desktop/painter_surface.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/side_info_form.h"

namespace quillet {
namespace {

constexpr int32_t kGlyphEditSize = 1024;

QStringList FiltersOf(FileDialogMode mode) {
  switch (mode) {
    case FileDialogMode::Paste: return {CatalogueNameFilter(TextId::FilterLogoFile)};
    case FileDialogMode::Font: return {CatalogueNameFilter(TextId::FilterFontFile)};
    case FileDialogMode::Open:
    case FileDialogMode::Save: break;
  }
  return {CatalogueNameFilter(TextId::FilterLogoFile), CatalogueNameFilter(TextId::FilterEditorFile)};
}

OriginMode OriginModeOf(FileDialogMode mode) {
  return mode == FileDialogMode::Font ? OriginMode::LowerLeft : OriginMode::Centre;
}

}  // namespace

TKxOpenDlg::TKxOpenDlg(RegInfo& environment, QObject* owner)
    : QObject(owner), environment_(environment), side_(std::make_unique<TSideInfoForm>()) {
  OpenDlg = new CheckedFileDialog(nullptr, QFileDialog::AcceptOpen);
  OpenDlg->setObjectName("OpenDlg");
  SaveDlg = new CheckedFileDialog(nullptr, QFileDialog::AcceptSave);
  SaveDlg->setObjectName("SaveDlg");
  for (CheckedFileDialog* dialog : {OpenDlg, SaveDlg}) {
    dialog->setParent(nullptr);
    connect(dialog, &QFileDialog::currentChanged, this, &TKxOpenDlg::DialogOnSelectionChange);
  }
  OpenDlg->SetCanClose([this] { return OpenDlgOnCanClose(); });
  SaveDlg->SetCanClose([this] { return SaveDlgOnCanClose(); });
  preview_.SetMargin(0);
  preview_.SetBaseSize(side_->previewSide());
  preview_.SetWriteOrderDisplay(false);
  preview_.SetSystemColours(RgbOf(side_->palette().color(QPalette::Button)),
                            RgbOf(side_->palette().color(QPalette::ButtonText)));
  connect(side_->ChkPreview, &QCheckBox::clicked, this, &TKxOpenDlg::ChkPreviewClick);
  connect(side_->BtnNextChar, &QPushButton::clicked, this, &TKxOpenDlg::BtnNextCharClick);
  connect(side_->BtnPrevChar, &QPushButton::clicked, this, &TKxOpenDlg::BtnPrevCharClick);
}

// The dialogs have no parent, so they are deleted here. Detaching the panel must come first: a Qt
// widget deletes its children, and side_ would then delete the panel a second time.
TKxOpenDlg::~TKxOpenDlg() {
  // The panel is ours, not the dialog's it sits in.
  side_->setParent(nullptr);
  delete OpenDlg;
  delete SaveDlg;
}

// Must run before Execute for logo previews: without settings no preview group is made and
// PreviewLogo shows the empty panel. The pointer is kept here and handed to the file reader.
void TKxOpenDlg::BindMachineData(const ModelSettings& settings) {
  settings_ = &settings;
  fileIo_.bindSettings(&settings);
  preview_.SetEditSize(settings.machine.areaSize);
  preview_.SetMarkingArea(settings.machine.areaSize);
}

void TKxOpenDlg::SetInitialFolder(const std::filesystem::path& folder) {
  for (CheckedFileDialog* dialog : {OpenDlg, SaveDlg}) dialog->setDirectory(PathToQString(folder));
}

QFileDialog* TKxOpenDlg::activeDialog() const {
  return openFlag_ ? static_cast<QFileDialog*>(OpenDlg) : SaveDlg;
}

void TKxOpenDlg::ProposeFile(const std::filesystem::path& file) { proposedFile_ = file; }

// The second filter is the logo file's; a document of another kind starts
// with the first.
void TKxOpenDlg::SelectProposedFile(QFileDialog& dialog) const {
  const bool logo = FileKindOf(proposedFile_) == FileKind::Logo;
  dialog.selectNameFilter(dialog.nameFilters().value(logo ? 1 : 0));
  if (!proposedFile_.empty()) dialog.selectFile(PathToQString(proposedFile_.stem()));
}

bool TKxOpenDlg::Execute(FileDialogMode mode) {
  mode_ = mode;
  preview_.SetOriginMode(OriginModeOf(mode));
  // activeDialog() goes by openFlag_, so the flag is set before that call, and the filters before
  // SelectProposedFile, which picks one by its index.
  openFlag_ = mode != FileDialogMode::Save;
  QFileDialog* dialog = activeDialog();
  dialog->setNameFilters(FiltersOf(mode));
  if (mode == FileDialogMode::Save) SelectProposedFile(*dialog);
  SetUpSidePanel();
  side_->NameEdit->setEnabled(!openFlag_);
  appendedExtension_.clear();
  selectedPath_.clear();
  DialogOnShow();
  return dialog->exec() == QDialog::Accepted;
}

void TKxOpenDlg::SetUpSidePanel() {
  side_->SetFontPanel(mode_ == FileDialogMode::Font);
  // The box is wired to clicked, which setChecked does not emit, so this neither saves the setting
  // nor starts a preview.
  side_->ChkPreview->setChecked(environment_.Settings().filePreview);
  side_->NameEdit->clear();
  ShowEmptyPreview(false);
}

void TKxOpenDlg::DialogOnShow() {
  static_cast<CheckedFileDialog*>(activeDialog())->AddSidePanel(*side_);
  side_->show();
}

std::filesystem::path TKxOpenDlg::ChosenPath() const {
  const auto* dialog = static_cast<const CheckedFileDialog*>(activeDialog());
  std::filesystem::path path = QStringToPath(dialog->TypedPath());
  // += joins without a directory separator, so the appendix has to bring its own dot; an empty one
  // leaves the typed path as it is.
  path += appendedExtension_;
  return path;
}

std::u16string TKxOpenDlg::ChosenName() const { return ToU16(side_->NameEdit->text()); }

int TKxOpenDlg::SelectedFilterIndex() const {
  const QFileDialog* dialog = activeDialog();
  // Counts from 1: the first filter gives 1, and a filter not in the list gives indexOf's -1 and
  // so 0.
  return static_cast<int>(dialog->nameFilters().indexOf(dialog->selectedNameFilter())) + 1;
}

bool TKxOpenDlg::OpenDlgOnCanClose() {
  const std::filesystem::path typed = QStringToPath(OpenDlg->TypedPath());
  const auto appendix = mode_ == FileDialogMode::Font
                            ? FontDialogAppendix(typed)
                            : OpenDialogAppendix(typed, WantedLogoExtension(SelectedFilterIndex()));
  // No appendix at all refuses the close, while an empty one accepts the typed path unchanged.
  appendedExtension_ = appendix.value_or(std::string());
  return appendix.has_value();
}

bool TKxOpenDlg::SaveDlgOnCanClose() {
  appendedExtension_ =
      SaveDialogAppendix(QStringToPath(SaveDlg->TypedPath()), WantedLogoExtension(SelectedFilterIndex()));
  return true;
}

void TKxOpenDlg::ShowEmptyPreview(bool selected) {
  if (!side_->ChkPreview->isChecked())
    side_->ShowPlaceholder(TextId::PreviewHidden);
  else if (!selected)
    side_->ShowPlaceholder(TextId::PreviewNotSelected);
}

void TKxOpenDlg::DialogOnSelectionChange(const QString& path) {
  platform::TLock lock(lock_);
  selectedPath_ = path;
  previewGroup_ = settings_ != nullptr ? std::make_unique<MdlGroup>(settings_) : nullptr;
  const std::filesystem::path file = QStringToPath(path);
  if (mode_ == FileDialogMode::Font)
    PreviewFont(file);
  else
    PreviewLogo(file);
}

void TKxOpenDlg::PreviewLogo(const std::filesystem::path& path) {
  TFileInfo info;
  info.path = path;
  // Only the file's information is read first; it is enough for the title, so the full read is
  // left out while the preview is off.
  if (!previewGroup_ || fileIo_.readInfo(info) != FileResult::Done) {
    side_->NameEdit->clear();
    ShowEmptyPreview(false);
    return;
  }
  side_->NameEdit->setText(ToQString(info.title));
  if (!side_->ChkPreview->isChecked()) {
    ShowEmptyPreview(true);
    return;
  }
  const bool read = fileIo_.read(info, *previewGroup_) == FileResult::Done;
  if (read && mode_ != FileDialogMode::Paste && fontBinder_) fontBinder_(*previewGroup_);
  const int side = side_->previewSide();
  QPixmap picture(side, side);
  {
    // The block ends the painter before the pixmap is handed on, and the viewer drops its canvas
    // before the surface it points to goes away.
    QPainter painter(&picture);
    PainterSurface surface(painter, {0, 0, side, side});
    preview_.SetCanvas(&surface);
    preview_.PrepareFrame();
    preview_.DrawOverlays();
    preview_.DrawGroup(*previewGroup_, false);
    preview_.SetCanvas(nullptr);
  }
  side_->ShowPicture(picture);
}

void TKxOpenDlg::PreviewFont(const std::filesystem::path& path) {
  fontSet_.clear();
  if (!side_->ChkPreview->isChecked()) {
    // The title alone is read here and fontSet_ has just been cleared, so there are no pages to
    // turn and both buttons go off.
    side_->NameEdit->setText(ToQString(KxFont::readTitle(path).title));
    ShowEmptyPreview(true);
    side_->BtnNextChar->setEnabled(false);
    side_->BtnPrevChar->setEnabled(false);
    return;
  }
  if (fontSet_.loadFile(path) != FontFileResult::Done) {
    side_->NameEdit->clear();
    side_->ShowPlaceholder(TextId::PreviewNotSelected);
    page_.firstGlyph = 0;
    UpdatePageButtons();
    return;
  }
  side_->NameEdit->setText(ToQString(fontSet_.title()));
  page_ = LayOutFontPage(side_->previewSide(), side_->previewSide());
  // The viewer keeps these glyph settings; Execute sets only the origin mode again, while the
  // sizes for logos come from the constructor and BindMachineData.
  preview_.SetEditSize(kGlyphEditSize);
  preview_.SetBaseSize(page_.cellSize);
  preview_.SetOriginMode(OriginMode::LowerLeftNoMargin);
  DrawFontPage();
  UpdatePageButtons();
}

void TKxOpenDlg::DrawFontPage() {
  imageList_.clear();
  const int charCount = static_cast<int>(fontSet_.charCount());
  // One pixel more on each side of the cell. With a cell of 30 the thumbnail is 32 wide and the
  // surface runs from -1 to 31, which puts the viewer's origin one pixel in from the edge.
  const int thumbnailSide = page_.cellSize + 2;
  for (int index = page_.firstGlyph; index < page_.firstGlyph + page_.glyphsPerPage() && index < charCount;
       ++index) {
    QPixmap thumbnail = EmptyPreview(thumbnailSide);
    // A position without a glyph still adds an empty thumbnail, so the later ones keep their
    // places on the page.
    if (const auto glyph = fontSet_.glyphAt(index)) {
      QPainter painter(&thumbnail);
      PainterSurface surface(painter, {-1, -1, thumbnailSide - 1, thumbnailSide - 1}, {-1, -1});
      preview_.SetCanvas(&surface);
      for (const Line& stroke : *glyph) preview_.DrawStroke(stroke, kBlack);
      preview_.SetCanvas(nullptr);
    }
    imageList_.push_back(thumbnail);
  }
  QPixmap page = EmptyPreview(side_->previewSide());
  QPainter painter(&page);
  for (std::size_t i = 0; i < imageList_.size(); ++i) {
    // Fills row by row: with 5 columns and thumbnails of 32, the eighth one (i = 7) lands in
    // column 2, row 1, at x 64 and y 32.
    const int column = static_cast<int>(i) % page_.columns;
    const int row = static_cast<int>(i) / page_.columns;
    painter.drawPixmap(column * thumbnailSide, row * thumbnailSide, imageList_[i]);
  }
  painter.end();
  side_->ShowPicture(page);
}

void TKxOpenDlg::UpdatePageButtons() {
  const int charCount = static_cast<int>(fontSet_.charCount());
  side_->BtnNextChar->setEnabled(page_.CanPageForward(charCount));
  side_->BtnPrevChar->setEnabled(page_.CanPageBack());
}

void TKxOpenDlg::BtnNextCharClick() {
  if (mode_ != FileDialogMode::Font) return;
  // DrawFontPage takes no lock of its own; it relies on this one, as a selection change replaces
  // the font and the page it reads.
  platform::TLock lock(lock_);
  const int charCount = static_cast<int>(fontSet_.charCount());
  if (page_.CanPageForward(charCount)) {
    page_.PageForward(charCount);
    DrawFontPage();
  }
  UpdatePageButtons();
}

void TKxOpenDlg::BtnPrevCharClick() {
  if (mode_ != FileDialogMode::Font) return;
  platform::TLock lock(lock_);
  if (page_.CanPageBack()) {
    page_.PageBack();
    DrawFontPage();
  }
  UpdatePageButtons();
}

void TKxOpenDlg::ChkPreviewClick() {
  environment_.Settings().filePreview = side_->ChkPreview->isChecked();
  environment_.SaveSettings();
  // Running the selection again applies the new setting to the current file; that call takes the
  // lock itself, so none is held here.
  DialogOnSelectionChange(selectedPath_);
}

}  // namespace quillet
