/*
 * Keeps the rows of a file listing sorted by one column at a time. The constructor sorts by date
 * at once, and SortBy reorders those same rows through the three-way Compare. Each sort then flips
 * the direction kept for its column and leaves the other columns' directions alone.
 */
#include "editor/transfer/flows/file_list_order.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <tuple>

namespace quillet {
namespace {

// Names and comments are code page 932: single-byte letters compare without
// regard to case, every other byte as it is.
int CompareNoCase(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    // tolower takes only the values of an unsigned char or EOF, so a byte from 0x80 up must not
    // reach it as a negative char.
    const int x = std::tolower(static_cast<unsigned char>(a[i]));
    const int y = std::tolower(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

auto StampKey(const transfer::Timestamp& s) { return std::tie(s.year, s.month, s.day, s.hour, s.minute, s.second); }

int Compare(FileListColumn column, const transfer::DirectoryEntry& a, const transfer::DirectoryEntry& b) {
  switch (column) {
    case FileListColumn::Comment: return CompareNoCase(a.comment, b.comment);
    case FileListColumn::Name: return CompareNoCase(a.name, b.name);
    case FileListColumn::Modified:
      return StampKey(a.stamp) == StampKey(b.stamp) ? 0 : (StampKey(a.stamp) < StampKey(b.stamp) ? -1 : 1);
    case FileListColumn::Size: return a.size == b.size ? 0 : (a.size < b.size ? -1 : 1);
  }
  return 0;
}

}  // namespace

FileListOrder::FileListOrder(std::vector<transfer::DirectoryEntry> entries) : rows_(std::move(entries)) {
  SortBy(FileListColumn::Modified);
}

void FileListOrder::SortBy(FileListColumn column) {
  bool& ascending = ascending_[static_cast<std::size_t>(column)];
  // Rows equal in this column keep their previous order: sorting by name and then by size leaves
  // files of one size in name order.
  std::stable_sort(rows_.begin(), rows_.end(), [&](const auto& a, const auto& b) {
    const int order = Compare(column, a, b);
    return ascending ? order < 0 : order > 0;
  });
  ascending = !ascending;
}

}  // namespace quillet
