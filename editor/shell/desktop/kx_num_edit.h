#pragma once
// The editor's numeric field: an edit field with "+" and "-" buttons beside
// it over an integer value with implied decimal places, its limits and a
// warning colour outside them. The behaviour lives in NumEditRules; this
// control forwards the keys, the focus loss, the buttons and the repeat
// timer to it and shows the result.
#include <QColor>
#include <QTimer>
#include <QWidget>

#include "editor/shell/num_edit_rules.h"

class QLineEdit;
class QToolButton;

namespace quillet {

class TKxNumEdit : public QWidget {
  Q_OBJECT

 public:
  explicit TKxNumEdit(QWidget* parent = nullptr);

  int32_t Value() const { return rules_.Value(); }
  uint16_t Decimal() const { return rules_.Decimal(); }
  int32_t Max() const { return rules_.Max(); }
  int32_t Min() const { return rules_.Min(); }
  bool InRange() const { return rules_.InRange(); }
  QColor TextColorInRange() const { return colorInRange_; }
  QColor TextColorOutRnage() const { return colorOutRange_; }

  void SetValue(int32_t value);
  void SetDecimal(uint16_t decimal);
  void SetMax(int32_t max);
  void SetMin(int32_t min);
  // Commits typed text as Enter does.
  void SetText(const QString& text);
  void SetEnabled(bool enabled);
  void SetTabStop(bool tabStop);
  bool GetTabStop() const;
  void SetTextColorInRange(const QColor& color);
  void SetTextColorOutRange(const QColor& color);
  // Shows the value: the font, the colour by the limits and the text.
  void Invalidate();

  QLineEdit* edit() const { return edit_; }
  QToolButton* upButton() const { return upBtn_; }
  QToolButton* downButton() const { return dnBtn_; }
  bool repeating() const { return timer_.isActive(); }

 signals:
  // The user changed the value: a commit that changed it, an arrow key's
  // release, or the release of a held button.
  void OnChange(TKxNumEdit* sender);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private slots:
  void upBtnMouseDown();
  void dnBtnMouseDown();
  void btnMouseUp();
  void cntByTimer();

 private:
  bool editOnKeyDown(int key);
  bool editOnKeyPress(const QString& text);
  void editOnKeyUp(int key);
  void editOnExit();
  void Commit();
  void Replacement();
  static char DecimalSeparator();

  NumEditRules rules_;
  QColor colorInRange_;
  QColor colorOutRange_ = Qt::red;
  QLineEdit* edit_;
  QToolButton* upBtn_;
  QToolButton* dnBtn_;
  QTimer timer_;
};

}  // namespace quillet
