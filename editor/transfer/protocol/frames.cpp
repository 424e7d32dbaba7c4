/*
 * Builds and parses the CR-terminated frames of both directions and cuts incoming bytes into such
 * frames. Both parsers run the same shape check first and report failure through the error text of
 * their result. ReplyAssembler gathers a single reply and must be cleared before the next one.
 * FrameSplitter holds a running stream: after each Append, call Next until it returns None, as
 * several frames may be waiting.
 */
#include "editor/transfer/protocol/frames.h"

#include <fmt/core.h>

#include "editor/transfer/protocol/wire_numbers.h"

namespace quillet::transfer {
namespace {

bool IsUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool IsRequestKind(char c) { return c == 'R' || c == 'S' || c == 'C' || c == 'D'; }
bool IsPositiveLead(char c) { return c == kStx || c == kAck; }

// Whether `frame` is one CR-terminated frame: the CR last and nowhere else.
std::string FrameShapeError(std::string_view frame) {
  if (frame.empty()) return "empty frame";
  if (frame.size() > kFrameLimit)
    return fmt::format("frame of {} bytes is longer than {}", frame.size(), kFrameLimit);
  if (frame.back() != kCr) return "frame does not end with CR";
  // The first CR found must be the last byte, which rules out any earlier one.
  if (frame.find(kCr) != frame.size() - 1) return "CR inside the frame";
  return {};
}

}  // namespace

std::string BuildRequest(std::string_view command, char kind, std::string_view data) {
  std::string frame;
  // The 3 extra bytes are STX, the kind letter and CR.
  frame.reserve(command.size() + data.size() + 3);
  frame += kStx;
  frame += command;
  frame += kind;
  frame += data;
  frame += kCr;
  return frame;
}

std::string BuildRequest(const Request& request) {
  return BuildRequest(request.command, request.kind, request.data);
}

ParsedRequest ParseRequest(std::string_view frame) {
  ParsedRequest parsed;
  parsed.error = FrameShapeError(frame);
  if (!parsed.error.empty()) return parsed;
  constexpr std::size_t kHeader = 1 + kCommandLength + 1;
  // The header takes 5 bytes and the CR one more, so the shortest request, one without data, has
  // 6.
  if (frame.size() < kHeader + 1) return {.request = {}, .error = "request shorter than its header"};
  if (frame[0] != kStx) return {.request = {}, .error = "request does not start with STX"};
  const std::string_view command = frame.substr(1, kCommandLength);
  for (const char c : command)
    if (!IsUpperLetter(c)) return {.request = {}, .error = "command is not three upper-case letters"};
  const char kind = frame[1 + kCommandLength];
  if (!IsRequestKind(kind)) return {.request = {}, .error = "unknown request kind"};
  parsed.request = {.command = std::string(command),
                    .kind = kind,
                    .data = std::string(frame.substr(kHeader, frame.size() - kHeader - 1))};
  return parsed;
}

Reply ParseReply(std::string_view frame) {
  Reply reply;
  reply.error = FrameShapeError(frame);
  if (!reply.error.empty()) return reply;
  const std::string_view body = frame.substr(0, frame.size() - 1);
  if (IsPositiveLead(body[0])) {
    reply.status = ReplyStatus::Positive;
    if (body.size() > kReplyDataOffset) reply.data = body.substr(kReplyDataOffset);
    return reply;
  }
  // The lead byte and two digits need 3 bytes; "07" gives code 7, and bytes after the digits are
  // ignored.
  const std::optional<uint32_t> code = body.size() >= 3 ? ParseNumber(body.substr(1, 2), 10) : std::nullopt;
  if (!code) {
    reply.error = "error reply without a two-digit code";
    return reply;
  }
  reply.status = ReplyStatus::DeviceError;
  reply.deviceError = int(*code);
  return reply;
}

std::string BuildPositiveReply(std::string_view head, std::string_view data) {
  std::string frame(1, kAck);
  frame += head.substr(0, kReplyDataOffset - 1);
  // Pads up to the data offset: a head of "12" gives ACK, then "1200", so the data starts at byte
  // 5 whatever the length of the head.
  frame.resize(kReplyDataOffset, '0');
  frame += data;
  frame += kCr;
  return frame;
}

std::string BuildErrorReply(int deviceError) {
  // A code outside 0..99 is sent as 99, because FormatField would return an empty text for a
  // number wider than two digits.
  const uint32_t code = deviceError < 0 || deviceError > 99 ? 99 : uint32_t(deviceError);
  return std::string(1, kNak) + FormatField(code, 10, 2) + kCr;
}

ReplyAssembler::State ReplyAssembler::Append(std::string_view bytes) {
  // A complete or overflowed reply takes no more bytes until Clear is called.
  if (state_ != State::Incomplete) return state_;
  // The chunk that would pass the limit is refused whole; the bytes collected before it stay.
  if (bytes_.size() + bytes.size() > kFrameLimit) {
    state_ = State::Overflow;
    return state_;
  }
  bytes_ += bytes;
  // Only the last byte is looked at. A CR in the middle of what was read does not complete the
  // reply, and ParseReply refuses such a frame later.
  if (!bytes_.empty() && bytes_.back() == kCr) state_ = State::Complete;
  return state_;
}

void ReplyAssembler::Clear() {
  bytes_.clear();
  state_ = State::Incomplete;
}

void FrameSplitter::Append(std::string_view bytes) { pending_ += bytes; }

FrameSplitter::Result FrameSplitter::Next(std::string& frame) {
  while (true) {
    const std::size_t cr = pending_.find(kCr);
    if (discarding_) {
      if (cr == std::string::npos) {
        pending_.clear();
        return Result::None;
      }
      // The tail of the oversized frame goes together with its CR; the loop then looks for a
      // regular frame in what remains.
      pending_.erase(0, cr + 1);
      discarding_ = false;
      continue;
    }
    // A CR at index 4095 closes a frame of exactly 4096 bytes; one at index 4096 is too late and
    // falls through to the overflow.
    if (cr != std::string::npos && cr < kFrameLimit) {
      frame.assign(pending_, 0, cr + 1);
      pending_.erase(0, cr + 1);
      return Result::Frame;
    }
    if (pending_.size() >= kFrameLimit) {
      // The bytes stay buffered until the following call to Next drops them, and the flag keeps
      // the same frame from being reported twice.
      discarding_ = true;
      return Result::Overflow;
    }
    return Result::None;
  }
}

}  // namespace quillet::transfer
