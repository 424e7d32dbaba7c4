#pragma once
// The toolkit's file dialog, drawn by Qt itself, that asks its owner before
// it closes on a typed or selected name.
#include <QFileDialog>
#include <functional>

namespace quillet {

class CheckedFileDialog : public QFileDialog {
  Q_OBJECT

 public:
  using CanClose = std::function<bool()>;

  CheckedFileDialog(QWidget* parent, AcceptMode acceptMode);
  void SetCanClose(CanClose check) { canClose_ = std::move(check); }
  // The name in the dialog: the typed text joined to the current folder, or
  // the selected file.
  QString TypedPath() const;
  // Makes `panel` part of the dialog: a column at its right-hand side, top
  // edges aligned, beside the folder view, the name field and the buttons.
  void AddSidePanel(QWidget& panel);

 public slots:
  void accept() override;

 private:
  CanClose canClose_;
};

}  // namespace quillet
