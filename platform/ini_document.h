#pragma once
// An ini file held in memory with the semantics of the Windows profile
// functions: section and key names compare without regard to ASCII case, the
// first of duplicate sections or keys wins, values are trimmed and lose one
// pair of enclosing quotes, writes change a value in place and keep every
// other line (comments, blank lines, unknown keys) as it was.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"

namespace platform {

// How the file was stored, so that a rewrite keeps it.
enum class IniEncoding { Utf8, Utf8WithBom, Utf16LeWithBom };

class IniDocument {
 public:
  // Ini files larger than this are treated as unreadable.
  static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

  IniDocument() = default;

  // Parses UTF-8 text. Never fails: lines that are neither a section header
  // nor a key=value pair are kept as they are and ignored for lookups.
  static IniDocument Parse(std::string_view text);
  std::string Serialize() const;

  // File form: detects a UTF-8 or UTF-16LE byte order mark and CRLF line
  // ends. A missing, oversized or unreadable file gives nullopt.
  static std::optional<IniDocument> Load(const std::filesystem::path& path);
  static IniDocument Decode(std::string_view fileBytes);
  std::string Encode() const;
  // Writes through a temporary file and an atomic rename.
  bool Save(const std::filesystem::path& path) const;
  // The same, telling why a write failed.
  WriteFileResult Write(const std::filesystem::path& path) const;

  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  bool HasSection(std::string_view section) const;
  // Changes the value of the first matching key in place; a missing key is
  // added after the last entry of its section, a missing section at the end.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // Removes the first matching key; true if there was one.
  bool RemoveKey(std::string_view section, std::string_view key);

  std::vector<std::string> KeyNames(std::string_view section) const;

  struct Entry {
    std::string section;  // empty for entries before the first section header
    std::string key;
    std::string value;
  };
  // Every entry in file order, duplicates included.
  std::vector<Entry> Entries() const;

 private:
  enum class LineKind { Other, Section, Entry };
  struct Line {
    LineKind kind = LineKind::Other;
    std::string text;   // the line as it stands in the file (no line end)
    std::string name;   // section name, or key name of an entry
    std::string value;  // entry value, trimmed and unquoted
  };

  static Line ParseLine(std::string_view text);
  // Index of the first header of `section`, or npos.
  std::size_t FindSection(std::string_view section) const;
  // Index of the first entry `key` inside the section starting at `header`.
  std::size_t FindEntry(std::size_t header, std::string_view key) const;
  std::size_t EndOfSection(std::size_t header) const;

  std::vector<Line> lines_;
  IniEncoding encoding_ = IniEncoding::Utf8;
  bool crlf_ = false;
};

// ASCII case-insensitive equality, the comparison of section and key names.
bool EqualsNoCaseAscii(std::string_view a, std::string_view b);

}  // namespace platform
