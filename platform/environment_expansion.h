#pragma once
// Expansion of %NAME% references to environment variables in registry values.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The process environment (getenv).
EnvironmentLookup ProcessEnvironment();

// Replaces every %NAME% whose NAME is a variable with a value of at most
// kMaxVariableChars characters by that value; other %...% parts stay as they
// are. Scanning restarts at the start of an inserted value, so values may hold
// further references. A value that refers to itself would grow without end:
// after kMaxExpansions replacements, or once the text would pass
// kMaxResultChars characters, the rest is left as written.
std::string ExpandEnvironmentStrings(std::string_view text, const EnvironmentLookup& lookup);

inline constexpr std::size_t kMaxVariableChars = 260;
inline constexpr int kMaxExpansions = 64;
inline constexpr std::size_t kMaxResultChars = 32767;

}  // namespace platform
