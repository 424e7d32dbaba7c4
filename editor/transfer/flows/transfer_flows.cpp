/*
 * Runs an upload or a download of a logo file as a chain of callbacks. StartUpload and
 * StartDownload create transfer_ and start the connection; from there each worker step hands its
 * result to a method on the interface thread, which asks, reports or starts the next step. Both
 * directions share the steps up to OnStatusChecked, where upload_ parts them. A set transfer_
 * marks the flow as running, so a way out of the chain has to pass through Finish, or through
 * FinishWithDrawing while the drawing is hidden.
 */
#include "editor/transfer/flows/transfer_flows.h"

#include <system_error>

#include "editor/editing/logo_controller.h"
#include "editor/files/file_io.h"
#include "editor/texts/resource_data.h"
#include "platform/code_page.h"
#include "platform/file_name_check.h"
#include "platform/text_format.h"

namespace quillet {
namespace {

constexpr char16_t kVecExtension[] = u".VEC";
constexpr char16_t kUntitledName[] = u"NewFile";
// Local failure codes of the flows.
constexpr int kCopyToDestinationFailed = 2;
constexpr int kTemporaryNotDeleted = 3;
// A step that ended in an exception: the code names the step.
constexpr int kConnectThrew = 4;
constexpr int kStatusCheckThrew = 5;
constexpr int kSendThrew = 6;
constexpr int kListingThrew = 7;
constexpr int kReceiveThrew = 8;

// `work` on the transfer, an exception of it stored as the local failure
// `code`.
std::function<int()> Guarded(VecFileTransfer* transfer, int code, std::function<int()> work) {
  // The work holds a plain pointer, so the transfer must outlive it: Finish may be called only
  // from a completion, not while a step runs. The -1 is non-zero and so sends the completion down
  // its failure branch, where the stored code supplies the error text.
  return [transfer, code, work = std::move(work)] {
    try {
      return work();
    } catch (...) {
      transfer->SetLocalFailure(code);
      transfer->CloseLink();
      return -1;
    }
  };
}

std::u16string Trimmed(std::u16string_view text) {
  // U+3000 is the ideographic space. Blanks inside the name stay, and a text of blanks alone
  // becomes empty, which IsUsableUploadName refuses.
  const auto first = text.find_first_not_of(u" \t\u3000");
  if (first == std::u16string_view::npos) return {};
  const auto last = text.find_last_not_of(u" \t\u3000");
  return std::u16string(text.substr(first, last - first + 1));
}

// A name the controller can store and this machine can create.
bool IsUsableUploadName(const std::u16string& name, const std::filesystem::path& probeFolder) {
  if (name.empty() || name == u"." || name == u"..") return false;
  if (!platform::CheckFileName(name, probeFolder).ok()) return false;
  const std::u16string file = name + kVecExtension;
  // A character that code page 932 lacks cannot survive the way there and back, so the comparison
  // refuses a name that the conversion would alter.
  return platform::CodePageToWide(platform::WideToCodePage(file, platform::CodePage::Cp932),
                                  platform::CodePage::Cp932) == file;
}

}  // namespace

std::optional<std::size_t> MatchingModel(const std::vector<MachineModel>& models, std::u16string_view controller) {
  std::optional<std::size_t> match;
  for (std::size_t i = 0; i < models.size(); ++i) {
    const std::u16string& name = models[i].name;
    // An empty entry would be a prefix of every name. With the entries "AB" and "AB-1", a
    // controller named "AB-12" first matches "AB" and then the longer "AB-1".
    if (name.empty() || !controller.starts_with(name)) continue;
    if (!match || name.size() > models[*match].name.size()) match = i;
  }
  return match;
}

TransferFlows::TransferFlows(LogoController& controller, TransferWindow& window, std::filesystem::path library)
    : controller_(controller), window_(window), library_(std::move(library)) {}

TransferFlows::~TransferFlows() = default;

// --- what the transfer asks of the window ----------------------------------

bool TransferFlows::ConfirmOverwrite(std::u16string_view question) {
  return controller_.director().ShowMessage(question, MessageKind::YesNo) == kResultYes;
}

void TransferFlows::Progress(int done, int total) {
  window_.CallOnInterfaceThread([this, done, total] { window_.ShowProgress(done, total); });
}

// --- shared steps ----------------------------------------------------------

void TransferFlows::Run(int (VecFileTransfer::*step)(), int failureCode, void (TransferFlows::*then)(int)) {
  // The pointer is read here on the interface thread, so the worker does not touch transfer_
  // itself. The transfer must therefore exist before the first Run.
  VecFileTransfer* transfer = transfer_.get();
  window_.RunInBackground(Guarded(transfer, failureCode, [transfer, step] { return (transfer->*step)(); }),
                          [this, then](int result) { (this->*then)(result); });
}

void TransferFlows::OnControllerIdentified(int result) {
  window_.EnableMainForm(true);
  if (result != 0) {
    // The error text comes from transfer_, so it has to be shown before Finish deletes the
    // transfer.
    ShowTransferError();
    return Finish();
  }
  const MachineInfo& machine = controller_.modelSettings().machine;
  const std::u16string model = platform::CodePageToWide(transfer_->device().model, platform::CodePage::Cp932);
  const std::optional<std::size_t> match = MatchingModel(machine.models, model);
  if (!match) {
    controller_.director().ShowMessage(Text(TextId::TransferUnsupportedModel), MessageKind::Error);
    return Finish();
  }
  // A controller of another listed model is not refused: it only changes the question put to the
  // person. Only a model with no entry in the list ends the flow.
  const bool selected = static_cast<int32_t>(*match) == machine.currentIndex;
  const TextId question = upload_ ? (selected ? TextId::TransferUploadQuestion : TextId::TransferUploadMismatchQuestion)
                                  : (selected ? TextId::TransferDownloadQuestion : TextId::TransferDownloadMismatchQuestion);
  if (controller_.director().ShowMessage(DeviceText(question), MessageKind::YesNo) != kResultYes) return Finish();
  // The form was enabled for the questions and is disabled again before the worker starts.
  window_.EnableMainForm(false);
  Run(&VecFileTransfer::CheckStatus, kStatusCheckThrew, &TransferFlows::OnStatusChecked);
}

void TransferFlows::OnStatusChecked(int result) {
  window_.EnableMainForm(true);
  if (result != 0) {
    ShowTransferError();
    return Finish();
  }
  if (!upload_) {
    window_.HideDrawing();
    Run(&VecFileTransfer::GetFileList, kListingThrew, &TransferFlows::OnFileListReady);
    return;
  }
  // The copy is written while the drawing is still visible, so a failure here needs Finish alone
  // and no RestoreDrawing.
  if (!SaveDocumentCopy()) return Finish();
  window_.HideDrawing();
  SendDocument();
}

void TransferFlows::ShowTransferError() {
  controller_.director().ShowMessage(transfer_->ErrorText(), MessageKind::Error);
}

void TransferFlows::ShowInformation(TextId text) {
  controller_.director().ShowMessage(Text(text), MessageKind::Information);
}

void TransferFlows::Finish() { transfer_.reset(); }

void TransferFlows::FinishWithDrawing() {
  Finish();
  window_.RestoreDrawing();
}

std::u16string TransferFlows::DeviceText(TextId text) const {
  const transfer::TypeInfo& device = transfer_->device();
  return FormatCatalogueText(text, platform::CodePageToWide(device.model, platform::CodePage::Cp932),
                             platform::CodePageToWide(device.secondName, platform::CodePage::Cp932));
}

// --- upload ----------------------------------------------------------------

void TransferFlows::StartUpload() {
  if (running()) return;
  upload_ = true;
  std::u16string file = controller_.transferFileName();
  const std::u16string name = file.empty() ? std::u16string(kUntitledName)
                                           : std::filesystem::path(file).stem().u16string();
  // The dialog comes before transfer_ is created, so a cancelled or refused name leaves nothing to
  // close or restore.
  const std::optional<UploadNaming> naming = window_.AskUploadName({name, controller_.transferComment()});
  if (!naming || !TakeUploadName(*naming)) return;
  transfer_ = std::make_unique<VecFileTransfer>(library_, static_cast<TransferFeedback&>(*this));
  window_.EnableMainForm(false);
  Run(&VecFileTransfer::Connect, kConnectThrew, &TransferFlows::OnControllerIdentified);
}

bool TransferFlows::TakeUploadName(const UploadNaming& naming) {
  const std::filesystem::path temporaryFolder = controller_.environment().TempFolder();
  std::error_code ignored;
  std::filesystem::create_directories(temporaryFolder, ignored);
  const std::u16string name = Trimmed(naming.name);
  if (!IsUsableUploadName(name, temporaryFolder)) {
    controller_.director().ShowMessage(Text(TextId::FileNameInvalid), MessageKind::Error);
    return false;
  }
  // The name and both paths are set together, after the checks, so a refused name leaves the
  // earlier values in place. "LOGO" gives LOGO.VEC in the temporary folder and LOGO.VEC in the CAD
  // folder of the editor's current model.
  naming_ = {name, naming.comment};
  const std::filesystem::path file = std::filesystem::path(name + kVecExtension);
  destination_ = controller_.environment().ModelCadFolder(controller_.modelSettings().machine.CurrentModelName()) / file;
  temporary_ = temporaryFolder / file;
  return true;
}

bool TransferFlows::SaveDocumentCopy() {
  if (controller_.WriteDocument(temporary_, naming_.comment) == FileResult::Done) return true;
  controller_.director().ShowMessage(Text(TextId::SaveFailed), MessageKind::Error);
  return false;
}

void TransferFlows::SendDocument() {
  // This runs on the interface thread, where ConfirmOverwrite can show its question directly. A
  // result of 1 leads back to the name dialog, another non-zero result is reported as a failed
  // upload, and 0 goes on to the sending.
  const int prepared = transfer_->PrepareSend(temporary_);
  if (prepared == 1) return OnOverwriteDeclined();
  if (prepared != 0) return OnUploadDone(prepared);
  window_.OpenProgress(Text(TextId::TransferUploadCaption), DeviceText(TextId::TransferUploadingMessage));
  VecFileTransfer* transfer = transfer_.get();
  window_.RunInBackground(Guarded(transfer, kSendThrew, [transfer] { return transfer->SendFile(); }),
                          [this](int result) {
                            window_.CloseProgress();
                            OnUploadDone(result);
                          });
}

void TransferFlows::OnOverwriteDeclined() {
  window_.RestoreDrawing();
  std::error_code error;
  // The old copy has to go before TakeUploadName puts a new path in temporary_, after which
  // nothing would remember this one.
  std::filesystem::remove(temporary_, error);
  if (error) {
    transfer_->SetLocalFailure(kTemporaryNotDeleted);
    ShowTransferError();
    return Finish();
  }
  const std::optional<UploadNaming> naming = window_.AskUploadName(naming_);
  // The document is written again under the new name, and SendDocument may come back here if that
  // name is declined too. The same transfer serves each round. Finish is enough on this line
  // because the drawing has already been restored.
  if (!naming || !TakeUploadName(*naming) || !SaveDocumentCopy()) return Finish();
  window_.HideDrawing();
  SendDocument();
}

void TransferFlows::OnUploadDone(int result) {
  std::error_code error;
  if (result != 0) {
    ShowTransferError();
    // An error of this removal is not reported: the person has just been told why the transfer
    // failed.
    std::filesystem::remove(temporary_, error);
  } else {
    std::filesystem::create_directories(destination_.parent_path(), error);
    // The folder of the model gets its file only after the controller has taken it. copy_file sets
    // `error` anew, so a folder that could not be created shows up here as a failed copy.
    std::filesystem::copy_file(temporary_, destination_, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
      transfer_->SetLocalFailure(kCopyToDestinationFailed);
      ShowTransferError();
    } else if (std::filesystem::remove(temporary_, error); error) {
      transfer_->SetLocalFailure(kTemporaryNotDeleted);
      ShowTransferError();
    } else {
      ShowInformation(TextId::TransferUploadComplete);
    }
  }
  FinishWithDrawing();
}

// --- download --------------------------------------------------------------

void TransferFlows::StartDownload() {
  if (running()) return;
  upload_ = false;
  // The question comes first because a finished download replaces the open document.
  if (!controller_.SaveQuestion()) return;
  window_.EnableMainForm(false);
  transfer_ = std::make_unique<VecFileTransfer>(library_, static_cast<TransferFeedback&>(*this));
  Run(&VecFileTransfer::Connect, kConnectThrew, &TransferFlows::OnControllerIdentified);
}

void TransferFlows::OnFileListReady(int result) {
  window_.EnableMainForm(true);
  if (result != 0) {
    ShowTransferError();
    return FinishWithDrawing();
  }
  std::optional<std::string> chosen;
  // The file dialog runs inside this call, which returns once a file is chosen or the dialog
  // cancelled. Its result is tested before `chosen`, so a failure in the meantime discards the
  // choice.
  const int keepAlive = transfer_->KeepAliveDuring([&] { chosen = window_.ChooseRemoteFile(transfer_->files()); });
  if (keepAlive != 0) {
    transfer_->FailWith(static_cast<TransferError>(keepAlive));
    ShowTransferError();
    return FinishWithDrawing();
  }
  if (!chosen) return FinishWithDrawing();
  chosen_ = *chosen;
  window_.HideDrawing();
  window_.OpenProgress(Text(TextId::TransferDownloadCaption), DeviceText(TextId::TransferDownloadingMessage));
  VecFileTransfer* transfer = transfer_.get();
  const std::filesystem::path folder = controller_.environment().TempFolder();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  // The worker gets its own copies of the name and the folder, while chosen_ stays for
  // OnDownloadDone to build the path from.
  const std::string name = chosen_;
  window_.RunInBackground(
      Guarded(transfer, kReceiveThrew, [transfer, name, folder] { return transfer->ReceiveFile(name, folder); }),
                          [this](int done) {
                            window_.CloseProgress();
                            OnDownloadDone(done);
                          });
}

void TransferFlows::OnDownloadDone(int result) {
  const std::filesystem::path local =
      controller_.environment().TempFolder() /
      std::filesystem::path(platform::CodePageToWide(chosen_, platform::CodePage::Cp932));
  if (result == 0) {
    ShowInformation(TextId::TransferDownloadComplete);
    controller_.OpenDocument(local);
    controller_.MarkFromDevice();
  } else {
    ShowTransferError();
  }
  std::error_code error;
  // The received file is only a stopover and is removed after a failure as well, once OpenDocument
  // has returned. The comma drops the result of remove so that `error` alone decides; a file that
  // does not exist is no failure.
  if (std::filesystem::exists(local, error) && (std::filesystem::remove(local, error), error)) {
    transfer_->SetLocalFailure(kTemporaryNotDeleted);
    ShowTransferError();
  }
  FinishWithDrawing();
}

}  // namespace quillet
