#pragma once
// The system's default locale as a Windows LCID, for choosing the
// converter's language library and the display language. Linux has no
// LCID: it is derived from the locale environment (LC_ALL, else LANG).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::uint32_t kLcidEnglishUs = 1033;

// Reads one environment variable; nullopt when it is not set.
using EnvironmentReader = std::function<std::optional<std::string>(const std::string& name)>;

// The LCID for a POSIX locale name such as "ja_JP.UTF-8" or "de_AT@euro":
// language and territory are looked up first, then the language alone
// ("de_CH" gives German's 1031). Unknown names, "C" and "POSIX" give 1033.
std::uint32_t LcidFromLocaleName(std::string_view localeName);

// LC_ALL if set and not empty, otherwise LANG; the other LC_* variables
// describe single categories, not the system's default locale.
std::uint32_t SystemDefaultLcid(const EnvironmentReader& readEnvironment);

// The same, read from this process's environment.
std::uint32_t SystemDefaultLcid();

}  // namespace platform
