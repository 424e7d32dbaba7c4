/*
 * Exchanges whole files with the controller through text requests, each answered by a frame ending
 * in CR. Connect comes first; PrepareSend and then SendFile upload, GetFileList and then
 * ReceiveFile download, the first of each pair logging in and the second relying on it. Transact
 * makes one exchange and leaves the answer in reply_. Step repeats an attempt while retry_ allows
 * it, and Fail records the error kind and closes the link. ErrorText builds the message from the
 * error members the steps share.
 */
#include "editor/transfer/vec_file_transfer.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "editor/files/file_transfer.h"
#include "editor/texts/resource_data.h"
#include "editor/transfer/protocol/base64.h"
#include "editor/transfer/protocol/controller_link.h"
#include "editor/transfer/protocol/frames.h"
#include "editor/transfer/protocol/request_data.h"
#include "platform/code_page.h"
#include "platform/file_name_check.h"
#include "platform/text_format.h"

namespace quillet {
namespace {

// Attempts in all, the first included, as Step counts them.
constexpr int kSingleAttempts = 2;
constexpr int kBlockAttempts = 6;
// Each read waits up to a second for its first byte, so a silent controller costs about ten
// seconds per exchange.
constexpr int kReadsPerReply = 10;
constexpr auto kKeepAliveInterval = std::chrono::milliseconds(200);
// The local failure of a keep-alive that ended in an exception.
constexpr int kKeepAliveThrew = 9;
// Error replies that a second attempt cannot mend.
constexpr int kRequestRefused = 3;
constexpr int kNoSuchFile = 55;
// Device errors with their own message.
constexpr int kDeviceInError = 10;
constexpr int kDeviceOutOfMemory = 12;
constexpr int kDeviceOnDataScreen = 42;

// Rounds up: one full block of characters gives 1, a single character more gives 2, and 0 gives 0,
// which the callers lift to 1.
int BlocksOf(std::size_t characters) {
  return static_cast<int>((characters + transfer::kBlockCharacters - 1) / transfer::kBlockCharacters);
}

// Pads but does not cut: 5 gives "05", 120 gives "120".
std::u16string TwoDigits(int code) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", code);
  return platform::Utf8ToUtf16(digits);
}

std::optional<transfer::Timestamp> ModificationTime(const std::filesystem::path& path) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  const auto system = std::chrono::file_clock::to_sys(written);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return std::nullopt;
  // tm counts years from 1900 and months from 0, hence the offsets. The fields are local time.
  return transfer::Timestamp{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                             local.tm_hour,        local.tm_min,     local.tm_sec};
}

// A name listed by the controller, usable as a plain file name here.
bool IsSafeLocalName(std::u16string_view name, const std::filesystem::path& folder) {
  // These two name folders, not files, so they are refused before the general check.
  if (name == u"." || name == u"..") return false;
  return platform::CheckFileName(name, folder).ok();
}

}  // namespace

// link_ keeps a reference to dll_, so dll_ has to be declared before it in the class.
VecFileTransfer::VecFileTransfer(const std::filesystem::path& library, TransferFeedback& feedback)
    : dll_(library), link_(dll_), feedback_(feedback) {}

// FTDIComm's destructor does not close the device, so it is done here while link_ and dll_ still
// exist.
VecFileTransfer::~VecFileTransfer() { CloseLink(); }

// --- exchanges -------------------------------------------------------------

int VecFileTransfer::Transact(std::string_view request) {
  // Keeps the previous answer from being taken for the new one; it also ends the use of what
  // ReplyData returned before.
  reply_.clear();
  if (link_.WriteText(request) != 0) {
    linkStatus_ = static_cast<int>(link_.status());
    retry_ = false;
    return kLinkFailed;
  }
  bool cr = false;
  // A reply may come in pieces: reply_ grows until its last byte is CR. A read that times out adds
  // nothing but uses up one of the ten.
  for (int read = 0; read < kReadsPerReply && !cr; ++read) {
    const int result = link_.ReadAvailable(reply_, transfer::kFrameLimit);
    if (result == kReadFailed) {
      linkStatus_ = static_cast<int>(link_.status());
      retry_ = false;
      return kLinkFailed;
    }
    cr = !reply_.empty() && reply_.back() == transfer::kCr;
    // A full buffer without its CR cannot become a reply.
    if (!cr && reply_.size() >= transfer::kFrameLimit) break;
  }
  // Silence or a partial reply leaves retry_ as it was, so Step may send again. A full buffer goes
  // on to ParseReply.
  if (!cr && reply_.size() < transfer::kFrameLimit) return kNoReply;
  const transfer::Reply parsed = transfer::ParseReply(reply_);
  if (parsed.status == transfer::ReplyStatus::Positive) return kDone;
  deviceError_ = parsed.status == transfer::ReplyStatus::DeviceError ? parsed.deviceError : 0;
  // Codes 3 and 55 stop the retries; any other error reply allows them, including one without a
  // device code, which counts as 0.
  retry_ = deviceError_ != kRequestRefused && deviceError_ != kNoSuchFile;
  return kErrorReply;
}

