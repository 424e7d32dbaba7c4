/*
 * Picks the requests whose replies are to be spoiled, using counters shared under a lock, and
 * edits the reply frame. The two steps are joined only by the ReplyFaults value that passes
 * between them.
 */
#include "tools/controller_sim/fault_plan.h"

namespace controller_sim {

namespace tp = quillet::transfer;

namespace {

// Where the first Base64 character of a CPY C reply sits: the reply data
// starts with the four-digit block length.
constexpr std::size_t kFirstBlockCharacter = tp::kReplyDataOffset + 4;

}  // namespace

bool FaultPlan::Matches(const tp::Request& request) const {
  if (selection_.on.empty()) return true;
  const std::string key = request.command + request.kind;
  return key.starts_with(selection_.on);
}

ReplyFaults FaultPlan::ForRequest(const tp::Request& request) {
  if (!Matches(request)) return {};
  std::lock_guard lock(mutex_);
  // With after 2 and times 1, the first two matching requests only raise seen_, the third gets the
  // faults and later ones get none.
  if (seen_ < selection_.after) {
    ++seen_;
    return {};
  }
  if (applied_ >= selection_.times) return {};
  ++applied_;
  return selection_.faults;
}

std::string ShapeReply(const tp::Request& request, std::string reply, const ReplyFaults& faults) {
  if (faults.errorCode) reply = tp::BuildErrorReply(*faults.errorCode);
  const bool isBlock = request.command == "CPY" && request.kind == 'C';
  if (faults.badBase64 && isBlock && reply[0] == tp::kAck && reply.size() > kFirstBlockCharacter + 1)
    reply[kFirstBlockCharacter] = '*';
  // Replaces even an error reply made above; the CR is dropped last so that it goes from whichever
  // frame is left.
  if (faults.oversized)
    reply = tp::BuildPositiveReply(request.command + request.kind, std::string(tp::kFrameLimit, 'A'));
  if (faults.dropCr && !reply.empty() && reply.back() == tp::kCr) reply.pop_back();
  return reply;
}

}  // namespace controller_sim
