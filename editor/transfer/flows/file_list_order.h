#pragma once
// The order of the controller's file list: newest first when it opens, then
// by the column header clicked, each column turning between descending and
// ascending on every click (descending first; the date column, sorted once
// already, ascending first).
#include <array>
#include <vector>

#include "editor/transfer/protocol/directory_listing.h"

namespace quillet {

enum class FileListColumn { Comment = 0, Name = 1, Modified = 2, Size = 3 };

class FileListOrder {
 public:
  explicit FileListOrder(std::vector<transfer::DirectoryEntry> entries);

  void SortBy(FileListColumn column);
  const std::vector<transfer::DirectoryEntry>& rows() const { return rows_; }

 private:
  std::vector<transfer::DirectoryEntry> rows_;
  std::array<bool, 4> ascending_{};
};

}  // namespace quillet
