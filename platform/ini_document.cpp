/*
 * Splits ini text into a list of lines, each holding its original text beside the name and value
 * parsed from it, and runs lookups and edits on that list. Load reads the bytes, Decode takes off
 * a byte order mark and hands UTF-8 to Parse, and Save goes back through Encode and Serialize.
 * Lookups use the parsed fields while Serialize writes the text, so an edit has to set both.
 * Indexes into the list go stale once a line is inserted or erased.
 */
#include "platform/ini_document.h"

#include "platform/atomic_file.h"
#include "platform/code_page.h"

namespace platform {
namespace {

constexpr std::string_view kBlank = " \t";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlank);
  return text.substr(first, last - first + 1);
}

// The profile functions drop one pair of quotes around a value.
std::string_view Unquote(std::string_view value) {
  // The size test keeps a lone quote, which is front and back at once, from counting as a pair.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// Folds A..Z only, independent of the locale; bytes of non-ASCII UTF-8 characters must match
// exactly.
bool EqualsNoCaseAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// Starts as LineKind::Other and returns early in that state for blanks, comments and lines without
// a usable key, so such a line keeps its text but is skipped by lookups.
IniDocument::Line IniDocument::ParseLine(std::string_view text) {
  Line line;
  line.text = std::string(text);
  const std::string_view body = Trim(text);
  if (body.empty() || body.front() == ';' || body.front() == '#') return line;
  if (body.front() == '[') {
    const auto close = body.find(']');
    line.kind = LineKind::Section;
    // `close - 1` is the length between the brackets: in "[ Main ]" the bracket is at 7, so six
    // characters from index 1 are trimmed to "Main". Without a closing bracket the rest of the
    // line is the name.
    line.name = std::string(Trim(body.substr(1, close == std::string_view::npos ? body.npos : close - 1)));
    return line;
  }
  const auto equals = body.find('=');
  if (equals == std::string_view::npos) return line;
  line.name = std::string(Trim(body.substr(0, equals)));
  if (line.name.empty()) return line;
  line.kind = LineKind::Entry;
  // Only the first "=" separates, so "a=b=c" has the value "b=c". Trimming comes before unquoting,
  // which lets quotes protect blanks at the ends of a value.
  line.value = std::string(Unquote(Trim(body.substr(equals + 1))));
  return line;
}

IniDocument IniDocument::Parse(std::string_view text) {
  IniDocument document;
  // One CRLF anywhere decides the line end for the whole document. Serialize also ends the last
  // line, so "[a]\r\nk=1" is written back with a final "\r\n".
  document.crlf_ = text.find("\r\n") != std::string_view::npos;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    document.lines_.push_back(ParseLine(line));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return document;
}

std::string IniDocument::Serialize() const {
  const std::string_view eol = crlf_ ? "\r\n" : "\n";
  std::string text;
  for (const Line& line : lines_) {
    text += line.text;
    text += eol;
  }
  return text;
}

IniDocument IniDocument::Decode(std::string_view fileBytes) {
  if (fileBytes.substr(0, kUtf16LeBom.size()) == kUtf16LeBom) {
    IniDocument document = Parse(Utf16ToUtf8(Utf16FromLeBytes(fileBytes.substr(kUtf16LeBom.size()))));
    document.encoding_ = IniEncoding::Utf16LeWithBom;
    return document;
  }
  if (fileBytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
    // The mark has to go before parsing: left in front of "[", it would keep the first line from
    // being recognised as a section header.
    IniDocument document = Parse(fileBytes.substr(kUtf8Bom.size()));
    document.encoding_ = IniEncoding::Utf8WithBom;
    return document;
  }
  // Without a mark, encoding_ keeps its default Utf8, so Encode adds none either.
  return Parse(fileBytes);
}

std::string IniDocument::Encode() const {
  switch (encoding_) {
    case IniEncoding::Utf16LeWithBom:
      return std::string(kUtf16LeBom) + Utf16ToLeBytes(Utf8ToUtf16(Serialize()));
    case IniEncoding::Utf8WithBom: return std::string(kUtf8Bom) + Serialize();
    case IniEncoding::Utf8: break;
  }
  return Serialize();
}

std::optional<IniDocument> IniDocument::Load(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path, kMaxFileBytes);
  if (!bytes) return std::nullopt;
  return Decode(*bytes);
}

