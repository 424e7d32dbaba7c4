#pragma once
// The bold fault marker of the running editor: the generator finds the main
// window by its class and sends it window messages over the session bus.
//   dwData 11: show the marker; payload three little-endian int32 (x, y and
//              a tag the window stores but does not use), 12 bytes.
//   dwData 12: hide the marker. The message carries no data but declares 12
//              bytes; we send 12 zero bytes, which the window ignores, so
//              that a receiver that checks the size finds the one it knows.
// Both are sent and waited for (briefly), so the marker is up before the
// message box opens and gone before the next rebuild. Undelivered messages
// are logged and otherwise ignored: the fault's message is shown either way.
#include <QByteArray>
#include <chrono>
#include <cstdint>
#include <string_view>

#include "editor/editing/bold_fault_notice.h"

namespace quillet {

inline constexpr std::u16string_view kMainWindowClass = u"TLogoForm.UnicodeClass";
inline constexpr std::uint64_t kShowMarkerMessage = 11;
inline constexpr std::uint64_t kHideMarkerMessage = 12;
inline constexpr int kMarkerPayloadBytes = 12;

// How long a marker message may wait for the window: a window that hangs
// must not hold the fault's message back for long.
inline constexpr std::chrono::milliseconds kMarkerTimeout{1000};

QByteArray MarkerPayload(int32_t x, int32_t y, int32_t tag);

class BusBoldFaultMarker final : public BoldFaultMarker {
 public:
  void ShowMarker(int32_t x, int32_t y, int32_t tag) override;
  void HideMarker() override;
};

}  // namespace quillet
