/*
 * Builds the text that reports a failure code, or nothing when the code has no message.
 */
#include "editor/editing/failure_text.h"

#include "editor/commands/failure_messages.h"
#include "editor/texts/resource_data.h"

namespace quillet {
namespace {

std::u16string Utf16Decimal(unsigned value) {
  const std::string digits = std::to_string(value);
  // Decimal digits are ASCII, so widening each char gives valid UTF-16.
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::optional<std::u16string> FailureText(uint8_t code) {
  const std::optional<TextId> message = FailureMessage(code);
  if (!message) return std::nullopt;
  return std::u16string(Text(*message)) + u" (" + Utf16Decimal(code) + u" )";
}

}  // namespace quillet
