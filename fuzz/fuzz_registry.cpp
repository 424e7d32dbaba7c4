// Any bytes as a registry file, and any value through the %NAME% expansion
// with variables that refer to themselves and to each other.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/environment_expansion.h"
#include "platform/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const platform::EnvironmentLookup environment = [](const std::string& name) -> std::optional<std::string> {
    if (name == "SELF") return "x%SELF%x";
    if (name == "A") return "%B%/a";
    if (name == "B") return "%A%/b";
    if (name == "HOME") return "/home/user";
    return std::nullopt;
  };
  const platform::RegistryFile registry = platform::RegistryFile::FromText(text);
  (void)registry.ReadExpandedString("SOFTWARE\\Test", "AppDataPath", environment);
  const std::string expanded = platform::ExpandEnvironmentStrings(text, environment);
  if (expanded.size() > std::max(text.size(), platform::kMaxResultChars)) std::abort();
  return 0;
}
