#pragma once
// The upload of the document to the marker controller and the download of
// a logo file from it, as the person goes through them: the name dialog,
// the questions, the worker steps of the transfer with the window frozen,
// the progress window, and the file put in the setup software's folder of
// the model or opened as the document.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/texts/text_id.h"
#include "editor/transfer/flows/transfer_window.h"
#include "editor/transfer/vec_file_transfer.h"

namespace quillet {

class LogoController;
struct MachineModel;

// The entry of the model list the controller's model name belongs to: the
// longest entry that is a prefix of it (the first of equal length).
std::optional<std::size_t> MatchingModel(const std::vector<MachineModel>& models, std::u16string_view controller);

class TransferFlows : private TransferFeedback {
 public:
  // `library`: the USB chip library's name or path.
  TransferFlows(LogoController& controller, TransferWindow& window, std::filesystem::path library);
  ~TransferFlows() override;

  void StartUpload();
  void StartDownload();
  // A transfer is under way: the window takes no second one.
  bool running() const { return transfer_ != nullptr; }

 private:
  bool ConfirmOverwrite(std::u16string_view question) override;
  void Progress(int done, int total) override;

  // Each step runs on the interface thread; the transfer's own steps run
  // on a worker between them.
  // An exception of the step ends it with the local failure `failureCode`.
  void Run(int (VecFileTransfer::*step)(), int failureCode, void (TransferFlows::*then)(int));
  void OnControllerIdentified(int result);
  void OnStatusChecked(int result);
  void SendDocument();
  void OnOverwriteDeclined();
  void OnUploadDone(int result);
  void OnFileListReady(int result);
  void OnDownloadDone(int result);

  // The name typed is a plain file name here and on the controller; the
  // paths of the upload follow from it.
  bool TakeUploadName(const UploadNaming& naming);
  bool SaveDocumentCopy();
  void ShowTransferError();
  void ShowInformation(TextId text);
  // Deletes the transfer, which logs out and closes the link.
  void Finish();
  // Finish, then the drawing comes back.
  void FinishWithDrawing();
  std::u16string DeviceText(TextId text) const;

  LogoController& controller_;
  TransferWindow& window_;
  std::filesystem::path library_;
  std::unique_ptr<VecFileTransfer> transfer_;
  bool upload_ = true;
  UploadNaming naming_;
  std::filesystem::path destination_;
  std::filesystem::path temporary_;
  std::string chosen_;  // code page 932
};

}  // namespace quillet
