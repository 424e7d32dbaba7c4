#include "editor/shell/desktop/layout_value_forms.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <vector>

#include "editor/shell/desktop/dialog_placement.h"
#include "editor/shell/desktop/kx_num_edit.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/ui_fonts.h"

namespace quillet {
namespace {

struct FieldLimits {
  uint16_t decimals;
  int32_t min;
  int32_t max;
  int32_t initial;
};
constexpr FieldLimits kMoveLimits{3, -1000000, 1000000, 0};
constexpr FieldLimits kAngleLimits{3, -180000, 180000, 0};
constexpr FieldLimits kScaleLimits{1, 1, 100, 10};

QLabel* Label(QWidget* owner, const char* name, TextId text) {
  auto* label = new QLabel(CatalogueText(text), owner);
  label->setObjectName(name);
  return label;
}

TKxNumEdit* Field(QWidget* owner, const char* name, const FieldLimits& limits) {
  auto* field = new TKxNumEdit(owner);
  field->setObjectName(name);
  field->SetDecimal(limits.decimals);
  field->SetMax(limits.max);
  field->SetMin(limits.min);
  field->SetValue(limits.initial);
  field->setMinimumWidth(110);
  return field;
}

QPushButton* Button(QWidget* owner, const char* name, TextId text) {
  auto* button = new QPushButton(CatalogueText(text), owner);
  button->setObjectName(name);
  return button;
}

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
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(confirm);
  buttons->addWidget(cancel);
  column->addLayout(buttons);
  confirm->setDefault(true);
  QObject::connect(confirm, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

bool Confirmed(QDialog& dialog) {
  dialog.adjustSize();
  PlaceOnMainForm(dialog);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

TObjMoveForm::TObjMoveForm(QWidget* owner) : QDialog(owner) {
  setObjectName("ObjMoveForm");
  LblXDirection = Label(this, "LblXDirection", TextId::MoveXLabel);
  LblYDirection = Label(this, "LblYDirection", TextId::MoveYLabel);
  UnitMm1 = Label(this, "UnitMm1", TextId::UnitMillimetre);
  UnitMm2 = Label(this, "UnitMm2", TextId::UnitMillimetre);
  NumMoveX = Field(this, "NumMoveX", kMoveLimits);
  NumMoveY = Field(this, "NumMoveY", kMoveLimits);
  BtnMove = Button(this, "BtnMove", TextId::ButtonOk);
  BtnCancel = Button(this, "BtnCancel", TextId::ButtonCancel);
  LayOut(*this, TextId::MoveCaption, {{LblXDirection, NumMoveX, UnitMm1}, {LblYDirection, NumMoveY, UnitMm2}},
         BtnMove, BtnCancel);
}

std::optional<TObjMoveForm::Distance> TObjMoveForm::Ask() {
  if (!Confirmed(*this)) return std::nullopt;
  return Distance{NumMoveX->Value(), NumMoveY->Value()};
}

TObjRotForm::TObjRotForm(QWidget* owner) : QDialog(owner) {
  setObjectName("ObjRotForm");
  LblAngle = Label(this, "LblAngle", TextId::RotateAngleLabel);
  UnitDegree = Label(this, "UnitDegree", TextId::UnitDegree);
  NumAngle = Field(this, "NumAngle", kAngleLimits);
  BtnOk = Button(this, "BtnOk", TextId::ButtonOk);
  BtnCancel = Button(this, "BtnCancel", TextId::ButtonCancel);
  LayOut(*this, TextId::RotateCaption, {{LblAngle, NumAngle, UnitDegree}}, BtnOk, BtnCancel);
}

std::optional<int32_t> TObjRotForm::Ask() {
  if (!Confirmed(*this)) return std::nullopt;
  return NumAngle->Value();
}

TObjScaleForm::TObjScaleForm(bool keepRatio, QWidget* owner) : QDialog(owner), keepRatio_(keepRatio) {
  setObjectName("ObjScaleForm");
  LblScaleX = Label(this, "LblScaleX", TextId::ScaleXLabel);
  LblScaleY = Label(this, "LblScaleY", TextId::ScaleYLabel);
  UnitMagniX = Label(this, "UnitMagniX", TextId::UnitTimes);
  UnitMagniY = Label(this, "UnitMagniY", TextId::UnitTimes);
  NumScaleX = Field(this, "NumScaleX", kScaleLimits);
  NumScaleY = Field(this, "NumScaleY", kScaleLimits);
  BtnOk = Button(this, "BtnOk", TextId::ButtonOk);
  BtnCancel = Button(this, "BtnCancel", TextId::ButtonCancel);
  LayOut(*this, TextId::ScaleCaption,
         {{LblScaleX, NumScaleX, UnitMagniX}, {LblScaleY, NumScaleY, UnitMagniY}}, BtnOk, BtnCancel);
  if (keepRatio_) {
    LblScaleY->setEnabled(false);
    NumScaleY->SetEnabled(false);
    connect(NumScaleX, &TKxNumEdit::OnChange, this, [this] { NumScaleY->SetValue(NumScaleX->Value()); });
  }
}

// The factors from tenths, exactly: 7 tenths are 0.7 times, 70 percent.
std::optional<TObjScaleForm::Factors> TObjScaleForm::Ask() {
  if (!Confirmed(*this)) return std::nullopt;
  const int32_t x = NumScaleX->Value();
  const int32_t y = keepRatio_ ? x : NumScaleY->Value();
  return Factors{x / 10.0, y / 10.0};
}

}  // namespace quillet
