#pragma once
// The file dialog for logo files and marker-font files: the toolkit's file
// dialog with a side panel inside it that previews the selected file. Used
// once: construct, bind the machine data, set the folder, Execute, then read
// the chosen path and logo name.
#include <QObject>
#include <QPixmap>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/editing/gui_feedback.h"
#include "editor/editing/viewer/basic_model_viewer.h"
#include "editor/files/file_io.h"
#include "editor/model/kx_font.h"
#include "editor/settings/reg_info.h"
#include "editor/shell/open_dialog_rules.h"
#include "platform/critical_section.h"

class QFileDialog;

namespace quillet {

class CheckedFileDialog;
class MdlGroup;
class Model;
class TSideInfoForm;

class TKxOpenDlg : public QObject {
  Q_OBJECT

 public:
  // Binds a previewed logo's texts to the marker fonts of the document.
  using FontBinder = std::function<void(Model& group)>;

  // `environment` holds the preview setting and outlives the dialog.
  explicit TKxOpenDlg(RegInfo& environment, QObject* owner = nullptr);
  ~TKxOpenDlg() override;

  // The machine data (marking area, file reader settings); must outlive the dialog.
  void BindMachineData(const ModelSettings& settings);
  void SetFontBinder(FontBinder binder) { fontBinder_ = std::move(binder); }
  void SetInitialFolder(const std::filesystem::path& folder);
  // Save mode: the name (without its extension) and the format the dialog
  // starts with, those of the document's own file.
  void ProposeFile(const std::filesystem::path& file);
  // Runs the dialog; true when the user confirmed a file.
  bool Execute(FileDialogMode mode);
  std::filesystem::path ChosenPath() const;
  std::u16string ChosenName() const;

  // The dialog of the current mode while it runs (tests drive it).
  QFileDialog* activeDialog() const;
  TSideInfoForm& sidePanel() { return *side_; }
  const FontPage& fontPage() const { return page_; }
  const std::vector<QPixmap>& thumbnails() const { return imageList_; }

  CheckedFileDialog* OpenDlg;
  CheckedFileDialog* SaveDlg;

 public slots:
  void DialogOnShow();
  void DialogOnSelectionChange(const QString& path);
  void ChkPreviewClick();
  void BtnNextCharClick();
  void BtnPrevCharClick();

 private:
  void SelectProposedFile(QFileDialog& dialog) const;
  bool OpenDlgOnCanClose();
  bool SaveDlgOnCanClose();
  int SelectedFilterIndex() const;
  void SetUpSidePanel();
  void ShowEmptyPreview(bool selected);
  void PreviewLogo(const std::filesystem::path& path);
  void PreviewFont(const std::filesystem::path& path);
  void DrawFontPage();
  void UpdatePageButtons();

  RegInfo& environment_;
  platform::CriticalSection lock_;
  std::string appendedExtension_;
  FileDialogMode mode_ = FileDialogMode::Open;
  std::filesystem::path proposedFile_;
  bool openFlag_ = true;
  std::unique_ptr<TSideInfoForm> side_;
  const ModelSettings* settings_ = nullptr;
  BasicModelViewer preview_;
  TFileIo fileIo_;
  KxFont fontSet_;
  std::unique_ptr<MdlGroup> previewGroup_;
  FontPage page_;
  std::vector<QPixmap> imageList_;
  FontBinder fontBinder_;
  QString selectedPath_;
};

}  // namespace quillet
