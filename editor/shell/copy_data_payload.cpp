/*
 * Converts between the raw bytes of window messages and typed values. Numbers are put together
 * byte by byte, so the result depends neither on the machine's byte order nor on the alignment of
 * the buffer. The two byte readers check no bounds; their callers test the size first.
 */
#include "editor/shell/copy_data_payload.h"

namespace quillet {
namespace {

constexpr std::size_t kMarkerPayloadSize = 12;

uint16_t LittleEndian16(std::string_view bytes, std::size_t at) {
  // The cast to uint8_t comes first because char may be signed: a low byte of 0xE4 would otherwise
  // be sign-extended and fill the high byte with ones.
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

int32_t LittleEndian32(std::string_view bytes, std::size_t at) {
  uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return static_cast<int32_t>(value);
}

}  // namespace

std::u16string CopyDataText(std::string_view payload) {
  std::u16string text;
  text.reserve(payload.size() / 2);
  // Written as at + 1 < size because size - 1 would wrap round for an empty payload. Three bytes
  // give one unit: 0 passes, 2 fails.
  for (std::size_t at = 0; at + 1 < payload.size(); at += 2) {
    const char16_t unit = LittleEndian16(payload, at);
    if (unit == 0) break;
    text.push_back(unit);
  }
  return text;
}

std::string CopyDataTextPayload(std::u16string_view text) {
  std::string payload;
  payload.reserve(2 * text.size() + 2);
  for (char16_t unit : text) {
    payload.push_back(static_cast<char>(unit & 0xFF));
    payload.push_back(static_cast<char>(unit >> 8));
  }
  payload.append(2, '\0');
  return payload;
}

std::optional<FaultMarkerPosition> FaultMarkerOf(std::string_view payload) {
  if (payload.size() < kMarkerPayloadSize) return std::nullopt;
  return FaultMarkerPosition{LittleEndian32(payload, 0), LittleEndian32(payload, 4)};
}

}  // namespace quillet
