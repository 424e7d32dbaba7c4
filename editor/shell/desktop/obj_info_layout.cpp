/*
 * Supplies the building blocks of the panel's pages. PageBox or SubPanel makes a grid and hands it
 * back through `grid`; AddFieldRow and AddNumRow then append rows to it, with labels in column 0,
 * fields in column 1 and units in column 2. Column 1 alone stretches, so extra width goes to the
 * fields.
 */
#include "editor/shell/desktop/obj_info_layout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <string>

#include "editor/shell/desktop/kx_num_edit.h"
#include "editor/shell/desktop/qt_text.h"

namespace quillet {

QGroupBox* PageBox(QWidget* page, const char* name, TextId caption, QGridLayout*& grid) {
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  QGroupBox* box = CatalogueGroup(page, name, caption);
  column->addWidget(box);
  grid = new QGridLayout(box);
  grid->setColumnStretch(1, 1);
  return box;
}

QWidget* SubPanel(QWidget* owner, const char* name, QGridLayout*& grid) {
  auto* panel = new QWidget(owner);
  panel->setObjectName(name);
  grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setColumnStretch(1, 1);
  return panel;
}

QLabel* AddFieldRow(QGridLayout& grid, const char* labelName, TextId label, QWidget* field,
                    std::optional<TextId> unit) {
  // The grid must already be installed on a widget, which becomes the parent of the labels.
  QWidget* owner = grid.parentWidget();
  // An empty QGridLayout already counts one row, so the first field lands in row 1, the next in
  // row 2.
  const int row = grid.rowCount();
  QLabel* caption = CatalogueLabel(owner, labelName, label);
  grid.addWidget(caption, row, 0);
  grid.addWidget(field, row, 1);
  if (unit) {
    const std::string unitName = std::string(labelName) + "Unit";
    grid.addWidget(CatalogueLabel(owner, unitName.c_str(), *unit), row, 2);
  }
  return caption;
}

TKxNumEdit* AddNumRow(QGridLayout& grid, const char* name, TextId label, const NumFieldLimits& limits,
                      TextId unit) {
  TKxNumEdit* field = NumField(grid.parentWidget(), name, limits);
  // Object names are derived from the field's: "RectNumXPos" gives the label "RectNumXPosLbl" and
  // the unit "RectNumXPosLblUnit".
  const std::string labelName = std::string(name) + "Lbl";
  AddFieldRow(grid, labelName.c_str(), label, field, unit);
  return field;
}

}  // namespace quillet
