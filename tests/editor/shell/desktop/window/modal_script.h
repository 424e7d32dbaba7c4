#pragma once
// Answers the modal dialogs a test provokes: every new modal window gets the
// next scripted answer as soon as it is shown, and what it showed is kept.
// A modal window without an answer left is closed (and counted), so a test
// that meets an unexpected question fails instead of hanging.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Lets GoogleTest show texts of Qt in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace quillet::test {

class ModalScript {
 public:
  using Response = std::function<void(QWidget& modal)>;

  struct Seen {
    QString className;
    QString title;
    QString text;  // the message label of a message box
  };

  ModalScript() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }

  // Clicks the button of that object name.
  void Click(const char* buttonName) {
    answers_.push_back([name = QString::fromLatin1(buttonName)](QWidget& modal) {
      if (auto* button = modal.findChild<QPushButton*>(name))
        QTest::mouseClick(button, Qt::LeftButton);
      else
        modal.close();
    });
  }
  // Closes the window as its title bar's close button does.
  void CloseWindow() {
    answers_.push_back([](QWidget& modal) { modal.close(); });
  }
  // Picks the file type (1 the first), types `name` into a file dialog and
  // confirms it; `logoName` goes into the side panel's name field first.
  void ChooseFile(const QString& name, int filterIndex = 1, const QString& logoName = QString()) {
    answers_.push_back([name, filterIndex, logoName](QWidget& modal) {
      if (!logoName.isEmpty()) {
        if (auto* edit = modal.findChild<QLineEdit*>("NameEdit")) edit->setText(logoName);
      }
      auto& dialog = static_cast<QFileDialog&>(modal);
      dialog.selectNameFilter(dialog.nameFilters().value(filterIndex - 1));
      dialog.findChild<QLineEdit*>("fileNameEdit")->setText(name);
      static_cast<QDialog&>(dialog).accept();
    });
  }
  void Answer(Response response) { answers_.push_back(std::move(response)); }

  const std::vector<Seen>& seen() const { return seen_; }
  int unanswered() const { return unanswered_; }
  bool done() const { return answers_.empty(); }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == last_.data() || !modal->isVisible()) return;
    last_ = modal;
    const auto* label = modal->findChild<QLabel*>("MessageLabel");
    seen_.push_back({QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle(),
                     label != nullptr ? label->text() : QString()});
    if (answers_.empty()) {
      ++unanswered_;
      modal->close();
      return;
    }
    Response response = std::move(answers_.front());
    answers_.pop_front();
    response(*modal);
  }

  QTimer timer_;
  QPointer<QWidget> last_;
  std::deque<Response> answers_;
  std::vector<Seen> seen_;
  int unanswered_ = 0;
};

}  // namespace quillet::test
