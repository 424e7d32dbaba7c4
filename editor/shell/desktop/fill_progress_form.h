#pragma once
// The hatch fill's progress window: a small window on top of the editor that
// shows the running step with up to ten dots and offers Cancel. While the
// fill scans, it lets the window's events run after every scan line, so that
// the button can be pressed.
#include <QPointer>
#include <QWidget>

#include "editor/geometry/raster/fill_progress.h"

class QLabel;
class QPushButton;

namespace quillet {

class TFillProgressForm : public QWidget, public FillProgress {
  Q_OBJECT

 public:
  explicit TFillProgressForm(QWidget* owner = nullptr);

  void ApplyFormLanguage();

  void begin() override;
  void report(FillPhase phase, int dots) override;
  bool cancelRequested() override;
  void end() override;

  QLabel* StatusLabel;
  QPushButton* BtnCancel;

 private:
  bool cancelled_ = false;
  QPointer<QWidget> activeBefore_;
};

}  // namespace quillet
