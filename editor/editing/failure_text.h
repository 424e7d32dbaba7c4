#pragma once
// The text of the information box that reports a failed creation: the code's
// message in the display language, " (", the code in decimal, " )".
#include <cstdint>
#include <optional>
#include <string>

namespace quillet {

// E.g. "Point is out of area. (101 )"; none for a code that shows nothing.
std::optional<std::u16string> FailureText(uint8_t code);

}  // namespace quillet
