/*
 * Reads and writes single ini values, either by file name or on a document already loaded. The
 * file-based readers load the whole file on each call and then use the document-based functions,
 * so both forms share the same rules for defaults and numbers. A write is a load, one Set and a
 * Save.
 */
#include "platform/private_profile.h"

#include <climits>
#include <cstdint>

#include "platform/ini_document.h"

namespace platform {

std::string ProfileString(const IniDocument& document, std::string_view section, std::string_view key,
                          std::string_view defaultValue) {
  // The default stands in for a missing key only; a key with an empty value gives "", whereas the
  // integer readers treat that as missing.
  return document.Get(section, key).value_or(std::string(defaultValue));
}

std::optional<int> ProfileIntIfPresent(const IniDocument& document, std::string_view section,
                                       std::string_view key) {
  const std::optional<std::string> value = document.Get(section, key);
  if (!value || value->empty()) return std::nullopt;
  return ProfileIntFromText(*value);
}

int ProfileInt(const IniDocument& document, std::string_view section, std::string_view key,
               int defaultValue) {
  return ProfileIntIfPresent(document, section, key).value_or(defaultValue);
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, const std::filesystem::path& file) {
  const std::optional<IniDocument> document = IniDocument::Load(file);
  if (!document) return std::string(defaultValue);
  return ProfileString(*document, section, key, defaultValue);
}

int ProfileIntFromText(std::string_view value) {
  std::size_t i = 0;
  while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
  bool negative = false;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
  std::int64_t magnitude = 0;
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + (value[i] - '0');
    // Stopping here keeps the 64-bit sum from overflowing on long digit strings. The limit is
    // INT_MAX + 1 because "-2147483648" is a valid int: its magnitude passes, and the sign then
    // gives exactly INT_MIN, while the same digits without a sign saturate to INT_MAX.
    if (magnitude > static_cast<std::int64_t>(INT_MAX) + 1) break;  // saturates below
  }
  const std::int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue > INT_MAX) return INT_MAX;
  if (signedValue < INT_MIN) return INT_MIN;
  return static_cast<int>(signedValue);
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         const std::filesystem::path& file) {
  const std::optional<IniDocument> document = IniDocument::Load(file);
  if (!document) return defaultValue;
  return ProfileInt(*document, section, key, defaultValue);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::filesystem::path& file) {
  // Stays empty when the file does not exist, and Set then creates the section and key. A loaded
  // document brings its encoding and line-end style along, so Save keeps them.
  IniDocument document;
  std::error_code error;
  if (std::filesystem::exists(file, error)) {
    // An existing file we cannot read is never replaced by a fresh one.
    std::optional<IniDocument> loaded = IniDocument::Load(file);
    if (!loaded) return false;
    document = std::move(*loaded);
  }
  document.Set(section, key, value);
  return document.Save(file);
}

}  // namespace platform
