#pragma once
// One upload or download of a logo vector file between the editor and the
// marker controller: the request/reply exchanges over the USB link, their
// retries, the Base64 file blocks, and the error of the step that failed,
// which closes the link at once. The caller (the transfer threads) runs the
// steps in order and shows the stored error when one returns -1.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/transfer/protocol/directory_listing.h"
#include "editor/transfer/protocol/reply_fields.h"
#include "editor/transfer/usb/ftdi_comm.h"

namespace quillet {

// The error kinds a failed step stores; each has its message.
enum class TransferError : int {
  None = 0,
  NoController = -1,
  SeveralControllers = -2,
  Busy = -3,
  InError = -4,
  RemoteControl = -5,
  Link = 1,         // a library call failed: the link status is the code
  DeviceError = 2,  // an error reply: the device error is the code
  Timeout = 3,
  Local = 4,        // here: the local failure is the code
  UnsafeName = 5,   // a listed name that cannot be a file name here
};

// Local failure codes.
inline constexpr int kLocalFileFailed = 1;

// What a transfer asks of the person and tells the progress window.
class TransferFeedback {
 public:
  virtual ~TransferFeedback() = default;
  // The controller already has the file: true to overwrite it.
  virtual bool ConfirmOverwrite(std::u16string_view question) = 0;
  // After each file block: blocks done (from 1) of the total.
  virtual void Progress(int done, int total) = 0;
};

class VecFileTransfer {
 public:
  // The largest file moved either way.
  static constexpr std::size_t kMaxFileBytes = 64u * 1024 * 1024;

  // `library`: the USB chip library's name or path.
  VecFileTransfer(const std::filesystem::path& library, TransferFeedback& feedback);
  ~VecFileTransfer();
  VecFileTransfer(const VecFileTransfer&) = delete;
  VecFileTransfer& operator=(const VecFileTransfer&) = delete;

  // Each returns 0 on success and -1 on failure, the error stored and the
  // link closed, unless said otherwise.
  int Connect();
  int CheckStatus();
  // Logs in and asks whether the controller has the file already; 1 when it
  // has and the person declined to overwrite it (logged out again).
  int PrepareSend(const std::filesystem::path& localFile);
  int SendFile();
  int GetFileList();
  // The listed file `remoteName` into `localFolder` under the same name; an
  // existing file there is replaced only when the whole file has arrived.
  int ReceiveFile(std::string_view remoteName, const std::filesystem::path& localFolder);
  void CloseLink();
  // Runs `dialog` while a second thread keeps the controller's log-in alive
  // with a sense request every 200 ms; 0, or the kind of the keep-alive's
  // failed exchange.
  int KeepAliveDuring(const std::function<void()>& dialog);
  // Stores `kind` (a keep-alive's failure) and closes the link.
  void FailWith(TransferError kind) { Fail(kind); }

  TransferError errorKind() const { return errorKind_; }
  int linkStatus() const { return linkStatus_; }
  int deviceError() const { return deviceError_; }
  int localFailure() const { return localFailure_; }
  void SetLocalFailure(int code);
  // The message of the stored error.
  std::u16string ErrorText() const;

  const transfer::TypeInfo& device() const { return device_; }
  const std::vector<transfer::DirectoryEntry>& files() const { return files_; }
  const transfer::FileHeader& downloadHeader() const { return downloadHeader_; }
  bool loggedIn() const { return loggedIn_; }

 private:
  enum ExchangeResult : int { kDone = 0, kLinkFailed = 1, kErrorReply = 2, kNoReply = 3 };

  // One request and its reply; stores what failed.
  int Transact(std::string_view request);
  int Transact(std::string_view command, char kind, std::string_view data = {});
  // Repeats `attempt` while it fails, retry is allowed and fewer than
  // `attempts` were made; a final failure stores its kind and closes.
  template <typename Attempt>
  bool Step(int attempts, Attempt attempt);
  bool Fail(TransferError kind);
  // The reply's data (from byte 5 up to the CR) of the last exchange.
  std::string_view ReplyData() const;
  char ReplyFlag() const;
  bool SenseCheck();
  bool LogIn();
  bool LogOut();
  // Each returns 0 or the kind of what failed.
  int SenseResult();
  int UploadBlocks();
  int DownloadBlocks(std::string& bytes);
  // A download whose blocks do not make the file announced: not retried.
  int DamagedDownload();
  int ListingPartsInto(transfer::DirectoryListing& listing);

  CFtdDllIO dll_;
  FTDIComm link_;
  TransferFeedback& feedback_;
  std::string reply_;
  bool retry_ = false;
  bool loggedIn_ = false;
  bool closed_ = false;
  TransferError errorKind_ = TransferError::None;
  int linkStatus_ = 0;
  int deviceError_ = 0;
  int localFailure_ = 0;
  transfer::TypeInfo device_;
  std::filesystem::path uploadPath_;
  std::string uploadName_;  // code page 932
  std::vector<transfer::DirectoryEntry> files_;
  std::u16string refusedName_;
  transfer::FileHeader downloadHeader_;
};

}  // namespace quillet
