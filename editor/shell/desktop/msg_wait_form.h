#pragma once
// The wait window: a small borderless box that stays on top while a long
// operation runs. The director creates it hidden and shows and places it.
#include <QWidget>

class QLabel;

namespace quillet {

class TMsgWaitForm : public QWidget {
  Q_OBJECT

 public:
  explicit TMsgWaitForm(QWidget* owner = nullptr);

  void ApplyFormLanguage();

  QLabel* Label1;
};

}  // namespace quillet
