#pragma once
// The payloads of the window messages the main window receives (WM_COPYDATA)
// and the text payload a second instance sends. Payload bytes come from other
// processes: every reader here takes any byte string.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// The window class a second instance and the setup software look for.
inline constexpr std::u16string_view kMainWindowClassName = u"TLogoForm.UnicodeClass";

// dwData values the main window acts on; any other value is ignored.
inline constexpr std::uint64_t kCopyDataParameterText = 2;  // setup software: "-t MODEL -f FILE"
inline constexpr std::uint64_t kCopyDataCommandLine = 10;   // a second instance's command line
inline constexpr std::uint64_t kCopyDataShowFaultMarker = 11;
inline constexpr std::uint64_t kCopyDataHideFaultMarker = 12;

// UTF-16LE text of the payload up to its first NUL code unit, or all of it
// when there is none; an odd last byte is not part of the text.
std::u16string CopyDataText(std::string_view payload);

// The text as UTF-16LE with its terminating NUL: 2 x length + 2 bytes.
std::string CopyDataTextPayload(std::u16string_view text);

// The fault position of a show-marker message: two little-endian int32 (X
// and Y in micrometres) followed by a third value the window keeps unused.
struct FaultMarkerPosition {
  int32_t x = 0;
  int32_t y = 0;
};
// None for a payload shorter than the 12 bytes the message carries.
std::optional<FaultMarkerPosition> FaultMarkerOf(std::string_view payload);

}  // namespace quillet
