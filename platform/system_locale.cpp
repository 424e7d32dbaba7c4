/*
 * Derives an LCID by cutting a locale name down to language and territory and searching a small
 * fixed table. SystemDefaultLcid chooses the variable and hands its text to LcidFromLocaleName.
 * The overload without arguments only supplies getenv as the reader, so the choice itself works
 * with any reader.
 */
#include "platform/system_locale.h"

#include <array>
#include <cctype>
#include <cstdlib>

namespace platform {
namespace {

struct LocaleLcid {
  std::string_view name;  // "ll_TT" or "ll", lower case
  std::uint32_t lcid;
};

// Territory-specific entries come before the language fallbacks.
constexpr std::array<LocaleLcid, 12> kLocaleTable = {{
    {"zh_cn", 2052},
    {"zh_tw", 1028},
    {"zh_hk", 3076},
    {"en_us", 1033},
    {"en_gb", 2057},
    {"ja_jp", 1041},
    {"de_de", 1031},
    {"fr_fr", 1036},
    {"zh", 2052},
    {"ja", 1041},
    {"de", 1031},
    {"fr", 1036},
}};

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
    // char.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return lower;
}

// The comparison is exact, so the key must already be lower case like the table's names.
std::optional<std::uint32_t> Lookup(std::string_view key) {
  for (const LocaleLcid& entry : kLocaleTable) {
    if (entry.name == key) {
      return entry.lcid;
    }
  }
  return std::nullopt;
}

}  // namespace

std::uint32_t LcidFromLocaleName(std::string_view localeName) {
  // language[_territory][.codeset][@modifier]
  const std::string languageAndTerritory = ToLower(localeName.substr(0, localeName.find_first_of(".@")));
  const std::string language = languageAndTerritory.substr(0, languageAndTerritory.find('_'));
  // "de_at" is not in the table, so "de" gives 1031; "en_au" matches neither way and ends at 1033.
  return Lookup(languageAndTerritory).value_or(Lookup(language).value_or(kLcidEnglishUs));
}

std::uint32_t SystemDefaultLcid(const EnvironmentReader& readEnvironment) {
  std::optional<std::string> locale = readEnvironment("LC_ALL");
  if (!locale || locale->empty()) {
    locale = readEnvironment("LANG");
  }
  return LcidFromLocaleName(locale.value_or(""));
}

std::uint32_t SystemDefaultLcid() {
  return SystemDefaultLcid([](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    // Building a std::string from a null pointer is undefined, so an unset variable is caught
    // here.
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  });
}

}  // namespace platform
