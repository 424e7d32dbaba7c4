#pragma once
// The layout commands' value dialogs: move by a distance, rotate by an
// angle, scale by factors. Each holds its values in numeric fields as scaled
// integers and is placed on the main window.
#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;

namespace quillet {

class TKxNumEdit;

// Micrometres, shown as millimetres with three decimals.
class TObjMoveForm : public QDialog {
  Q_OBJECT

 public:
  explicit TObjMoveForm(QWidget* owner = nullptr);
  struct Distance {
    int32_t x = 0;
    int32_t y = 0;
  };
  std::optional<Distance> Ask();

  QLabel *LblXDirection, *LblYDirection, *UnitMm1, *UnitMm2;
  TKxNumEdit *NumMoveX, *NumMoveY;
  QPushButton *BtnMove, *BtnCancel;
};

// Thousandths of a degree, counter-clockwise.
class TObjRotForm : public QDialog {
  Q_OBJECT

 public:
  explicit TObjRotForm(QWidget* owner = nullptr);
  std::optional<int32_t> Ask();

  QLabel *LblAngle, *UnitDegree;
  TKxNumEdit* NumAngle;
  QPushButton *BtnOk, *BtnCancel;
};

// Tenths of the factor, 1 to 100. With the ratio kept, the Y field follows
// the X field and cannot be edited.
class TObjScaleForm : public QDialog {
  Q_OBJECT

 public:
  explicit TObjScaleForm(bool keepRatio, QWidget* owner = nullptr);
  struct Factors {
    double x = 1.0;
    double y = 1.0;
  };
  std::optional<Factors> Ask();

  QLabel *LblScaleX, *LblScaleY, *UnitMagniX, *UnitMagniY;
  TKxNumEdit *NumScaleX, *NumScaleY;
  QPushButton *BtnOk, *BtnCancel;

 private:
  bool keepRatio_;
};

}  // namespace quillet
