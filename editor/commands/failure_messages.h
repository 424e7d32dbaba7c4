#pragma once
// The messages of the factory's failure codes, and the information box that
// reports a failed creation: the message, " (", the code in decimal, " )".
#include <cstdint>
#include <optional>
#include <string>

#include "editor/shell/text_id.h"

namespace quillet {

// The code whose reporter has already told the user (the bold generator):
// a failure with it shows nothing.
inline constexpr uint8_t kCodeNoMessage = 210;

// The catalogue slot of `code`'s message; a code without its own message
// gives the "other error" slot. None for kCodeNoMessage.
std::optional<TextId> FailureMessage(uint8_t code);

// The text the information box shows for `code` in the display language,
// e.g. "Point is out of area. (101 )". None for kCodeNoMessage.
std::optional<std::u16string> FailureText(uint8_t code);

// Shows FailureText(code) as an information box; nothing for kCodeNoMessage.
void ShowFailureMessage(uint8_t code);

}  // namespace quillet
