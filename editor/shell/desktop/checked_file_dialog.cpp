#include "editor/shell/desktop/checked_file_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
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

void CheckedFileDialog::AddSidePanel(QWidget& panel) {
  if (panel.parentWidget() == this) return;
  // The dialog drawn by Qt lays its parts out on one grid.
  auto* grid = qobject_cast<QGridLayout*>(layout());
  if (grid == nullptr) return;
  grid->addWidget(&panel, 0, grid->columnCount(), grid->rowCount(), 1, Qt::AlignTop);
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
