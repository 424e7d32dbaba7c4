#pragma once
// The dialogs of the controller transfer: the upload's name and comment,
// the controller's file list to download from, and the progress window.
#include <QDialog>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "editor/transfer/flows/file_list_order.h"
#include "editor/transfer/flows/transfer_window.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace quillet {

class TSendToUsbForm : public QDialog {
  Q_OBJECT
 public:
  explicit TSendToUsbForm(QWidget* owner);
  // The name and comment typed; none when cancelled.
  std::optional<UploadNaming> Run(const UploadNaming& offered);

  QLineEdit *EditFileName, *EditLogoName;
  QPushButton *BtnSend, *BtnCancel;

 private:
  // A name of blanks only keeps the dialog open.
  void BtnSendClick();
};

class TFileListDspForm : public QDialog {
  Q_OBJECT
 public:
  explicit TFileListDspForm(QWidget* owner);
  // The chosen file's name; none when cancelled.
  std::optional<std::string> Run(const std::vector<transfer::DirectoryEntry>& files);

  QTreeWidget* TntListView1;
  QPushButton *TntReadButton, *TntCloseButton;

 private:
  void Fill();
  void TntReadButtonClick();

  std::optional<FileListOrder> order_;
  std::optional<std::string> chosen_;
};

class TProgressMsgForm : public QWidget {
  Q_OBJECT
 public:
  explicit TProgressMsgForm(QWidget* owner);
  void Open(const QString& caption, const QString& message);
  void Step(int done, int total);

  QLabel* MessageLabel;
  QProgressBar* ProgressBar1;

 protected:
  // Alt+F4 does not close it while files move.
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace quillet
