#pragma once
// The messages of the factory's failure codes, and the information box that
// reports a failed creation: the message, " (", the code in decimal, " )".
#include <cstdint>
#include <optional>
#include <string>

#include "editor/shell/localised_text.h"

namespace quillet {

// The code whose reporter has already told the user (the bold generator):
// a failure with it shows nothing.
inline constexpr uint8_t kCodeNoMessage = 210;

// The message of `code` in the four languages; a code without its own
// message gives the "other error" text. None for kCodeNoMessage.
std::optional<LocalisedText> FailureMessage(uint8_t code);

// The text the information box shows for `code` in the display language,
// e.g. "Point is out of area. (101 )". None for kCodeNoMessage.
std::optional<std::u16string> FailureText(uint8_t code);

// Shows FailureText(code) as an information box; nothing for kCodeNoMessage.
void ShowFailureMessage(uint8_t code);

}  // namespace quillet
