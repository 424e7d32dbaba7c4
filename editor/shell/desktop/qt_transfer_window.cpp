/*
 * Gives the transfer flows their window: questions to the user, a progress form, a disabled main
 * form with its drawing hidden, and work on a second thread. TransferFlows is handed this object
 * as its TransferWindow, so it needs to know nothing of the Qt dialogs. Background work can reach
 * the interface through CallOnInterfaceThread while it runs, and its int result is passed to
 * `done` on the interface thread.
 */
#include "editor/shell/desktop/qt_transfer_window.h"

#include <QThread>

#include "editor/editing/logo_controller.h"
#include "editor/shell/desktop/logo_form.h"
#include "editor/shell/desktop/logo_gui_director.h"
#include "editor/shell/desktop/paint_box.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/transfer_forms.h"
#include "editor/transfer/usb/ftd_dll_io.h"

namespace quillet {
namespace {

// The library the settings name, else the library's own name.
std::filesystem::path UsbLibrary(LogoController& controller) {
  const std::u16string& setting = controller.environment().Settings().usbLibrary;
  return setting.empty() ? std::filesystem::path(kD2xxLibraryName) : std::filesystem::path(setting);
}

}  // namespace

QtTransferWindow::QtTransferWindow(LogoController& controller, LogoGuiDirector& director, TLogoForm& form)
    : director_(director),
      form_(form),
      progress_(new TProgressMsgForm(&form)),
      flows_(std::make_unique<TransferFlows>(controller, *this, UsbLibrary(controller))) {}

QtTransferWindow::~QtTransferWindow() = default;

std::optional<UploadNaming> QtTransferWindow::AskUploadName(const UploadNaming& offered) {
  TSendToUsbForm dialog(&form_);
  return dialog.Run(offered);
}

std::optional<std::string> QtTransferWindow::ChooseRemoteFile(const std::vector<transfer::DirectoryEntry>& files) {
  TFileListDspForm dialog(&form_);
  return dialog.Run(files);
}

void QtTransferWindow::OpenProgress(std::u16string_view caption, std::u16string_view message) {
  progress_->Open(ToQString(caption), ToQString(message));
}

void QtTransferWindow::ShowProgress(int done, int total) { progress_->Step(done, total); }

// Hidden rather than closed: the form ignores close events, and the next OpenProgress uses the
// same form again.
void QtTransferWindow::CloseProgress() { progress_->hide(); }

void QtTransferWindow::EnableMainForm(bool enabled) { director_.EnableMainForm(enabled); }

void QtTransferWindow::HideDrawing() {
  director_.EnableMainForm(false);
  form_.ImageMain->hide();
}

// Undoes HideDrawing. The main form is enabled only after the view has been resized and repainted.
void QtTransferWindow::RestoreDrawing() {
  form_.ImageMain->show();
  director_.ResizeView();
  director_.Repaint();
  director_.EnableMainForm(true);
  form_.activateWindow();
}

void QtTransferWindow::RunInBackground(std::function<int()> work, std::function<void(int)> done) {
  auto result = std::make_shared<int>(-1);
  QThread* worker = QThread::create([work = std::move(work), result] { *result = work(); });
  // Naming `this` as the context runs the lambda on the interface thread, although the signal
  // comes from the worker. The result was written before the thread finished, so reading it here
  // needs no lock.
  connect(worker, &QThread::finished, this, [worker, result, done = std::move(done)] {
    worker->deleteLater();
    done(*result);
  });
  worker->start();
}

void QtTransferWindow::CallOnInterfaceThread(const std::function<void()>& call) {
  if (QThread::currentThread() == thread()) return call();
  // Capturing by reference works because the caller waits until the call has run. On the interface
  // thread itself that wait would never end, hence the direct call above.
  QMetaObject::invokeMethod(this, [&call] { call(); }, Qt::BlockingQueuedConnection);
}

}  // namespace quillet