int VecFileTransfer::Transact(std::string_view command, char kind, std::string_view data) {
  return Transact(transfer::BuildRequest(command, kind, data));
}

// Runs `attempt` until it gives kDone, retry_ is false or the attempts are used up: with 2, the
// second failure goes to Fail. The last result is cast to TransferError, so the result constants
// must keep matching that enum. After false the link is already closed.
template <typename Attempt>
bool VecFileTransfer::Step(int attempts, Attempt attempt) {
  for (int made = 1;; ++made) {
    const int result = attempt();
    if (result == kDone) return true;
    if (!retry_ || made >= attempts) return Fail(static_cast<TransferError>(result));
  }
}

// Always returns false, so `Fail(...) ? 0 : -1` in the steps gives -1.
bool VecFileTransfer::Fail(TransferError kind) {
  errorKind_ = kind;
  CloseLink();
  return false;
}

// Parses reply_ anew on each call; a reply that is not positive gives an empty view. Use the view
// before the next Transact clears reply_.
std::string_view VecFileTransfer::ReplyData() const {
  const transfer::Reply parsed = transfer::ParseReply(reply_);
  return parsed.status == transfer::ReplyStatus::Positive ? parsed.data : std::string_view();
}

char VecFileTransfer::ReplyFlag() const { return transfer::ReplyFlag(ReplyData()); }

// Returns a result without calling Fail, so the block loops can hand it to Step; SenseCheck is the
// form that fails at once. SNS is sent only while logged in; otherwise the flag comes from the
// last reply. A flag other than '0' gives RemoteControl.
int VecFileTransfer::SenseResult() {
  if (loggedIn_) {
    const int result = Transact("SNS", 'R');
    if (result != kDone) return result;
  }
  return ReplyFlag() == '0' ? kDone : static_cast<int>(TransferError::RemoteControl);
}

bool VecFileTransfer::SenseCheck() {
  const int result = SenseResult();
  return result == kDone || Fail(static_cast<TransferError>(result));
}

// Does nothing when already logged in, so several steps can share one login.
bool VecFileTransfer::LogIn() {
  if (loggedIn_) return true;
  if (!Step(kSingleAttempts, [&] { return Transact("LOG", 'S', "1"); })) return false;
  loggedIn_ = true;
  return true;
}

// Made once, without Step or Fail, because Fail itself gets here through CloseLink. Clearing
// loggedIn_ first keeps CloseLink from logging out again when this logout fails and the caller
// turns to Fail.
bool VecFileTransfer::LogOut() {
  loggedIn_ = false;  // whatever the reply says
  return Transact("LOG", 'S', "0") == kDone;
}

// --- steps -----------------------------------------------------------------

int VecFileTransfer::Connect() {
  // An earlier step may have left retry_ false, so each step allows retries anew.
  retry_ = true;
  switch (link_.SelectController(transfer::kControllerDeviceId)) {
    case LinkSelection::Opened: break;
    case LinkSelection::NoController: return Fail(TransferError::NoController) ? 0 : -1;
    case LinkSelection::Several: return Fail(TransferError::SeveralControllers) ? 0 : -1;
    case LinkSelection::LinkError:
      linkStatus_ = static_cast<int>(link_.status());
      return Fail(TransferError::Link) ? 0 : -1;
  }
  if (!Step(kSingleAttempts, [&] { return Transact("TYP", 'R'); })) return -1;
  const std::optional<transfer::TypeInfo> type = transfer::ParseTypeInfo(ReplyData());
  // A positive reply that cannot be parsed carries no device code; 0 stands for that, and
  // ErrorText shows it as "00".
  if (!type) {
    deviceError_ = 0;
    return Fail(TransferError::DeviceError) ? 0 : -1;
  }
  device_ = *type;
  return 0;
}

