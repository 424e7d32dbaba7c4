/*
 * Asks the user which path clean-up steps to run and at what level, and hands the answer back as
 * one OptimizeOptions value. Ask drives it: ShowOptions copies the given options into the
 * controls, the dialog runs, and Options reads the controls back if it was accepted. The
 * constructor builds the controls without text and leaves the wording to ApplyFormLanguage.
 * EnableLevels ties each level field to its check box, after a click as well as after a fill.
 */
#include "editor/shell/desktop/optimize_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/shell/desktop/dialog_controls.h"
#include "editor/shell/desktop/kx_num_edit.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/ui_fonts.h"

namespace quillet {
namespace {

// Levels in micrometres, shown as millimetres.
constexpr NumFieldLimits kLevelLimits{3, 1, 2000000};

}  // namespace

TOptimizeForm::TOptimizeForm(QWidget* owner) : QDialog(owner) {
  setObjectName("OptimizeForm");
  auto* column = new QVBoxLayout(this);
  ChkDelPnt = new QCheckBox(this);
  ChkDelPnt->setObjectName("ChkDelPnt");
  ChkReOrdering = new QCheckBox(this);
  ChkReOrdering->setObjectName("ChkReOrdering");
  ChkSparsing = new QCheckBox(this);
  ChkSparsing->setObjectName("ChkSparsing");
  LblSparseLevel = new QLabel(this);
  LblSparseLevel->setObjectName("LblSparseLevel");
  EditSparseLevel = NumField(this, "EditSparseLevel", kLevelLimits);
  ChkSplinizing = new QCheckBox(this);
  ChkSplinizing->setObjectName("ChkSplinizing");
  LblSplineLevel = new QLabel(this);
  LblSplineLevel->setObjectName("LblSplineLevel");
  EditSplineLevel = NumField(this, "EditSplineLevel", kLevelLimits);
  auto* levels = new QGridLayout();
  levels->addWidget(ChkSparsing, 0, 0, 1, 3);
  levels->addWidget(LblSparseLevel, 1, 1);
  levels->addWidget(EditSparseLevel, 1, 2);
  levels->addWidget(ChkSplinizing, 2, 0, 1, 3);
  levels->addWidget(LblSplineLevel, 3, 1);
  levels->addWidget(EditSplineLevel, 3, 2);
  // The empty first column indents the level rows by at least 16 pixels under their check boxes,
  // which span all three columns.
  levels->setColumnMinimumWidth(0, 16);
  BtnOK = CatalogueButton(this, "BtnOK", TextId::ButtonOk);
  BtnCancel = CatalogueButton(this, "BtnCancel", TextId::ButtonCancel);
  column->addWidget(ChkDelPnt);
  column->addWidget(ChkReOrdering);
  column->addLayout(levels);
  AddButtonRow(*column, BtnOK, BtnCancel);
  // clicked is not sent by setChecked, which is why ShowOptions calls EnableLevels itself.
  connect(ChkSparsing, &QCheckBox::clicked, this, &TOptimizeForm::EnableLevels);
  connect(ChkSplinizing, &QCheckBox::clicked, this, &TOptimizeForm::EnableLevels);
  connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Needs all the controls to exist, since it sets their texts through the member pointers.
  ApplyFormLanguage();
}

void TOptimizeForm::ApplyFormLanguage() {
  ApplyCatalogueFont(*this);
  setWindowTitle(CatalogueText(TextId::OptimizeCaption));
  ChkDelPnt->setText(CatalogueText(TextId::OptimizeDeletePoints));
  ChkReOrdering->setText(CatalogueText(TextId::OptimizeReorder));
  ChkSparsing->setText(CatalogueText(TextId::OptimizeSparse));
  ChkSplinizing->setText(CatalogueText(TextId::OptimizeSplinize));
  const QString level =
      CatalogueText(TextId::OptimizeLevel) + QStringLiteral(" ") + CatalogueText(TextId::UnitMillimetre);
  LblSparseLevel->setText(level);
  LblSplineLevel->setText(level);
}

void TOptimizeForm::EnableLevels() {
  EditSparseLevel->SetEnabled(ChkSparsing->isChecked());
  EditSplineLevel->SetEnabled(ChkSplinizing->isChecked());
}

void TOptimizeForm::ShowOptions(const OptimizeOptions& options) {
  ChkDelPnt->setChecked(options.deletePoints);
  ChkReOrdering->setChecked(options.reorder);
  ChkSparsing->setChecked(options.sparse);
  ChkSplinizing->setChecked(options.splinize);
  EditSparseLevel->SetValue(options.sparseLevel);
  EditSplineLevel->SetValue(options.splineLevel);
  // Must follow the check marks, because it reads them to enable the level fields.
  EnableLevels();
}

OptimizeOptions TOptimizeForm::Options() const {
  OptimizeOptions options;
  options.deletePoints = ChkDelPnt->isChecked();
  options.reorder = ChkReOrdering->isChecked();
  options.sparse = ChkSparsing->isChecked();
  options.splinize = ChkSplinizing->isChecked();
  // A level is returned even if its step is unchecked, so the value is there when the step is
  // switched on again.
  options.sparseLevel = EditSparseLevel->Value();
  options.splineLevel = EditSplineLevel->Value();
  return options;
}

std::optional<OptimizeOptions> TOptimizeForm::Ask(const OptimizeOptions& options) {
  // The controls are refilled on each call, so entries left from a cancelled run do not come back.
  // A cancelled dialog gives no value, which differs from accepting with every box unchecked.
  ShowOptions(options);
  if (!RunPlaced(*this)) return std::nullopt;
  return Options();
}

}  // namespace quillet
