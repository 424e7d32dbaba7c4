// Any bytes as what the controller link delivers for one reply, cut into
// reads at a point the input chooses: assembling, the frame check and every
// field reader of a positive reply must hold up, and what they return must
// lie inside the frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editor/transfer/protocol/base64.h"
#include "editor/transfer/protocol/frames.h"
#include "editor/transfer/protocol/reply_fields.h"
#include "editor/transfer/protocol/request_data.h"

using namespace quillet::transfer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t cut = std::min<std::size_t>(data[0], bytes.size());
  ReplyAssembler assembler;
  assembler.Append(bytes.substr(0, cut));
  assembler.Append(bytes.substr(cut));
  if (assembler.bytes().size() > kFrameLimit) std::abort();
  const std::string& frame = assembler.bytes();
  const Reply reply = ParseReply(frame);
  if (reply.status == ReplyStatus::Malformed && reply.error.empty()) std::abort();
  if (reply.status == ReplyStatus::DeviceError && (reply.deviceError < 0 || reply.deviceError > 99))
    std::abort();
  if (reply.status != ReplyStatus::Positive) return 0;
  if (!reply.data.empty() && (reply.data.data() < frame.data() ||
                              reply.data.data() + reply.data.size() > frame.data() + frame.size()))
    std::abort();
  if (const auto info = ParseTypeInfo(reply.data);
      info && (info->model.size() > 20 || info->secondName.size() > 20))
    std::abort();
  (void)ReplyFlag(reply.data);
  (void)ParseFileCount(reply.data, 16);
  (void)ParseFileCount(reply.data, 10);
  if (const auto header = ParseFileHeader(reply.data); header && !FileHeaderData(*header)) std::abort();
  const ParsedBlock block = ParseBlockData(reply.data);
  if (block.error.empty() && !block.end) {
    const auto decoded = DecodeBase64(block.base64);
    if (decoded && decoded->size() > block.base64.size()) std::abort();
  }
  return 0;
}
