#pragma once
// The optimisation dialog: which clean-ups run and the two distances, shown
// in millimetres with three decimals. A level field takes input only while
// its check box is ticked.
#include <QDialog>
#include <optional>

#include "editor/geometry/optimiser/optimiser.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace quillet {

class TKxNumEdit;

class TOptimizeForm : public QDialog {
  Q_OBJECT

 public:
  explicit TOptimizeForm(QWidget* owner = nullptr);

  void ShowOptions(const OptimizeOptions& options);
  OptimizeOptions Options() const;
  // Runs the dialog on `options`; the edited options when OK was pressed.
  std::optional<OptimizeOptions> Ask(const OptimizeOptions& options);

  QCheckBox* ChkDelPnt;
  QCheckBox* ChkReOrdering;
  QCheckBox* ChkSparsing;
  QLabel* LblSparseLevel;
  TKxNumEdit* EditSparseLevel;
  QCheckBox* ChkSplinizing;
  QLabel* LblSplineLevel;
  TKxNumEdit* EditSplineLevel;
  QPushButton* BtnOK;
  QPushButton* BtnCancel;

 private:
  void ApplyFormLanguage();
  void EnableLevels();
};

}  // namespace quillet
