/*
 * Plays the controller's side of the transfer protocol, turning each request into one reply
 * string. TYP, STS, MMS, SNS and LOG are answered at any time, the directory and copy requests
 * only after a log-in. Those run in sequences whose progress is kept in listing_, upload_ and
 * download_: an opening request fills one, the following requests advance it, and its end or a
 * log-out clears it. The files themselves are reached through store_.
 */
#include "tools/controller_sim/controller_session.h"

#include <algorithm>

#include "editor/transfer/protocol/base64.h"
#include "editor/transfer/protocol/controller_link.h"
#include "editor/transfer/protocol/reply_fields.h"
#include "editor/transfer/protocol/request_data.h"

namespace controller_sim {

namespace tp = quillet::transfer;
using tp::Request;

namespace {

std::string Refused() { return tp::BuildErrorReply(kCodeRefused); }

bool Is(const Request& request, std::string_view command, char kind) {
  return request.command == command && request.kind == kind;
}

// The most Base64 characters a file of `size` bytes encodes to.
uint64_t EncodedLength(uint32_t size) { return (uint64_t(size) + 2) / 3 * 4; }

}  // namespace

// The reply repeats the command and kind it answers, so a SNS request of kind R is answered with
// SNSR and then the data.
std::string ControllerSession::Positive(const Request& request, std::string_view data) const {
  return tp::BuildPositiveReply(request.command + request.kind, data);
}

std::string ControllerSession::Handle(std::string_view frame) {
  const tp::ParsedRequest parsed = tp::ParseRequest(frame);
  if (!parsed.error.empty()) return Refused();
  return Handle(parsed.request);
}

std::string ControllerSession::Handle(const Request& request) {
  if (Is(request, "TYP", 'R'))
    return Positive(request, tp::TypeInfoData(state_.model, state_.middleField, state_.secondName));
  if (Is(request, "STS", 'R')) return Positive(request, state_.inError ? "1" : "0");
  if (Is(request, "MMS", 'R')) return Positive(request, state_.busy ? "0" : "1");
  if (Is(request, "SNS", 'R')) return Positive(request, state_.remoteControl ? "1" : "0");
  if (Is(request, "LOG", 'S')) {
    // Other data is refused before loggedIn_ is touched, so a bad LOG request leaves the session
    // as it was.
    if (request.data != "0" && request.data != "1") return Refused();
    loggedIn_ = request.data == "1";
    // A log-out drops a listing or transfer in progress, while a repeated log-in keeps it.
    if (!loggedIn_) {
      listing_.reset();
      upload_.reset();
      download_.reset();
    }
    return Positive(request);
  }
  if (!loggedIn_) return Refused();
  if (Is(request, "DIR", 'R')) return Directory(request);
  if (Is(request, "DIR", 'C')) return DirectoryContinue(request);
  if (Is(request, "CPY", 'S')) return CopyStart(request);
  if (Is(request, "CPY", 'D')) return CopyData(request);
  if (Is(request, "CPY", 'R')) return CopyRead(request);
  if (Is(request, "CPY", 'C')) return CopyContinue(request);
  return Refused();
}

// Lets the blocks be sent again from the first one. The name, size and stamp of an upload and the
// encoded text of a download stay, so no new opening request is needed.
void ControllerSession::RestartBlockPhase() {
  if (upload_) upload_->text.clear();
  if (download_) download_->sent = 0;
}

std::string ControllerSession::Directory(const Request& request) {
  const std::optional<std::string_view> path = tp::DirectoryQueryPath(request.data);
  if (!path) return Refused();
  // The listing pattern opens a listing and gets its length in hexadecimal. Another path asks
  // about one file and gets a decimal 1 or 0, leaving any open listing alone.
  if (*path == tp::RemotePath(tp::kListingPattern)) {
    listing_ = store_.List();
    listingSent_ = 0;
    // The count field has four hexadecimal digits.
    if (listing_->size() > 0xFFFF) listing_->resize(0xFFFF);
    return Positive(request, tp::FileCountData(uint32_t(listing_->size()), 16));
  }
  const std::optional<std::string> name = tp::RemoteName(*path);
  if (!name) return Refused();
  return Positive(request, tp::FileCountData(store_.Exists(*name) ? 1 : 0, 10));
}

std::string ControllerSession::DirectoryContinue(const Request& request) {
  if (!listing_) return Refused();
  if (request.data == "2") {
    listing_.reset();
    return Positive(request);
  }
  if (request.data != "0") return Refused();
  // Bytes 5-12 of the reply are not read by the editor; the entries follow.
  std::string data(tp::kListingSkippedBytes, '0');
  // What is left for data once the bytes before it and one closing byte are taken from the frame
  // limit.
  const std::size_t room = tp::kFrameLimit - tp::kReplyDataOffset - 1;
  std::size_t inPart = 0;
  // A listingPartEntries of 0 sets no limit on entries, so only the room in the frame ends a part.
  while (listingSent_ < listing_->size() &&
         (state_.listingPartEntries == 0 || inPart < state_.listingPartEntries)) {
    const std::optional<std::string> text = tp::DirectoryEntryText((*listing_)[listingSent_]);
    // Leaves before listingSent_ moves on, so an entry that does not fit opens the next part
    // instead of being lost.
    if (text && data.size() + text->size() > room) break;
    if (text) {
      data += *text;
      ++inPart;
    }
    ++listingSent_;
  }
  return Positive(request, data);
}

std::string ControllerSession::CopyStart(const Request& request) {
  const tp::ParsedCopyStart parsed = tp::ParseCopyStartData(request.data);
  if (!parsed.error.empty() || !store_.PathOf(parsed.start.name)) return Refused();
  // Space is checked against the announced size, before any block is accepted.
  if (!store_.Fits(parsed.start.name, parsed.start.size)) return tp::BuildErrorReply(kCodeOutOfMemory);
  upload_ =
      Upload{.name = parsed.start.name, .size = parsed.start.size, .stamp = parsed.start.stamp, .text = {}};
  return Positive(request);
}

std::string ControllerSession::CopyData(const Request& request) {
  if (!upload_) return Refused();
  const tp::ParsedBlock block = tp::ParseBlockData(request.data);
  // Checked before the text is appended, so the stored text cannot outgrow the announced size. For
  // 6 bytes the limit is (6 + 2) / 3 * 4 = 8 characters, with whole-number division.
  const bool fits = upload_->text.size() + block.base64.size() <= EncodedLength(upload_->size);
  if (!block.error.empty() || !tp::IsBase64Text(block.base64) || !fits) {
    // Only the text is dropped. The upload stays open, so the sender can start again from the
    // first block.
    upload_->text.clear();
    return tp::BuildErrorReply(kCodeDataError);
  }
  if (!block.end) {
    upload_->text += block.base64;
    return Positive(request);
  }
  const std::optional<std::string> bytes = tp::DecodeBase64(upload_->text);
  // Catches an upload that ended early: its text may decode well and still give fewer bytes than
  // announced.
  if (!bytes || bytes->size() != upload_->size) {
    upload_->text.clear();
    return tp::BuildErrorReply(kCodeDataError);
  }
  const LogoStore::WriteResult written = store_.Write(upload_->name, *bytes, upload_->stamp);
  // Cleared whatever the write returned, so a failed write needs a new opening request. It must
  // come after the write, which still uses the name and stamp.
  upload_.reset();
  if (written == LogoStore::WriteResult::OutOfSpace) return tp::BuildErrorReply(kCodeOutOfMemory);
  if (written != LogoStore::WriteResult::Written) return Refused();
  return Positive(request);
}

std::string ControllerSession::CopyRead(const Request& request) {
  const tp::ParsedCopyRead parsed = tp::ParseCopyReadData(request.data);
  if (!parsed.error.empty()) return Refused();
  std::optional<LogoStore::File> file = store_.Read(parsed.name);
  if (!file) return tp::BuildErrorReply(kCodeNoSuchFile);
  const std::optional<std::string> header =
      tp::FileHeaderData({.size = uint32_t(file->bytes.size()), .stamp = file->stamp});
  if (!header) return Refused();
  // The whole file is encoded once, so a later change to the stored file does not affect blocks
  // still to be sent.
  download_ = Download{.text = tp::EncodeBase64(file->bytes), .sent = 0};
  return Positive(request, *header);
}

std::string ControllerSession::CopyContinue(const Request& request) {
  if (!download_ || request.data != "0") return Refused();
  // The end marker takes a request of its own after the last block, and the next request is then
  // refused. An empty file has no text and gets the marker at once.
  if (download_->sent >= download_->text.size()) {
    download_.reset();
    return Positive(request, tp::EndOfFileData());
  }
  // The last block is shorter when the text is not a multiple of the block length.
  const std::size_t length = std::min(tp::kBlockCharacters, download_->text.size() - download_->sent);
  const std::string data = tp::BlockData(std::string_view(download_->text).substr(download_->sent, length));
  download_->sent += length;
  return Positive(request, data);
}

}  // namespace controller_sim