// The two flags have opposite senses: STS must answer '0', else the step ends with InError; MMS
// must answer '1', else it ends with Busy.
int VecFileTransfer::CheckStatus() {
  retry_ = true;
  if (!Step(kSingleAttempts, [&] { return Transact("STS", 'R'); })) return -1;
  if (ReplyFlag() != '0') return Fail(TransferError::InError) ? 0 : -1;
  if (!Step(kSingleAttempts, [&] { return Transact("MMS", 'R'); })) return -1;
  if (ReplyFlag() != '1') return Fail(TransferError::Busy) ? 0 : -1;
  return 0;
}

// Returns 0 to go on with SendFile, 1 when the person declined to overwrite and the logout
// succeeded, and -1 after a failure. It needs Connect before it, since the question names the
// model from device_, and it stores the path and name that SendFile uses.
int VecFileTransfer::PrepareSend(const std::filesystem::path& localFile) {
  retry_ = true;
  uploadPath_ = localFile;
  uploadName_ = platform::WideToCodePage(localFile.filename().u16string(), platform::CodePage::Cp932);
  if (!LogIn() || !SenseCheck()) return -1;
  const std::string query = transfer::DirectoryQueryData(transfer::RemotePath(uploadName_));
  if (!Step(kSingleAttempts, [&] { return Transact("DIR", 'R', query); })) return -1;
  // Only a count of exactly 1 leads to the question; other values, nullopt included, return 0
  // here.
  if (transfer::ParseFileCount(ReplyData(), 10) != 1u) return 0;

  const std::u16string question =
      FormatCatalogueText(TextId::TransferOverwriteQuestion, platform::CodePageToWide(device_.model, platform::CodePage::Cp932),
                          platform::CodePageToWide(device_.secondName, platform::CodePage::Cp932));
  bool overwrite = false;
  const int keepAlive = KeepAliveDuring([&] { overwrite = feedback_.ConfirmOverwrite(question); });
  if (overwrite) {
    // A failed keep-alive matters only when the transfer goes on; after a refusal just the logout
    // is left to do.
    if (keepAlive != kDone) return Fail(static_cast<TransferError>(keepAlive)) ? 0 : -1;
    return SenseCheck() ? 0 : -1;
  }
  if (!LogOut()) return Fail(TransferError::Timeout) ? 1 : -1;
  return 1;
}

// `dialog` runs on the calling thread while a second thread sends SNS, pausing 200 ms after each
// reply. A failed exchange does not end the loop, and its result stays in keepAlive even when
// later ones succeed.
int VecFileTransfer::KeepAliveDuring(const std::function<void()>& dialog) {
  // The controller logs out an idle client: keep it awake while the person
  // decides. The dialog's thread exchanges nothing meanwhile.
  std::atomic<bool> stop{false};
  std::atomic<int> keepAlive{kDone};
  std::thread senses([&] {
    try {
      while (!stop) {
        const int result = Transact("SNS", 'R');
        if (result != kDone) keepAlive = result;
        std::this_thread::sleep_for(kKeepAliveInterval);
      }
    } catch (...) {
      // An exception leaving a thread's function would end the program, so it becomes a local
      // failure with a code of its own.
      localFailure_ = kKeepAliveThrew;
      keepAlive = static_cast<int>(TransferError::Local);
    }
  });
  dialog();
  stop = true;
  // After the join the calling thread may use reply_ and the link again. It can take one exchange
  // and one pause.
  senses.join();
  return keepAlive;
}

int VecFileTransfer::SendFile() {
  retry_ = true;
  std::error_code error;
  const auto size = std::filesystem::file_size(uploadPath_, error);
  const std::optional<transfer::Timestamp> stamp = ModificationTime(uploadPath_);
  // One empty value stands for every local reason: size or time not readable, a file over the
  // limit, or data CopyStartData cannot write. The limit is tested first, so the cast to 32 bits
  // sees only accepted sizes.
  const std::optional<std::string> start =
      error || !stamp || size > kMaxFileBytes
          ? std::nullopt
          : transfer::CopyStartData({static_cast<uint32_t>(size), *stamp, uploadName_});
  if (!start) {
    localFailure_ = kLocalFileFailed;
    return Fail(TransferError::Local) ? 0 : -1;
  }
  if (!Step(kSingleAttempts, [&] { return Transact("CPY", 'S', *start); })) return -1;
  if (!SenseCheck()) return -1;
  // A retry starts again at the first block; the CPY 'S' request above is not repeated.
  if (!Step(kBlockAttempts, [&] { return UploadBlocks(); })) return -1;
  if (!SenseCheck()) return -1;
  if (!LogOut()) return Fail(TransferError::Timeout) ? 0 : -1;
  return 0;
}

