/*
 * Brings layer names to one table form, both when a table is filled and when a drawing's layer is
 * looked up in one. Both sides must go through TableForm, or a long name stored cut would not
 * match its full spelling.
 */
#include "convlib/dxf/layer_table.h"

#include <algorithm>
#include <cstring>

namespace farrow {
namespace {

constexpr std::size_t kCutFrom = 32;
constexpr int kKeptCharacters = 31;

// A name is read as a C string: it ends at its first NUL.
std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// The length is bounded, so an entry filled to its last byte without a NUL is not read past its
// end.
std::string_view EntryName(const char (&entry)[FARROW3_LAYER_NAME_SIZE]) {
  return {entry, ::strnlen(entry, FARROW3_LAYER_NAME_SIZE)};
}

// The name as the table keeps it.
std::string_view TableForm(std::string_view name, TextLocale locale) {
  return CutLayerName(UpToNul(name), locale);
}

}  // namespace

std::string_view CutLayerName(std::string_view name, TextLocale locale) {
  if (name.size() < kCutFrom) return name;
  std::size_t end = 0;
  // Counts characters, not bytes: 40 single-byte letters keep 31 bytes, while 40 double-byte
  // characters keep 62.
  for (int characters = 0; characters < kKeptCharacters && end < name.size(); ++characters) {
    const bool pair = IsLeadByte(static_cast<unsigned char>(name[end]), locale) && end + 1 < name.size();
    end += pair ? 2 : 1;
  }
  return name.substr(0, end);
}

TLayerTableWriter::TLayerTableWriter(TMcLayerTable& table) : table_(table) {
  std::memset(&table_, 0, sizeof table_);
}

bool TLayerTableWriter::Add(std::string_view name, TextLocale locale) {
  if (Full()) return false;
  const std::string_view cut = TableForm(name, locale);
  // True, because false is kept for a full table.
  if (cut.empty()) return true;
  for (int32_t i = 0; i < count_; ++i) {
    if (EntryName(table_.names[i]) == cut) return true;
  }
  std::memcpy(table_.names[count_++], cut.data(), cut.size());  // at most 62 bytes: the NUL stays
  return true;
}

bool IsLayerSelected(std::string_view name, const TMcLayerTable* table, TextLocale locale) {
  if (name.empty()) return false;
  if (table == nullptr) return true;
  const std::string_view cut = TableForm(name, locale);
  // Without this, a name that starts with a NUL would equal the all-zero unused entries.
  if (cut.empty()) return false;
  return std::any_of(std::begin(table->names), std::end(table->names),
                     [&](const char(&entry)[FARROW3_LAYER_NAME_SIZE]) { return EntryName(entry) == cut; });
}

}  // namespace farrow
