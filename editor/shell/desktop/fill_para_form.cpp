/*
 * Asks the user for the interval, margin and direction of a hatch. The constructor builds the
 * controls and connects the buttons; Ask loads the caller's values, runs the dialog and writes
 * back only after a confirmation. OkClick stands between the OK button and accept, so that the
 * button confirms only when both numbers are in range.
 */
#include "editor/shell/desktop/fill_para_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "editor/shell/desktop/dialog_controls.h"
#include "editor/shell/desktop/kx_num_edit.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/ui_fonts.h"

namespace quillet {
namespace {

// Micrometres, shown as millimetres.
constexpr NumFieldLimits kIntervalLimits{3, 10, 10000};
// The values are decimals, minimum and maximum. With three decimals the range reads -10.000 to
// 10.000 mm; the margin may be zero or negative, while the interval starts at 0.010 mm.
constexpr NumFieldLimits kMarginLimits{3, -10000, 10000};

// The position in this array is the direction number in AreaHatchParameters: the list is filled in
// this order, and Ask exchanges its index with the caller. A new order would change the meaning of
// existing numbers; 4 is vertical, top to bottom.
constexpr std::array<TextId, 8> kDirections{
    TextId::HatchHorizontalLeftToRight,       TextId::HatchHorizontalRightToLeft,
    TextId::HatchHorizontalAlternateFromLeft, TextId::HatchHorizontalAlternateFromRight,
    TextId::HatchVerticalTopToBottom,         TextId::HatchVerticalBottomToTop,
    TextId::HatchVerticalAlternateFromTop,    TextId::HatchVerticalAlternateFromBottom};

}  // namespace

TFillParaForm::TFillParaForm(std::function<void()> warnOutOfRange, QWidget* owner)
    : QDialog(owner), warnOutOfRange_(std::move(warnOutOfRange)) {
  setObjectName("FillParaForm");
  ApplyCatalogueFont(*this);
  setWindowTitle(CatalogueText(TextId::FillParameterCaption));
  LblHatch = CatalogueLabel(this, "LblHatch", TextId::HatchIntervalLabel);
  LblMargin = CatalogueLabel(this, "LblMargin", TextId::HatchMarginLabel);
  LblOptim = CatalogueLabel(this, "LblOptim", TextId::HatchStyleLabel);
  UnitHatch = CatalogueLabel(this, "UnitHatch", TextId::UnitMillimetre);
  UnitMargin = CatalogueLabel(this, "UnitMargin", TextId::UnitMillimetre);
  EditHatch = NumField(this, "EditHatch", kIntervalLimits);
  EditMargin = NumField(this, "EditMargin", kMarginLimits);
  OptimSelect = new QComboBox(this);
  OptimSelect->setObjectName("OptimSelect");
  for (const TextId direction : kDirections) OptimSelect->addItem(CatalogueText(direction));
  BtnOk = CatalogueButton(this, "BtnOk", TextId::ButtonOk);
  BtnCancel = CatalogueButton(this, "BtnCancel", TextId::ButtonCancel);

  auto* grid = new QGridLayout();
  grid->addWidget(LblHatch, 0, 0);
  grid->addWidget(EditHatch, 0, 1);
  grid->addWidget(UnitHatch, 0, 2);
  grid->addWidget(LblMargin, 1, 0);
  grid->addWidget(EditMargin, 1, 1);
  grid->addWidget(UnitMargin, 1, 2);
  grid->addWidget(LblOptim, 2, 0);
  // Spans the field and unit columns, as the list has no unit label.
  grid->addWidget(OptimSelect, 2, 1, 1, 2);
  auto* column = new QVBoxLayout(this);
  column->addLayout(grid);
  AddButtonRow(*column, BtnOk, BtnCancel);
  connect(BtnOk, &QPushButton::clicked, this, &TFillParaForm::OkClick);
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFillParaForm::OkClick() {
  // A number out of range keeps the dialog open with the entries as typed, so they can be
  // corrected. The warning callback may be empty.
  if (!EditHatch->InRange() || !EditMargin->InRange()) {
    if (warnOutOfRange_) warnOutOfRange_();
    return;
  }
  accept();
}

bool TFillParaForm::Ask(AreaHatchParameters& parameters) {
  EditHatch->SetValue(parameters.interval);
  EditMargin->SetValue(parameters.margin);
  // Forces the number into the list: -1 selects the first entry and 12 the last, index 7. After OK
  // the selected index is written back, so a number outside the list is replaced even if the user
  // left the choice alone.
  OptimSelect->setCurrentIndex(std::clamp(parameters.direction, 0, static_cast<int>(kDirections.size()) - 1));
  // Cancelling leaves the caller's parameters untouched.
  if (!RunPlaced(*this)) return false;
  parameters.interval = EditHatch->Value();
  parameters.margin = EditMargin->Value();
  parameters.direction = OptimSelect->currentIndex();
  return true;
}

}  // namespace quillet
