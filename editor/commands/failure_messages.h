#pragma once
// The messages of the factory's failure codes. The information box that
// reports a failed creation shows the message, " (", the code in decimal,
// " )"; the controller builds it (editor/editing/failure_text.h).
#include <cstdint>
#include <optional>

#include "editor/texts/text_id.h"

namespace quillet {

// The code whose reporter has already told the user (the bold generator):
// a failure with it shows nothing.
inline constexpr uint8_t kCodeNoMessage = 210;
// The code whose message depends on what was edited, which only the caller
// knows (a group that cannot be bold): the failure shows nothing by itself.
inline constexpr uint8_t kCodeCallerTells = 211;

// The catalogue slot of `code`'s message; a code without its own message
// gives the "other error" slot. None for kCodeNoMessage and kCodeCallerTells.
std::optional<TextId> FailureMessage(uint8_t code);

}  // namespace quillet
