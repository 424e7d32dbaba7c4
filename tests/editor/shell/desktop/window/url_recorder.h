#pragma once
// Takes the place of the desktop's handler of file addresses for a test and
// keeps the addresses the program asked it to open.
#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <vector>

namespace quillet::test {

class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
  ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

  const std::vector<QUrl>& opened() const { return opened_; }

 public slots:
  void Open(const QUrl& url) { opened_.push_back(url); }

 private:
  std::vector<QUrl> opened_;
};

}  // namespace quillet::test
