/*
 * Builds the marker payloads and sends them to the main window as copy-data messages. Showing and
 * hiding share one send function, which passes on the timeout and turns a failed delivery into a
 * log line, so callers get no result to handle.
 */
#include "editor/shell/desktop/bus_bold_fault_marker.h"

#include <string>

#include "platform/desktop/window_bus.h"
#include "platform/log_sink.h"

namespace quillet {
namespace {

void AppendLittleEndian(QByteArray& bytes, int32_t value) {
  // The shifts work on unsigned bits, so negative coordinates go out in two's complement: -2
  // becomes FE FF FF FF.
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes.append(static_cast<char>((bits >> shift) & 0xFF));
}

void SendToMainWindow(std::uint64_t dwData, const QByteArray& payload) {
  const platform::desktop::CopyDataResult sent =
      platform::desktop::SendCopyData(kMainWindowClass, dwData, payload, kMarkerTimeout);
  if (sent.status != platform::desktop::CopyDataStatus::Delivered) {
    platform::LogLine("bold fault marker: message " + std::to_string(dwData) + " not delivered (" +
                      std::to_string(static_cast<int>(sent.status)) + ")");
  }
}

}  // namespace

QByteArray MarkerPayload(int32_t x, int32_t y, int32_t tag) {
  QByteArray payload;
  payload.reserve(kMarkerPayloadBytes);
  // FaultMarkerOf reads x at byte 0 and y at byte 4, so this order is fixed. The tag fills bytes 8
  // to 11; without it the payload would be rejected as too short.
  AppendLittleEndian(payload, x);
  AppendLittleEndian(payload, y);
  AppendLittleEndian(payload, tag);
  return payload;
}

void BusBoldFaultMarker::ShowMarker(int32_t x, int32_t y, int32_t tag) {
  SendToMainWindow(kShowMarkerMessage, MarkerPayload(x, y, tag));
}

void BusBoldFaultMarker::HideMarker() {
  SendToMainWindow(kHideMarkerMessage, QByteArray(kMarkerPayloadBytes, '\0'));
}

}  // namespace quillet
