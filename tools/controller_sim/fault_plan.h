#pragma once
// Faults the simulator injects into its replies, chosen on the command line.
// Each reply fault applies to the requests that match `on` (a command such as
// "CPY", or a command and kind such as "CPYD"; empty: every request), skips
// the first `after` of them, then applies to the next `times`.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <string>

#include "editor/transfer/protocol/frames.h"

namespace controller_sim {

struct ReplyFaults {
  std::optional<int> errorCode;  // an error reply with this code in place of the reply
  std::size_t splitBytes = 0;    // the reply goes out in pieces of this many bytes, a pause between
  int lateMs = 0;                // the reply waits this long
  bool dropCr = false;           // the reply's CR is not sent
  bool oversized = false;        // a positive reply longer than the reply buffer is sent
  bool disconnect = false;       // the connection closes instead of replying
  bool badBase64 = false;        // a file block's first character is one outside the alphabet

  // Whether the peer gets no usable reply (its block phase will start over).
  bool FailsDelivery() const { return errorCode || dropCr || oversized || disconnect; }
};

struct FaultSelection {
  ReplyFaults faults;
  std::string on;
  uint32_t after = 0;
  uint32_t times = std::numeric_limits<uint32_t>::max();
};

// Counts matching requests across every connection of the simulator.
class FaultPlan {
 public:
  explicit FaultPlan(FaultSelection selection) : selection_(std::move(selection)) {}

  // The faults for this request's reply (none when it does not match or its
  // turn has not come or has passed).
  ReplyFaults ForRequest(const quillet::transfer::Request& request);

 private:
  bool Matches(const quillet::transfer::Request& request) const;

  FaultSelection selection_;
  std::mutex mutex_;
  uint32_t seen_ = 0;
  uint32_t applied_ = 0;
};

// The reply as it goes on the wire under `faults` (error reply, bad Base64,
// oversized, missing CR; splitting, delay and disconnection are the
// sender's).
std::string ShapeReply(const quillet::transfer::Request& request, std::string reply,
                       const ReplyFaults& faults);

}  // namespace controller_sim
