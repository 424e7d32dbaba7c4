#pragma once
// The frames of the controller link. A request is STX, a three-letter
// command, a kind letter, the data and CR; a reply starts with ACK or STX
// when positive (four uninterpreted bytes follow, then the data) or with any
// other byte and a two-digit device error code, and ends with CR. There is
// no length field: the CR ends every frame, and a frame (CR included) fits
// the 4096-byte buffers of both ends.
#include <cstddef>
#include <string>
#include <string_view>

namespace quillet::transfer {

inline constexpr char kStx = 0x02;
inline constexpr char kAck = 0x06;
inline constexpr char kNak = 0x15;
inline constexpr char kCr = 0x0D;
inline constexpr std::size_t kFrameLimit = 4096;
// Where a positive reply's data begins.
inline constexpr std::size_t kReplyDataOffset = 5;
inline constexpr std::size_t kCommandLength = 3;

// ---- Requests ------------------------------------------------------------

struct Request {
  std::string command;  // "TYP", "STS", "MMS", "LOG", "SNS", "DIR", "CPY"
  char kind = 'R';      // 'R' query, 'S' set or start, 'C' continue, 'D' data
  std::string data;

  friend bool operator==(const Request&, const Request&) = default;
};

// The frame of a request, CR included.
std::string BuildRequest(std::string_view command, char kind, std::string_view data = {});
std::string BuildRequest(const Request& request);

struct ParsedRequest {
  Request request;
  std::string error;  // empty when the frame is a well-formed request
};

// One request frame, CR included. Well-formed: STX, three upper-case
// letters, a kind letter of R/S/C/D, data without CR, CR at the end, all
// within kFrameLimit.
ParsedRequest ParseRequest(std::string_view frame);

// ---- Replies -------------------------------------------------------------

enum class ReplyStatus {
  Positive,     // data holds the bytes from offset 5 up to the CR
  DeviceError,  // deviceError holds the two-digit code
  Malformed,    // error says why; nothing else is meaningful
};

struct Reply {
  ReplyStatus status = ReplyStatus::Malformed;
  int deviceError = 0;
  std::string_view data;  // points into the parsed frame
  std::string error;
};

// One reply frame as assembled from the reads, CR included. A positive
// reply shorter than its header has no data (the fields it would carry read
// as absent); an error reply needs its two code digits. A frame without its
// CR, with a CR before its end, empty, or longer than kFrameLimit is
// malformed.
Reply ParseReply(std::string_view frame);

// A positive reply: ACK, `head` (four bytes, cut or padded with '0'), data, CR.
std::string BuildPositiveReply(std::string_view head, std::string_view data = {});
// An error reply: NAK, the code as two decimal digits (0..99), CR.
std::string BuildErrorReply(int deviceError);

// ---- Assembling what the reads return ------------------------------------

// Collects the bytes of one reply across reads. A reply is complete when the
// bytes so far end with CR; it overflows when they pass kFrameLimit before
// that, and then the rest is not kept.
class ReplyAssembler {
 public:
  enum class State { Incomplete, Complete, Overflow };

  State Append(std::string_view bytes);
  State state() const { return state_; }
  const std::string& bytes() const { return bytes_; }
  void Clear();

 private:
  std::string bytes_;
  State state_ = State::Incomplete;
};

// Cuts a byte stream into CR-terminated frames (the controller's side, where
// requests arrive as a stream). A frame that reaches kFrameLimit without a
// CR is reported once as an overflow and its bytes are dropped up to the
// next CR.
class FrameSplitter {
 public:
  enum class Result { None, Frame, Overflow };

  void Append(std::string_view bytes);
  // The next complete frame into `frame` (CR included).
  Result Next(std::string& frame);
  std::size_t Buffered() const { return pending_.size(); }

 private:
  std::string pending_;
  bool discarding_ = false;
};

}  // namespace quillet::transfer
