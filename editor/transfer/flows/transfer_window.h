#pragma once
// What the upload and download flows need of the window: the name dialog,
// the controller's file list, the progress window, the frozen drawing, and
// a worker thread whose completion comes back on the interface thread. The
// window's director implements it with Qt; tests run it headless.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/transfer/protocol/directory_listing.h"

namespace quillet {

struct UploadNaming {
  std::u16string name;     // without folder and extension
  std::u16string comment;  // at most 20 characters
};

class TransferWindow {
 public:
  virtual ~TransferWindow() = default;
  // The upload's name dialog; none when cancelled.
  virtual std::optional<UploadNaming> AskUploadName(const UploadNaming& offered) = 0;
  // The controller's files; the chosen file's name, none when cancelled.
  virtual std::optional<std::string> ChooseRemoteFile(const std::vector<transfer::DirectoryEntry>& files) = 0;
  virtual void OpenProgress(std::u16string_view caption, std::u16string_view message) = 0;
  virtual void ShowProgress(int done, int total) = 0;
  virtual void CloseProgress() = 0;
  virtual void EnableMainForm(bool enabled) = 0;
  // The drawing hidden and the form disabled while files move; restored.
  virtual void HideDrawing() = 0;
  virtual void RestoreDrawing() = 0;
  // Runs `work` on a worker thread, then `done` with its result on the
  // interface thread.
  virtual void RunInBackground(std::function<int()> work, std::function<void(int)> done) = 0;
  // Runs `call` on the interface thread and waits for it (from a worker).
  virtual void CallOnInterfaceThread(const std::function<void()>& call) = 0;
};

}  // namespace quillet
