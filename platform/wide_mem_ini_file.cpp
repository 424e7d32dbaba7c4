/*
 * Holds a settings file in memory as an IniDocument and converts between its raw strings and typed
 * values. Reads decode the raw value and give the caller's default when it is missing or
 * malformed. Writes encode and change only the document, so nothing reaches the disk before
 * UpdateFile. Whether UpdateFile may replace the file is settled once, in the constructor.
 */
#include "platform/wide_mem_ini_file.h"

#include <charconv>
#include <climits>
#include <cstdint>

namespace platform {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

void AppendHexByte(std::string& out, unsigned byte) {
  out.push_back(kHexDigits[(byte >> 4) & 0xF]);
  out.push_back(kHexDigits[byte & 0xF]);
}

// Unsigned digits only: the sign has been taken off already.
std::optional<std::uint64_t> ParseDigits(std::string_view digits, int base) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // from_chars stops at the first character it cannot use, so the end check is what rejects "12x".
  // It takes no sign for an unsigned type, which also rejects "--5".
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string EncodeHexText(std::u16string_view text) {
  // DecodeHexText refuses an empty value, so an empty text is stored as a single NUL unit, which
  // decodes back to empty.
  if (text.empty()) return "0000";
  std::string hex;
  hex.reserve(text.size() * 4);
  for (char16_t unit : text) {
    // The low byte goes first: U+3042 is written as 4230.
    AppendHexByte(hex, unit & 0xFF);
    AppendHexByte(hex, unit >> 8);
  }
  return hex;
}

std::optional<std::u16string> DecodeHexText(std::string_view hex) {
  // Four digits make one unit and two make one byte, so the limit of 512 bytes allows 1024 digits,
  // or 256 units.
  if (hex.empty() || hex.size() % 4 != 0 || hex.size() / 2 > TWideMemIniFile::kMaxTextBytes) {
    return std::nullopt;
  }
  std::u16string text;
  for (std::size_t i = 0; i < hex.size(); i += 4) {
    int digits[4];
    for (int d = 0; d < 4; ++d) {
      digits[d] = HexValue(hex[i + d]);
      if (digits[d] < 0) return std::nullopt;
    }
    // The first digit pair is the low byte: "4230" gives 0x42 | 0x30 << 8, which is 0x3042.
    const auto unit = static_cast<char16_t>((digits[0] << 4 | digits[1]) | (digits[2] << 4 | digits[3]) << 8);
    // Digits after the NUL are not even checked for being hexadecimal.
    if (unit == 0) break;
    text.push_back(unit);
  }
  return text;
}

std::optional<int> ParseWholeInteger(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::optional<std::uint64_t> magnitude;
  if (text.starts_with("$")) {
    magnitude = ParseDigits(text.substr(1), 16);
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    magnitude = ParseDigits(text.substr(2), 16);
  } else {
    magnitude = ParseDigits(text, 10);
  }
  // 0x80000000 is let through because it is the magnitude of INT_MIN; without a minus sign the
  // range check below rejects it. Larger values stop here, so "$FFFFFFFF" is refused and does not
  // wrap to -1.
  if (!magnitude || *magnitude > 0x80000000u) return std::nullopt;
  const std::int64_t value =
      negative ? -static_cast<std::int64_t>(*magnitude) : static_cast<std::int64_t>(*magnitude);
  if (value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

namespace {

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  // symlink_status looks at the link itself, so a link with a missing target counts as existing.
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

TWideMemIniFile::TWideMemIniFile(std::filesystem::path path) : path_(std::move(path)) {
  // The parameter has been moved from by now, so only path_ holds the path.
  std::optional<IniDocument> loaded = IniDocument::Load(path_);
  replaceable_ = loaded.has_value() || !Exists(path_);
  if (loaded) document_ = std::move(*loaded);
}

std::u16string TWideMemIniFile::ReadString(std::string_view section, std::string_view key,
                                           const std::u16string& defaultValue) const {
  const std::optional<std::string> value = document_.Get(section, key);
  if (!value) return defaultValue;
  return DecodeHexText(*value).value_or(defaultValue);
}

void TWideMemIniFile::WriteString(std::string_view section, std::string_view key, std::u16string_view value) {
  document_.Set(section, key, EncodeHexText(value));
}

int TWideMemIniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
  const std::optional<std::string> value = document_.Get(section, key);
  if (!value) return defaultValue;
  return ParseWholeInteger(*value).value_or(defaultValue);
}

void TWideMemIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  document_.Set(section, key, std::to_string(value));
}

bool TWideMemIniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TWideMemIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteInteger(section, key, value ? 1 : 0);
}

IniUpdate TWideMemIniFile::UpdateFile() const {
  // After a failed load the document holds only what was written since, and saving it would wipe
  // the other settings in the file.
  if (!replaceable_)
    return {"it was not read whole at start-up (too large or unreadable) and is kept as it is"};
  return {std::string(WriteFileResultText(document_.Write(path_)))};
}

}  // namespace platform
