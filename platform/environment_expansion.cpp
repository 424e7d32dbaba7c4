/*
 * Expands percent references from left to right in one working string, taking values from the
 * caller's lookup and resuming the search at position.
 */
#include "platform/environment_expansion.h"

#include <cstdlib>

#include "platform/code_page.h"

namespace platform {
namespace {

// Variable values are limited in characters, not bytes.
bool FitsVariableLimit(const std::string& value) { return Utf8ToUtf16(value).size() <= kMaxVariableChars; }

}  // namespace

EnvironmentLookup ProcessEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    // A variable set to nothing yields an empty string, so its reference is removed, while an
    // unset one stays as written.
    return std::string(value);
  };
}

std::string ExpandEnvironmentStrings(std::string_view text, const EnvironmentLookup& lookup) {
  std::string result(text);
  int expansions = 0;
  std::size_t position = 0;
  while (expansions < kMaxExpansions) {
    const std::size_t open = result.find('%', position);
    if (open == std::string::npos) break;
    const std::size_t close = result.find('%', open + 1);
    if (close == std::string::npos) break;
    const std::string name = result.substr(open + 1, close - open - 1);
    // In "5%%A%" the empty name between 1 and 2 fails without a lookup; the search resumes at 2
    // and finds %A%.
    const std::optional<std::string> value = name.empty() ? std::nullopt : lookup(name);
    if (!value || !FitsVariableLimit(*value) ||
        result.size() - (close - open + 1) + value->size() > kMaxResultChars) {
      // Not a variable: the closing percent sign may open the next reference.
      position = open + 1;
      continue;
    }
    result.replace(open, close - open + 1, *value);
    position = open;
    // Skips are not counted, but they still end because each moves position past open.
    ++expansions;
  }
  return result;
}

}  // namespace platform
