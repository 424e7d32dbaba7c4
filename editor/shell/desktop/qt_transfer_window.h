/*
 * Implements TransferWindow with Qt widgets and owns the TransferFlows that works through it.
 * Starting a transfer only forwards to the flows, which hold this object as their window. As a
 * QObject it belongs to a thread, and that is the thread to which completions and calls from
 * workers are queued.
 */
#pragma once
// The controller transfer in the editor's window: its dialogs, the frozen
// drawing, and worker threads whose completion is queued back to the
// interface thread.
#include <QObject>
#include <memory>

#include "editor/transfer/flows/transfer_flows.h"
#include "editor/transfer/flows/transfer_window.h"

namespace quillet {

class LogoController;
class LogoGuiDirector;
class TLogoForm;
class TProgressMsgForm;

class QtTransferWindow : public QObject, public TransferWindow {
  Q_OBJECT
 public:
  QtTransferWindow(LogoController& controller, LogoGuiDirector& director, TLogoForm& form);
  ~QtTransferWindow() override;

  void StartUpload() { flows_->StartUpload(); }
  void StartDownload() { flows_->StartDownload(); }
  bool running() const { return flows_->running(); }

  std::optional<UploadNaming> AskUploadName(const UploadNaming& offered) override;
  std::optional<std::string> ChooseRemoteFile(const std::vector<transfer::DirectoryEntry>& files) override;
  void OpenProgress(std::u16string_view caption, std::u16string_view message) override;
  void ShowProgress(int done, int total) override;
  void CloseProgress() override;
  void EnableMainForm(bool enabled) override;
  void HideDrawing() override;
  void RestoreDrawing() override;
  void RunInBackground(std::function<int()> work, std::function<void(int)> done) override;
  void CallOnInterfaceThread(const std::function<void()>& call) override;

 private:
  LogoGuiDirector& director_;
  TLogoForm& form_;
  // Created with the main form as its Qt parent, which deletes it; it must not be deleted here.
  TProgressMsgForm* progress_;
  // Declared last, so it is built after the progress form and destroyed before the other members.
  std::unique_ptr<TransferFlows> flows_;
};

}  // namespace quillet
