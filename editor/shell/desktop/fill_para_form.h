#pragma once
// The area-hatching tool's parameter dialog: the interval and the margin in
// millimetres with three decimals, and the direction. OK keeps the values
// only when both numbers are within their limits.
#include <QDialog>
#include <functional>

#include "editor/editing/area_hatch_parameters.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace quillet {

class TKxNumEdit;

class TFillParaForm : public QDialog {
  Q_OBJECT

 public:
  // `warnOutOfRange` tells the user that a number lies outside its limits.
  explicit TFillParaForm(std::function<void()> warnOutOfRange, QWidget* owner = nullptr);

  // Runs the dialog on `parameters`; true, with them changed, on OK.
  bool Ask(AreaHatchParameters& parameters);

  QLabel *LblHatch, *LblMargin, *LblOptim, *UnitHatch, *UnitMargin;
  TKxNumEdit *EditHatch, *EditMargin;
  QComboBox* OptimSelect;
  QPushButton *BtnOk, *BtnCancel;

 private:
  void OkClick();

  std::function<void()> warnOutOfRange_;
};

}  // namespace quillet
