#pragma once
// The private-profile functions of the Windows API over our ini documents:
// every call reads (or rewrites) the named file, a missing file or key gives
// the default. Texts are UTF-8.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ini_document.h"

namespace platform {

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, const std::filesystem::path& file);

// Reads the leading decimal number of the value (optional sign, digits; the
// rest of the value is ignored). A missing key or an empty value gives the
// default; a value without leading digits gives 0, as the system function does.
// Numbers outside the int range saturate.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         const std::filesystem::path& file);

// Sets one value in place (creating the file, section or key when missing) and
// rewrites the file atomically. False when the file cannot be written.
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::filesystem::path& file);

// The integer rule of GetPrivateProfileInt on a value already read.
int ProfileIntFromText(std::string_view value);

// The same reads on a document already loaded, for readers that take many
// values from one file.
std::string ProfileString(const IniDocument& document, std::string_view section, std::string_view key,
                          std::string_view defaultValue);
int ProfileInt(const IniDocument& document, std::string_view section, std::string_view key, int defaultValue);
// nullopt for a missing key or an empty value.
std::optional<int> ProfileIntIfPresent(const IniDocument& document, std::string_view section,
                                       std::string_view key);

}  // namespace platform
