#include "editor/shell/desktop/checked_file_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace quillet {

CheckedFileDialog::CheckedFileDialog(QWidget* parent, AcceptMode acceptMode) : QFileDialog(parent) {
  setOption(QFileDialog::DontUseNativeDialog);
  setOption(QFileDialog::DontConfirmOverwrite);
  setAcceptMode(acceptMode);
  // Existence is the owner's check, which may append an extension first.
  setFileMode(QFileDialog::AnyFile);
}

QString CheckedFileDialog::TypedPath() const {
  const QStringList files = selectedFiles();
  return files.isEmpty() ? QString() : files.front();
}

void CheckedFileDialog::accept() {
  const QString typed = TypedPath();
  if (typed.isEmpty()) return;
  if (QFileInfo(typed).isDir()) {
    setDirectory(typed);
    if (auto* edit = findChild<QLineEdit*>("fileNameEdit")) edit->clear();
    return;
  }
  if (canClose_ && !canClose_()) return;
  QDialog::accept();
}

}  // namespace quillet
