#pragma once
// The editor's message box: one text, an icon and the buttons of its kind.
// Every message of the running program goes through it: the window's
// director shows its messages here.
#include <QDialog>

#include "editor/editing/message_kind.h"

class QLabel;
class QPushButton;
class QWidget;

namespace quillet {

class TMsgDlg : public QDialog {
  Q_OBJECT

 public:
  TMsgDlg(std::u16string_view text, MessageKind kind);

  // The button's result, or the kind's closed-box result until one is pressed.
  int result() const { return result_; }

  QLabel* MessageLabel;
  QLabel* Image1;
  QWidget* OneBtnPanel;
  QPushButton* OneBtnOk;
  QWidget* TwoBtnPanel;
  QPushButton* TwoBtnYes;
  QPushButton* TwoBtnNo;
  QWidget* ThreeBtnPanel;
  QPushButton* ThreeBtnYes;
  QPushButton* ThreeBtnNo;
  QPushButton* ThreeBtnCancel;

 public slots:
  void OneBtnOkClick() { Finish(kResultOk); }
  void TwoBtnYesClick() { Finish(kResultYes); }
  void TwoBtnNoClick() { Finish(kResultNo); }
  void ThreeBtnYesClick() { Finish(kResultYes); }
  void ThreeBtnNoClick() { Finish(kResultNo); }
  void ThreeBtnCancelClick() { Finish(kResultCancel); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildPanels();
  void ApplyFormLanguage();
  void SetUp(std::u16string_view text, MessageKind kind);
  void LayOut(MessageKind kind);
  void Finish(int result);

  int result_ = kResultOk;
};

// Shows the box modally and returns the result of the button chosen.
int RunMessageDialog(std::u16string_view text, MessageKind kind);

}  // namespace quillet
