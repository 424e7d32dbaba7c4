#pragma once
// The editor's settings file: an ini file held in memory whose text values
// are the hexadecimal dump of their UTF-16LE code units (two upper-case digits
// per byte: "A" is stored as 4100, an empty text as 0000), so that any text
// survives files read in any code page. Integers and booleans are decimal.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/ini_document.h"

namespace platform {

// What a write of the settings file came to: written, or why not.
struct IniUpdate {
  std::string failure;  // empty when the file was written
  explicit operator bool() const { return failure.empty(); }
};

class TWideMemIniFile {
 public:
  // Longest text value accepted, in decoded bytes; longer values read as the default.
  static constexpr std::size_t kMaxTextBytes = 512;

  // Loads the file; a missing or unreadable file starts empty (all defaults).
  // One that exists but was not read whole (too large, unreadable) is never
  // replaced by UpdateFile.
  explicit TWideMemIniFile(std::filesystem::path path);

  const std::filesystem::path& FileName() const { return path_; }

  std::u16string ReadString(std::string_view section, std::string_view key,
                            const std::u16string& defaultValue) const;
  void WriteString(std::string_view section, std::string_view key, std::u16string_view value);

  // A value that is not a whole decimal (or $/0x hexadecimal) int gives the default.
  int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
  void WriteInteger(std::string_view section, std::string_view key, int value);

  // Any non-zero integer is true.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;
  void WriteBool(std::string_view section, std::string_view key, bool value);

  // Writes the whole file through a temporary file. Fails when it cannot be
  // written, or when it exists and was not read whole at the start.
  IniUpdate UpdateFile() const;

 private:
  std::filesystem::path path_;
  bool replaceable_ = false;  // read whole, or not there at all
  IniDocument document_;
};

// The text encoding of the settings file, exposed for the tools that write
// settings files and for tests.
std::string EncodeHexText(std::u16string_view text);
// nullopt for values that are not whole UTF-16 code units in hexadecimal or
// decode to more than kMaxTextBytes bytes. Decoding stops at the first NUL.
std::optional<std::u16string> DecodeHexText(std::string_view hex);
// The whole-value integer rule of ReadInteger.
std::optional<int> ParseWholeInteger(std::string_view text);

}  // namespace platform