// Reads and encodes the file anew on each attempt. A failed read clears retry_, so Step gives up
// at once.
int VecFileTransfer::UploadBlocks() {
  const std::optional<std::string> bytes = ReadFileBytes(uploadPath_, kMaxFileBytes);
  if (!bytes) {
    localFailure_ = kLocalFileFailed;
    retry_ = false;
    return static_cast<int>(TransferError::Local);
  }
  const std::string text = transfer::EncodeBase64(*bytes);
  // Every data block, then the end marker, each reported.
  const int total = std::max(1, BlocksOf(text.size())) + 1;
  int done = 0;
  // A block counts as done only after its own reply and the sense that follows are both good.
  const auto send = [&](const std::string& data) {
    int result = Transact("CPY", 'D', data);
    if (result == kDone) result = SenseResult();
    if (result == kDone) feedback_.Progress(++done, total);
    return result;
  };
  std::size_t offset = 0;
  // The body runs once even for an empty file, which sends one empty block. This fits the total
  // above: max(1, 0) + 1 = 2 reports, the second for the end marker.
  do {
    const std::string_view block = std::string_view(text).substr(offset, transfer::kBlockCharacters);
    if (const int result = send(transfer::BlockData(block)); result != kDone) return result;
    offset += block.size();
  } while (offset < text.size());
  return send(transfer::EndOfFileData());
}

int VecFileTransfer::GetFileList() {
  retry_ = true;
  // Cleared first, so a failed listing leaves no old names behind.
  files_.clear();
  if (!LogIn() || !SenseCheck()) return -1;
  if (!Step(kSingleAttempts, [&] { return Transact("DIR", 'R', transfer::ListingQueryData()); })) return -1;
  const std::optional<uint32_t> count = transfer::ParseFileCount(ReplyData(), 16);
  if (!count) {
    deviceError_ = 0;
    return Fail(TransferError::DeviceError) ? 0 : -1;
  }
  if (*count == 0) return 0;
  transfer::DirectoryListing listing(*count);
  if (!Step(kSingleAttempts, [&] {
        // A failed attempt may have filled part of the listing, so each one starts with a fresh
        // one.
        listing = transfer::DirectoryListing(*count);
        return ListingPartsInto(listing);
      }))
    return -1;
  files_ = listing.entries();
  return 0;
}

// Asks for parts with "0" until the listing is complete, then sends "2". That last exchange must
// succeed too, or the whole attempt fails although every entry has arrived.
int VecFileTransfer::ListingPartsInto(transfer::DirectoryListing& listing) {
  while (!listing.Complete()) {
    if (const int result = Transact("DIR", 'C', "0"); result != kDone) return result;
    if (!listing.AddPart(ReplyData()).empty()) {
      deviceError_ = 0;
      return kErrorReply;
    }
  }
  return Transact("DIR", 'C', "2");
}

// Sends no login of its own but works under the one GetFileList left open. It returns 0 only once
// the file is written.
int VecFileTransfer::ReceiveFile(std::string_view remoteName, const std::filesystem::path& localFolder) {
  retry_ = true;
  // The wide form serves the local path and the message; the request carries the name in the
  // controller's own bytes.
  const std::u16string name = platform::CodePageToWide(remoteName, platform::CodePage::Cp932);
  if (!IsSafeLocalName(name, localFolder)) {
    refusedName_ = name;
    return Fail(TransferError::UnsafeName) ? 0 : -1;
  }
  const std::string query = transfer::CopyReadData(remoteName);
  if (!Step(kSingleAttempts, [&] { return Transact("CPY", 'R', query); })) return -1;
  const std::optional<transfer::FileHeader> header = transfer::ParseFileHeader(ReplyData());
  // The announced size is tested before the first block is requested, as DownloadBlocks derives
  // its bounds from it.
  if (!header || header->size > kMaxFileBytes) {
    deviceError_ = 0;
    return Fail(TransferError::DeviceError) ? 0 : -1;
  }
  downloadHeader_ = *header;
  if (!SenseCheck()) return -1;
  std::string bytes;
  if (!Step(kBlockAttempts, [&] { return DownloadBlocks(bytes); })) return -1;
  if (!SenseCheck()) return -1;
  // The session ends before the file is written, so a failed logout leaves the folder unchanged.
  if (!LogOut()) return Fail(TransferError::Timeout) ? 0 : -1;
  // Written whole through a temporary file: a failed download never
  // replaces what the folder had.
  if (WriteThroughTemporary(localFolder / std::filesystem::path(name), bytes) != FileResult::Done) {
    localFailure_ = kLocalFileFailed;
    return Fail(TransferError::Local) ? 0 : -1;
  }
  return 0;
}