bool IniDocument::Save(const std::filesystem::path& path) const { return Write(path) == WriteFileResult::Ok; }

WriteFileResult IniDocument::Write(const std::filesystem::path& path) const {
  return WriteFileAtomically(path, Encode());
}

std::size_t IniDocument::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == LineKind::Section && EqualsNoCaseAscii(lines_[i].name, section)) return i;
  }
  return std::string::npos;
}

// Gives the index one past the section's last line. `header` must be a real index: npos + 1 wraps
// to 0, which would select the lines before the first section, so callers test for npos first.
std::size_t IniDocument::EndOfSection(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && lines_[i].kind != LineKind::Section) ++i;
  return i;
}

std::size_t IniDocument::FindEntry(std::size_t header, std::string_view key) const {
  const std::size_t end = EndOfSection(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    if (lines_[i].kind == LineKind::Entry && EqualsNoCaseAscii(lines_[i].name, key)) return i;
  }
  return std::string::npos;
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
  const std::size_t header = FindSection(section);
  if (header == std::string::npos) return std::nullopt;
  const std::size_t entry = FindEntry(header, key);
  if (entry == std::string::npos) return std::nullopt;
  return lines_[entry].value;
}

bool IniDocument::HasSection(std::string_view section) const {
  return FindSection(section) != std::string::npos;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  Line entry;
  entry.kind = LineKind::Entry;
  entry.name = std::string(key);
  entry.value = std::string(value);
  std::size_t header = FindSection(section);
  if (header == std::string::npos) {
    if (!lines_.empty() && !Trim(lines_.back().text).empty()) lines_.push_back(Line{});
    Line headerLine;
    headerLine.kind = LineKind::Section;
    headerLine.name = std::string(section);
    headerLine.text = "[" + headerLine.name + "]";
    lines_.push_back(std::move(headerLine));
    header = lines_.size() - 1;
  }
  // For a header just appended above, the range is empty and this gives npos, so the new key takes
  // the insertion path below.
  const std::size_t existing = FindEntry(header, key);
  if (existing != std::string::npos) {
    entry.name = lines_[existing].name;  // keep the file's spelling of the key
    entry.text = entry.name + "=" + entry.value;
    // Replaces the whole line, so indentation, blanks around "=" and quotes in the old text are
    // not carried over: "  Speed = 10" set to 12 becomes "Speed=12".
    lines_[existing] = std::move(entry);
    return;
  }
  // Inserts after the last entry rather than at the section's end, so blank lines before the next
  // header stay there. With the header at 4, an entry at 5, a blank at 6 and the next header at 7,
  // the new line goes to 6. A section without entries gets it right under its header.
  std::size_t insertAt = header + 1;
  const std::size_t end = EndOfSection(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    if (lines_[i].kind == LineKind::Entry) insertAt = i + 1;
  }
  entry.text = entry.name + "=" + entry.value;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(entry));
}

// Takes out one line only; if the section repeats the key, the next duplicate becomes the one Get
// finds.
bool IniDocument::RemoveKey(std::string_view section, std::string_view key) {
  const std::size_t header = FindSection(section);
  if (header == std::string::npos) return false;
  const std::size_t entry = FindEntry(header, key);
  if (entry == std::string::npos) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(entry));
  return true;
}

std::vector<std::string> IniDocument::KeyNames(std::string_view section) const {
  std::vector<std::string> names;
  const std::size_t header = FindSection(section);
  if (header == std::string::npos) return names;
  const std::size_t end = EndOfSection(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    if (lines_[i].kind == LineKind::Entry) names.push_back(lines_[i].name);
  }
  return names;
}

// Walks the whole list and carries the latest header's name along, so unlike Get and KeyNames it
// also reaches entries under a repeated section header.
std::vector<IniDocument::Entry> IniDocument::Entries() const {
  std::vector<Entry> entries;
  std::string section;
  for (const Line& line : lines_) {
    if (line.kind == LineKind::Section) section = line.name;
    if (line.kind == LineKind::Entry) entries.push_back({section, line.name, line.value});
  }
  return entries;
}

}  // namespace platform
