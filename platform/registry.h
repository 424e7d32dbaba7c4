#pragma once
// Read-only registry values. The registry file is an ini file whose section
// names are key paths ("[SOFTWARE\Company\Program]", compared without regard
// to ASCII case and to leading, trailing or doubled backslashes) and whose
// entries are string values in UTF-8. The first of duplicate values wins.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/environment_expansion.h"
#include "platform/ini_document.h"

namespace platform {

class RegistryFile {
 public:
  RegistryFile() = default;
  // A missing or unreadable file is an empty registry: every value is missing.
  static RegistryFile Load(const std::filesystem::path& path);
  static RegistryFile FromText(std::string_view text);
  static RegistryFile FromDocument(const IniDocument& document);

  // The value as stored; nullopt when the key or the value does not exist.
  std::optional<std::string> ReadString(std::string_view keyPath, std::string_view valueName) const;
  // The value with %NAME% expanded; a missing value reads as an empty text.
  std::string ReadExpandedString(std::string_view keyPath, std::string_view valueName,
                                 const EnvironmentLookup& lookup) const;

 private:
  // (normalised lower-case key path, lower-case value name) -> value
  std::map<std::pair<std::string, std::string>, std::string> values_;
};

// "\\SOFTWARE\\\\A\\" and "software/a" name the same key: "software\\a".
std::string NormaliseKeyPath(std::string_view keyPath);

}  // namespace platform
