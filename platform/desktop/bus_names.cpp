#include "platform/desktop/bus_names.h"

#include <cstdint>

namespace platform::desktop {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool IsAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

void AppendHex(std::string& out, unsigned value, int digits) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHexDigits[(value >> shift) & 0xF];
}

// One code unit as one token of the escape. Every token is either a single
// letter or digit, or "_" followed by two hex digits, or "_u" followed by
// four; 'u' is not a hex digit, so reading tokens back is unambiguous.
void AppendEscaped(std::string& out, char16_t c, bool first) {
  if (IsAsciiLetter(c) || (IsAsciiDigit(c) && !first)) {
    out += static_cast<char>(c);
  } else if (c < 0x100) {
    out += '_';
    AppendHex(out, c, 2);
  } else {
    out += "_u";
    AppendHex(out, c, 4);
  }
}

std::optional<std::string> Prefixed(std::string_view prefix, std::u16string_view name) {
  // The worst case grows six bytes per code unit; refuse before building a
  // huge string from a huge input.
  const std::size_t room = kMaxBusNameLength - prefix.size();
  if (name.size() > room) return std::nullopt;
  std::string busName(prefix);
  busName += EscapeBusNameElement(name);
  if (busName.size() > kMaxBusNameLength) return std::nullopt;
  return busName;
}

// Length of the UTF-8 sequence started by a lead byte, 0 for a byte that
// cannot start one.
int SequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Strict UTF-8 to UTF-16: overlong forms, surrogates, values above U+10FFFF
// and truncated sequences are errors.
std::optional<std::u16string> DecodeUtf8Strictly(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    const int length = SequenceLength(lead);
    if (length == 0 || text.size() - i < static_cast<std::size_t>(length)) return std::nullopt;
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto trail = static_cast<std::uint8_t>(text[i + k]);
      if ((trail & 0xC0) != 0x80) return std::nullopt;
      value = (value << 6) | (trail & 0x3F);
    }
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    if (overlong || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return std::nullopt;
    if (value >= 0x10000) {
      value -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (value >> 10));
      out += static_cast<char16_t>(0xDC00 + (value & 0x3FF));
    } else {
      out += static_cast<char16_t>(value);
    }
    i += length;
  }
  return out;
}

bool IsElementCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

std::string EscapeBusNameElement(std::u16string_view name) {
  if (name.empty()) return "_";
  std::string element;
  element.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) AppendEscaped(element, name[i], i == 0);
  return element;
}

std::optional<std::string> WindowBusName(std::u16string_view className) {
  return Prefixed(kWindowBusPrefix, className);
}

std::optional<WindowAddress> WindowAddressOf(std::u16string_view className) {
  auto busName = WindowBusName(className);
  if (!busName) return std::nullopt;
  std::string objectPath(kWindowObjectPrefix);
  objectPath += std::string_view(*busName).substr(kWindowBusPrefix.size());
  return WindowAddress{std::move(*busName), std::move(objectPath)};
}

std::optional<std::string> MutexBusName(std::u16string_view name) { return Prefixed(kMutexBusPrefix, name); }

std::optional<WindowAddress> WindowAddressOfUtf8(std::string_view className) {
  const auto wide = DecodeUtf8Strictly(className);
  if (!wide) return std::nullopt;
  return WindowAddressOf(*wide);
}

std::optional<std::string> MutexBusNameOfUtf8(std::string_view name) {
  const auto wide = DecodeUtf8Strictly(name);
  if (!wide) return std::nullopt;
  return MutexBusName(*wide);
}

bool IsValidWellKnownBusName(std::string_view name) {
  if (name.empty() || name.size() > kMaxBusNameLength) return false;
  int elements = 0;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('.', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view element = name.substr(start, end - start);
    if (element.empty() || (element.front() >= '0' && element.front() <= '9')) return false;
    for (char c : element) {
      if (!IsElementCharacter(c)) return false;
    }
    ++elements;
    start = end + 1;
  }
  return elements >= 2;
}

}  // namespace platform::desktop
