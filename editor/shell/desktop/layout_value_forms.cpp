/*
 * Builds three small dialogs that ask for a move distance, an angle and scale factors. Each
 * constructor makes its labels, number fields and buttons and hands them to LayOut, which arranges
 * them and ties the buttons to accept and reject. Ask runs the dialog and turns the fields'
 * integers into the result, or returns nothing when the dialog is not accepted.
 */
#include "editor/shell/desktop/layout_value_forms.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <vector>

#include "editor/shell/desktop/dialog_controls.h"
#include "editor/shell/desktop/kx_num_edit.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/ui_fonts.h"

namespace quillet {
namespace {

// Decimals, minimum, maximum and start value, the last three in units of the last decimal:
// -1000000 with 3 decimals is -1000.000, and the scale runs from 0.1 to 10.0, starting at 1.0.
constexpr NumFieldLimits kMoveLimits{3, -1000000, 1000000, 0};
constexpr NumFieldLimits kAngleLimits{3, -180000, 180000, 0};
constexpr NumFieldLimits kScaleLimits{1, 1, 100, 10};

// Label, field and unit per row, then the confirming and the cancelling
// button.
void LayOut(QDialog& dialog, TextId caption, const std::vector<std::array<QWidget*, 3>>& rows,
            QPushButton* confirm, QPushButton* cancel) {
  ApplyCatalogueFont(dialog);
  dialog.setWindowTitle(CatalogueText(caption));
  auto* column = new QVBoxLayout(&dialog);
  auto* grid = new QGridLayout();
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    for (int part = 0; part < 3; ++part)
      grid->addWidget(rows[static_cast<std::size_t>(row)][part], row, part);
  }
  column->addLayout(grid);
  AddButtonRow(*column, confirm, cancel);
  QObject::connect(confirm, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

}  // namespace

TObjMoveForm::TObjMoveForm(QWidget* owner) : QDialog(owner) {
  setObjectName("ObjMoveForm");
  LblXDirection = CatalogueLabel(this, "LblXDirection", TextId::MoveXLabel);
  LblYDirection = CatalogueLabel(this, "LblYDirection", TextId::MoveYLabel);
  UnitMm1 = CatalogueLabel(this, "UnitMm1", TextId::UnitMillimetre);
  UnitMm2 = CatalogueLabel(this, "UnitMm2", TextId::UnitMillimetre);
  NumMoveX = NumField(this, "NumMoveX", kMoveLimits);
  NumMoveY = NumField(this, "NumMoveY", kMoveLimits);
  BtnMove = CatalogueButton(this, "BtnMove", TextId::ButtonOk);
  BtnCancel = CatalogueButton(this, "BtnCancel", TextId::ButtonCancel);
  LayOut(*this, TextId::MoveCaption, {{LblXDirection, NumMoveX, UnitMm1}, {LblYDirection, NumMoveY, UnitMm2}},
         BtnMove, BtnCancel);
}

std::optional<TObjMoveForm::Distance> TObjMoveForm::Ask() {
  if (!RunPlaced(*this)) return std::nullopt;
  // The result is in thousandths of a millimetre: 12.5 in the field returns 12500. Typed text is
  // already committed, since Enter and the loss of focus both commit it.
  return Distance{NumMoveX->Value(), NumMoveY->Value()};
}

TObjRotForm::TObjRotForm(QWidget* owner) : QDialog(owner) {
  setObjectName("ObjRotForm");
  LblAngle = CatalogueLabel(this, "LblAngle", TextId::RotateAngleLabel);
  UnitDegree = CatalogueLabel(this, "UnitDegree", TextId::UnitDegree);
  NumAngle = NumField(this, "NumAngle", kAngleLimits);
  BtnOk = CatalogueButton(this, "BtnOk", TextId::ButtonOk);
  BtnCancel = CatalogueButton(this, "BtnCancel", TextId::ButtonCancel);
  LayOut(*this, TextId::RotateCaption, {{LblAngle, NumAngle, UnitDegree}}, BtnOk, BtnCancel);
}

std::optional<int32_t> TObjRotForm::Ask() {
  if (!RunPlaced(*this)) return std::nullopt;
  // In thousandths of a degree, so a quarter turn is 90000.
  return NumAngle->Value();
}

TObjScaleForm::TObjScaleForm(bool keepRatio, QWidget* owner) : QDialog(owner), keepRatio_(keepRatio) {
  setObjectName("ObjScaleForm");
  LblScaleX = CatalogueLabel(this, "LblScaleX", TextId::ScaleXLabel);
  LblScaleY = CatalogueLabel(this, "LblScaleY", TextId::ScaleYLabel);
  UnitMagniX = CatalogueLabel(this, "UnitMagniX", TextId::UnitTimes);
  UnitMagniY = CatalogueLabel(this, "UnitMagniY", TextId::UnitTimes);
  NumScaleX = NumField(this, "NumScaleX", kScaleLimits);
  NumScaleY = NumField(this, "NumScaleY", kScaleLimits);
  BtnOk = CatalogueButton(this, "BtnOk", TextId::ButtonOk);
  BtnCancel = CatalogueButton(this, "BtnCancel", TextId::ButtonCancel);
  LayOut(*this, TextId::ScaleCaption,
         {{LblScaleX, NumScaleX, UnitMagniX}, {LblScaleY, NumScaleY, UnitMagniY}}, BtnOk, BtnCancel);
  if (keepRatio_) {
    LblScaleY->setEnabled(false);
    NumScaleY->SetEnabled(false);
    // Y follows X when X signals a change, which for a held key or button is the release. SetValue
    // sends no OnChange, so the copy sets off nothing further.
    connect(NumScaleX, &TKxNumEdit::OnChange, this, [this] { NumScaleY->SetValue(NumScaleX->Value()); });
  }
}

// The factors from tenths, exactly: 7 tenths are 0.7 times, 70 percent.
std::optional<TObjScaleForm::Factors> TObjScaleForm::Ask() {
  if (!RunPlaced(*this)) return std::nullopt;
  const int32_t x = NumScaleX->Value();
  // With the ratio kept, X counts for both, even if the Y field has not caught up because OnChange
  // is still to come.
  const int32_t y = keepRatio_ ? x : NumScaleY->Value();
  return Factors{x / 10.0, y / 10.0};
}

}  // namespace quillet
