/*
 * Builds and runs the parts that dialogs share. The captioned controls go through one template,
 * which sets the catalogue text and the object name; the owner passed in becomes the Qt parent and
 * deletes them. A dialog creates its controls, adds the button row to its column and is then run
 * through RunPlaced, which takes the size from the finished layout.
 */
#include "editor/shell/desktop/dialog_controls.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/shell/desktop/dialog_placement.h"
#include "editor/shell/desktop/kx_num_edit.h"
#include "editor/shell/desktop/qt_text.h"

namespace quillet {

namespace {

// A control of the toolkit that takes its caption first, named and captioned.
template <typename Control>
Control* Captioned(QWidget* owner, const char* name, TextId text) {
  auto* control = new Control(CatalogueText(text), owner);
  control->setObjectName(name);
  return control;
}

}  // namespace

QLabel* CatalogueLabel(QWidget* owner, const char* name, TextId text) {
  return Captioned<QLabel>(owner, name, text);
}

QPushButton* CatalogueButton(QWidget* owner, const char* name, TextId text) {
  return Captioned<QPushButton>(owner, name, text);
}

QCheckBox* CatalogueCheckBox(QWidget* owner, const char* name, TextId text) {
  return Captioned<QCheckBox>(owner, name, text);
}

QGroupBox* CatalogueGroup(QWidget* owner, const char* name, TextId text) {
  return Captioned<QGroupBox>(owner, name, text);
}

TKxNumEdit* NumField(QWidget* owner, const char* name, const NumFieldLimits& limits) {
  auto* field = new TKxNumEdit(owner);
  field->setObjectName(name);
  field->SetDecimal(limits.decimals);
  field->SetMax(limits.max);
  field->SetMin(limits.min);
  field->SetValue(limits.initial);
  field->setMinimumWidth(110);
  // The edit field sits 3 pixels below the top and 2 above the bottom.
  field->setMinimumHeight(field->edit()->sizeHint().height() + 5);
  return field;
}

QString CatalogueNameFilter(TextId text) {
  const QString entry = CatalogueText(text);
  // The entry is split at its first bar, and both halves lose their outer blanks: "Pictures
  // |*.png" becomes "Pictures (*.png)". An entry without a bar is returned unchanged.
  const qsizetype bar = entry.indexOf(QLatin1Char('|'));
  if (bar < 0) return entry;
  return entry.left(bar).trimmed() + QStringLiteral(" (") + entry.mid(bar + 1).trimmed() + QLatin1Char(')');
}

void AddButtonRow(QVBoxLayout& column, QPushButton* confirm, QPushButton* cancel) {
  confirm->setDefault(true);
  auto* buttons = new QHBoxLayout();
  // The stretch takes up the spare width and so pushes both buttons to the right. The column takes
  // ownership of the row when it is added.
  buttons->addStretch();
  buttons->addWidget(confirm);
  buttons->addWidget(cancel);
  column.addLayout(buttons);
}

bool RunPlaced(QDialog& dialog) {
  // The size must be settled before the placement, which computes the position from it. Any result
  // other than Accepted, such as closing with Escape, counts as cancelled.
  dialog.adjustSize();
  PlaceOnMainForm(dialog);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace quillet
