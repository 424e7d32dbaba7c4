#include "editor/shell/desktop/fill_para_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "editor/shell/desktop/dialog_placement.h"
#include "editor/shell/desktop/kx_num_edit.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/ui_fonts.h"

namespace quillet {
namespace {

constexpr int32_t kIntervalMin = 10, kIntervalMax = 10000;
constexpr int32_t kMarginMin = -10000, kMarginMax = 10000;
constexpr uint16_t kMillimetreDecimals = 3;

constexpr std::array<TextId, 8> kDirections{
    TextId::HatchHorizontalLeftToRight,       TextId::HatchHorizontalRightToLeft,
    TextId::HatchHorizontalAlternateFromLeft, TextId::HatchHorizontalAlternateFromRight,
    TextId::HatchVerticalTopToBottom,         TextId::HatchVerticalBottomToTop,
    TextId::HatchVerticalAlternateFromTop,    TextId::HatchVerticalAlternateFromBottom};

QLabel* Label(QWidget* owner, const char* name, TextId text) {
  auto* label = new QLabel(CatalogueText(text), owner);
  label->setObjectName(name);
  return label;
}

TKxNumEdit* MillimetreField(QWidget* owner, const char* name, int32_t min, int32_t max) {
  auto* field = new TKxNumEdit(owner);
  field->setObjectName(name);
  field->SetDecimal(kMillimetreDecimals);
  field->SetMax(max);
  field->SetMin(min);
  field->setMinimumWidth(110);
  return field;
}

bool Within(const TKxNumEdit& field) { return field.Value() >= field.Min() && field.Value() <= field.Max(); }

}  // namespace

TFillParaForm::TFillParaForm(std::function<void()> warnOutOfRange, QWidget* owner)
    : QDialog(owner), warnOutOfRange_(std::move(warnOutOfRange)) {
  setObjectName("FillParaForm");
  ApplyCatalogueFont(*this);
  setWindowTitle(CatalogueText(TextId::FillParameterCaption));
  LblHatch = Label(this, "LblHatch", TextId::HatchIntervalLabel);
  LblMargin = Label(this, "LblMargin", TextId::HatchMarginLabel);
  LblOptim = Label(this, "LblOptim", TextId::HatchStyleLabel);
  UnitHatch = Label(this, "UnitHatch", TextId::UnitMillimetre);
  UnitMargin = Label(this, "UnitMargin", TextId::UnitMillimetre);
  EditHatch = MillimetreField(this, "EditHatch", kIntervalMin, kIntervalMax);
  EditMargin = MillimetreField(this, "EditMargin", kMarginMin, kMarginMax);
  OptimSelect = new QComboBox(this);
  OptimSelect->setObjectName("OptimSelect");
  for (const TextId direction : kDirections) OptimSelect->addItem(CatalogueText(direction));
  BtnOk = new QPushButton(CatalogueText(TextId::ButtonOk), this);
  BtnOk->setObjectName("BtnOk");
  BtnOk->setDefault(true);
  BtnCancel = new QPushButton(CatalogueText(TextId::ButtonCancel), this);
  BtnCancel->setObjectName("BtnCancel");

  auto* grid = new QGridLayout();
  grid->addWidget(LblHatch, 0, 0);
  grid->addWidget(EditHatch, 0, 1);
  grid->addWidget(UnitHatch, 0, 2);
  grid->addWidget(LblMargin, 1, 0);
  grid->addWidget(EditMargin, 1, 1);
  grid->addWidget(UnitMargin, 1, 2);
  grid->addWidget(LblOptim, 2, 0);
  grid->addWidget(OptimSelect, 2, 1, 1, 2);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(BtnOk);
  buttons->addWidget(BtnCancel);
  auto* column = new QVBoxLayout(this);
  column->addLayout(grid);
  column->addLayout(buttons);
  connect(BtnOk, &QPushButton::clicked, this, &TFillParaForm::OkClick);
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFillParaForm::OkClick() {
  if (!Within(*EditHatch) || !Within(*EditMargin)) {
    if (warnOutOfRange_) warnOutOfRange_();
    return;
  }
  accept();
}

bool TFillParaForm::Ask(AreaHatchParameters& parameters) {
  EditHatch->SetValue(parameters.interval);
  EditMargin->SetValue(parameters.margin);
  OptimSelect->setCurrentIndex(std::clamp(parameters.direction, 0, static_cast<int>(kDirections.size()) - 1));
  adjustSize();
  PlaceOnMainForm(*this);
  if (exec() != QDialog::Accepted) return false;
  parameters.interval = EditHatch->Value();
  parameters.margin = EditMargin->Value();
  parameters.direction = OptimSelect->currentIndex();
  return true;
}

}  // namespace quillet