int VecFileTransfer::DownloadBlocks(std::string& bytes) {
  // Drops what a failed attempt collected; otherwise a retry would append to it and miss the
  // announced size.
  bytes.clear();
  // Base64 writes each group of 3 bytes, the last one padded, as 4 characters: 10 bytes give 12 /
  // 3 * 4 = 16.
  const std::size_t expected = (downloadHeader_.size + 2) / 3 * 4;
  const int total = std::max(1, BlocksOf(expected));
  // A controller that never sends the end marker is stopped after the
  // blocks the file can take and a margin.
  const int limit = total + 64;
  // A file that fits one block has total 1 and limit 65, so at most 65 requests are made.
  for (int done = 0; done < limit;) {
    if (const int result = Transact("CPY", 'C', "0"); result != kDone) return result;
    const transfer::ParsedBlock block = transfer::ParseBlockData(ReplyData());
    if (!block.error.empty()) {
      deviceError_ = 0;
      return kErrorReply;
    }
    // The file must come whole: as many bytes as the controller announced.
    if (block.end) return bytes.size() == downloadHeader_.size ? kDone : DamagedDownload();
    // A block that does not decode would leave a hole in the file, and the
    // controller has moved on to the next: the download fails.
    const std::optional<std::string> decoded = transfer::DecodeBase64(block.base64);
    if (!decoded) return DamagedDownload();
    bytes += *decoded;
    // Tested after each block, so the buffer passes the limit by less than one block, whatever
    // size was announced.
    if (bytes.size() > kMaxFileBytes) {
      deviceError_ = 0;
      return kErrorReply;
    }
    if (const int result = SenseResult(); result != kDone) return result;
    feedback_.Progress(++done, total);
  }
  deviceError_ = 0;
  return kErrorReply;
}

// Clears retry_, unlike the other error returns of DownloadBlocks, so Step fails without another
// attempt.
int VecFileTransfer::DamagedDownload() {
  deviceError_ = 0;
  retry_ = false;
  return kErrorReply;
}

// closed_ makes a second call do nothing, so the destructor may follow a Fail. The logout comes
// first because it needs the open device; its result is ignored.
void VecFileTransfer::CloseLink() {
  if (closed_) return;
  closed_ = true;
  if (loggedIn_) LogOut();
  link_.CloseDevice();
}

// Records the failure for ErrorText but, unlike Fail, leaves the link open.
void VecFileTransfer::SetLocalFailure(int code) {
  localFailure_ = code;
  errorKind_ = TransferError::Local;
}

// The first switch settles all kinds but DeviceError, which falls through to the second to be told
// apart by the controller's code. A code without its own message appears as a number in the
// general one.
std::u16string VecFileTransfer::ErrorText() const {
  switch (errorKind_) {
    case TransferError::None: return {};
    case TransferError::NoController: return std::u16string(Text(TextId::TransferNoController));
    case TransferError::SeveralControllers: return std::u16string(Text(TextId::TransferSeveralControllers));
    case TransferError::Busy: return std::u16string(Text(TextId::TransferControllerBusy));
    case TransferError::InError: return std::u16string(Text(TextId::TransferControllerInError));
    case TransferError::RemoteControl: return std::u16string(Text(TextId::TransferRemoteControl));
    case TransferError::Link: return FormatCatalogueText(TextId::TransferLinkError, TwoDigits(linkStatus_));
    case TransferError::Timeout: return std::u16string(Text(TextId::TransferTimeout));
    case TransferError::Local: return FormatCatalogueText(TextId::TransferLocalFailure, TwoDigits(localFailure_));
    case TransferError::UnsafeName: return FormatCatalogueText(TextId::TransferUnsafeRemoteName, refusedName_);
    case TransferError::DeviceError: break;
  }
  switch (deviceError_) {
    case kDeviceInError: return FormatCatalogueText(TextId::TransferDeviceErrorStatus, TwoDigits(deviceError_));
    case kDeviceOutOfMemory: return FormatCatalogueText(TextId::TransferDeviceOutOfMemory, TwoDigits(deviceError_));
    case kDeviceOnDataScreen: return std::u16string(Text(TextId::TransferDeviceDataScreen));
    default: return FormatCatalogueText(TextId::TransferCommunicationError, TwoDigits(deviceError_));
  }
}

}  // namespace quillet
