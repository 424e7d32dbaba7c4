/*
 * Turns an ini document into a map looked up by key path and value name. Load and FromText both
 * build it through FromDocument, and it is not changed afterwards. Reads pass their arguments
 * through the same normalising functions as the stored names, so both sides must keep using the
 * same ones.
 */
#include "platform/registry.h"

#include "platform/ini_document.h"

namespace platform {
namespace {

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Only ASCII letters change, so the bytes of multi-byte UTF-8 characters stay intact.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

std::string NormaliseKeyPath(std::string_view keyPath) {
  std::string normal;
  for (char c : keyPath) {
    if (c == '\\' || c == '/') {
      // Skips a separator at the start or after another one: "/A\\/b" becomes "A\b" before
      // lower-casing.
      if (!normal.empty() && normal.back() != '\\') normal.push_back('\\');
    } else {
      normal.push_back(c);
    }
  }
  // One pop is enough, because the loop never leaves two separators in a row.
  if (!normal.empty() && normal.back() == '\\') normal.pop_back();
  return LowerAscii(normal);
}

RegistryFile RegistryFile::FromDocument(const IniDocument& document) {
  RegistryFile registry;
  for (const IniDocument::Entry& entry : document.Entries()) {
    // emplace keeps an entry that is already there, so sections that normalise alike merge and the
    // earlier value stays.
    registry.values_.emplace(std::make_pair(NormaliseKeyPath(entry.section), LowerAscii(entry.key)),
                             entry.value);
  }
  return registry;
}

RegistryFile RegistryFile::Load(const std::filesystem::path& path) {
  const std::optional<IniDocument> document = IniDocument::Load(path);
  return document ? FromDocument(*document) : RegistryFile{};
}

RegistryFile RegistryFile::FromText(std::string_view text) { return FromDocument(IniDocument::Parse(text)); }

std::optional<std::string> RegistryFile::ReadString(std::string_view keyPath,
                                                    std::string_view valueName) const {
  const auto found = values_.find({NormaliseKeyPath(keyPath), LowerAscii(valueName)});
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

std::string RegistryFile::ReadExpandedString(std::string_view keyPath, std::string_view valueName,
                                             const EnvironmentLookup& lookup) const {
  const std::optional<std::string> value = ReadString(keyPath, valueName);
  if (!value) return {};
  return ExpandEnvironmentStrings(*value, lookup);
}

}  // namespace platform
