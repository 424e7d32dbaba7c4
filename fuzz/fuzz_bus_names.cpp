// Any bytes as a window class or single-instance name, read as UTF-8 and as
// UTF-16LE: the mapping either refuses the name or yields a valid bus name
// (and object path), refuses only names too long for the bus, and never
// gives two different names the same bus name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
    const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                         (c >= '0' && c <= '9') || c == '_' || (c == '/' && path[i - 1] != '/');
    if (!allowed) return false;
  }
  return true;
}

// Escaping takes at most six bytes per code unit, so a name this short
// always fits behind the prefix.
bool SurelyFits(std::u16string_view name, std::string_view prefix) {
  return name.size() * 6 <= kMaxBusNameLength - prefix.size();
}

void CheckWide(std::u16string_view name) {
  const auto window = WindowAddressOf(name);
  if (window) {
    Require(IsValidWellKnownBusName(window->busName));
    Require(window->busName.rfind(kWindowBusPrefix, 0) == 0);
    Require(IsValidObjectPath(window->objectPath));
    Require(WindowBusName(name) == window->busName);
  } else {
    Require(!SurelyFits(name, kWindowBusPrefix));
  }
  const auto mutex = MutexBusName(name);
  if (mutex) {
    Require(IsValidWellKnownBusName(*mutex));
    Require(mutex->rfind(kMutexBusPrefix, 0) == 0);
  } else {
    Require(!SurelyFits(name, kMutexBusPrefix));
  }
}

// Two different names must not meet on one bus name.
void CheckDistinct(std::u16string_view first, std::u16string_view second) {
  if (first == second) return;
  const auto a = MutexBusName(first);
  const auto b = MutexBusName(second);
  if (a && b) Require(*a != *b);
  const auto c = WindowAddressOf(first);
  const auto d = WindowAddressOf(second);
  if (c && d) Require(c->busName != d->busName && c->objectPath != d->objectPath);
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
  // The first byte picks where to cut the name in two, so that the halves
  // can differ in length as colliding names usually would.
  const std::u16string_view view(wide);
  const size_t cut = size == 0 ? 0 : data[0] % (view.size() + 1);
  CheckDistinct(view.substr(0, cut), view.substr(cut));
  return 0;
}
