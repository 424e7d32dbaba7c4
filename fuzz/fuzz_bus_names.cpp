// Any bytes as a window class or single-instance name, read as UTF-8 and as
// UTF-16LE: the mapping either refuses the name or yields a valid bus name
// (and object path) from which the name can be read back, so no two names
// share one; and it refuses only names too long for the bus.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/bus_names.h"

namespace {

using namespace platform::desktop;

void Require(bool condition) {
  if (!condition) std::abort();
}

bool IsValidObjectPath(std::string_view path) {
  if (path.size() < 2 || path.front() != '/' || path.back() == '/') return false;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const char c = path[i];
    const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                         c == '_' || (c == '/' && path[i - 1] != '/');
    if (!allowed) return false;
  }
  return true;
}

// Escaping takes at most six bytes per code unit, so a name this short
// always fits behind the prefix.
bool SurelyFits(std::u16string_view name, std::string_view prefix) {
  return name.size() * 6 <= kMaxBusNameLength - prefix.size();
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reads an escaped element back by the rules stated in bus_names.h. Since
// this is a function, getting every name back proves that no two names share
// an element.
std::optional<std::u16string> Unescape(std::string_view element) {
  if (element == "_") return std::u16string();
  std::u16string name;
  for (size_t i = 0; i < element.size();) {
    if (element[i] != '_') {
      name += static_cast<char16_t>(element[i++]);
      continue;
    }
    const bool wide = i + 1 < element.size() && element[i + 1] == 'u';
    const size_t start = i + (wide ? 2 : 1);
    const size_t digits = wide ? 4 : 2;
    if (element.size() - start < digits) return std::nullopt;
    unsigned value = 0;
    for (size_t k = start; k < start + digits; ++k) {
      const int digit = HexValue(element[k]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    name += static_cast<char16_t>(value);
    i = start + digits;
  }
  return name;
}

void CheckRoundTrip(std::u16string_view name, const std::string& busName, std::string_view prefix) {
  Require(Unescape(std::string_view(busName).substr(prefix.size())) == std::u16string(name));
}

void CheckWide(std::u16string_view name) {
  const auto window = WindowAddressOf(name);
  if (window) {
    Require(IsValidWellKnownBusName(window->busName));
    Require(window->busName.rfind(kWindowBusPrefix, 0) == 0);
    Require(IsValidObjectPath(window->objectPath));
    Require(WindowBusName(name) == window->busName);
    CheckRoundTrip(name, window->busName, kWindowBusPrefix);
  } else {
    Require(!SurelyFits(name, kWindowBusPrefix));
  }
  const auto mutex = MutexBusName(name);
  if (mutex) {
    Require(IsValidWellKnownBusName(*mutex));
    Require(mutex->rfind(kMutexBusPrefix, 0) == 0);
    CheckRoundTrip(name, *mutex, kMutexBusPrefix);
  } else {
    Require(!SurelyFits(name, kMutexBusPrefix));
  }
}

std::u16string AsUtf16Le(const uint8_t* data, size_t size) {
  std::u16string text;
  text.reserve(size / 2);
  for (size_t i = 0; i + 1 < size; i += 2) text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view utf8(reinterpret_cast<const char*>(data), size);
  const auto window = WindowAddressOfUtf8(utf8);
  if (window) Require(IsValidWellKnownBusName(window->busName) && IsValidObjectPath(window->objectPath));
  const auto mutex = MutexBusNameOfUtf8(utf8);
  if (mutex) Require(IsValidWellKnownBusName(*mutex));

  const std::u16string wide = AsUtf16Le(data, size);
  CheckWide(wide);
  return 0;
}
