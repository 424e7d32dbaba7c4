#pragma once
// The controller's list of logo files. DIR R announces how many there are;
// each DIR C "0" reply carries the next entries back to back (from byte 13
// of the frame: the first 8 data bytes are not interpreted), each entry
//   size (8 hex digits), time stamp (12 decimal digits), comment, TAB,
//   file name, TAB.
// The collector stores entries until the announced count is reached and
// ignores any beyond it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/transfer/protocol/wire_numbers.h"

namespace quillet::transfer {

struct DirectoryEntry {
  uint32_t size = 0;
  Timestamp stamp;
  std::string comment;  // code page 932, at most kCommentBytes
  std::string name;     // code page 932, 1..kFileNameBytes

  friend bool operator==(const DirectoryEntry&, const DirectoryEntry&) = default;
};

// The bytes before the first entry of a DIR C reply's data.
inline constexpr std::size_t kListingSkippedBytes = 8;

// The text of one entry, as the controller writes it; nullopt when the time
// stamp does not fit or a field would not read back (a TAB in the comment or
// name, or a field over its size).
std::optional<std::string> DirectoryEntryText(const DirectoryEntry& entry);

struct ParsedEntries {
  std::vector<DirectoryEntry> entries;
  std::string error;  // empty when every byte belonged to a whole entry
};

// Entries back to back, at most `limit` of them stored; reading stops at the
// first damaged entry, with the entries before it kept.
ParsedEntries ParseDirectoryEntries(std::string_view text, std::size_t limit);

// Collects one listing across DIR C replies.
class DirectoryListing {
 public:
  explicit DirectoryListing(uint32_t announced) : announced_(announced) {}

  // The data of one positive DIR C "0" reply. An empty string on success;
  // otherwise why the part cannot be used: a damaged entry, or a part that
  // brings no entry while some are still missing (a controller that would
  // otherwise be asked forever).
  std::string AddPart(std::string_view replyData);

  bool Complete() const { return entries_.size() >= announced_; }
  uint32_t announced() const { return announced_; }
  const std::vector<DirectoryEntry>& entries() const { return entries_; }

 private:
  uint32_t announced_;
  std::vector<DirectoryEntry> entries_;
};

}  // namespace quillet::transfer
