/*
 * Turns directory entries into text and back, and gathers a listing that arrives in several parts.
 * Parsing eats a view from the front: one helper takes a TAB-ended field, another a whole entry,
 * and a loop repeats this until the text is used up or damaged. The collector runs each reply
 * through that loop. Errors travel as texts, and an empty one means success.
 */
#include "editor/transfer/protocol/directory_listing.h"

#include <fmt/core.h>

#include "editor/transfer/protocol/controller_link.h"

namespace quillet::transfer {
namespace {

constexpr std::size_t kSizeDigits = 8;
constexpr std::size_t kFixedDigits = kSizeDigits + kTimestampDigits;
constexpr char kTab = '\t';

// The field from the front of `text` up to its TAB, at most `limit` bytes;
// the TAB is consumed. An error text when there is no TAB within the limit.
std::string TakeField(std::string_view& text, std::size_t limit, std::string_view what, std::string& field) {
  // One byte past the limit is searched so that a field of exactly `limit` bytes still finds its
  // TAB: with a limit of 20, a TAB at index 20 is accepted and one at 21 is not.
  const std::size_t tab = text.substr(0, limit + 1).find(kTab);
  if (tab == std::string_view::npos)
    return text.size() > limit ? fmt::format("{} longer than {} bytes", what, limit)
                               : fmt::format("{} without its TAB", what);
  field.assign(text.substr(0, tab));
  text.remove_prefix(tab + 1);
  return {};
}

// One entry from the front of `text`, consumed on success.
std::string TakeEntry(std::string_view& text, DirectoryEntry& entry) {
  if (text.size() < kFixedDigits) return "entry shorter than its size and time stamp";
  const std::optional<uint32_t> size = ParseNumber(text.substr(0, kSizeDigits), 16);
  if (!size) return "entry size is not 8 hexadecimal digits";
  const std::optional<Timestamp> stamp = ParseTimestamp(text.substr(kSizeDigits, kTimestampDigits));
  if (!stamp) return "entry time stamp is not 12 decimal digits";
  // The fields are taken from a copy of the view; `text` moves on only once the whole entry is
  // good, though `entry` may be partly filled on failure.
  std::string_view rest = text.substr(kFixedDigits);
  if (std::string error = TakeField(rest, kCommentBytes, "comment", entry.comment); !error.empty())
    return error;
  if (std::string error = TakeField(rest, kFileNameBytes, "file name", entry.name); !error.empty())
    return error;
  if (entry.name.empty()) return "entry without a file name";
  entry.size = *size;
  entry.stamp = *stamp;
  text = rest;
  return {};
}

bool FitsField(std::string_view field, std::size_t limit) {
  return field.size() <= limit && field.find(kTab) == std::string_view::npos;
}

}  // namespace

std::optional<std::string> DirectoryEntryText(const DirectoryEntry& entry) {
  const std::optional<std::string> stamp = FormatTimestamp(entry.stamp);
  if (!stamp || !FitsField(entry.comment, kCommentBytes) || !FitsField(entry.name, kFileNameBytes) ||
      entry.name.empty())
    return std::nullopt;
  return FormatField(entry.size, 16, kSizeDigits) + *stamp + entry.comment + kTab + entry.name + kTab;
}

ParsedEntries ParseDirectoryEntries(std::string_view text, std::size_t limit) {
  ParsedEntries parsed;
  while (!text.empty()) {
    DirectoryEntry entry;
    parsed.error = TakeEntry(text, entry);
    if (!parsed.error.empty()) break;
    // Entries over the limit are still parsed, so damage behind them is reported too. A successful
    // pass consumes at least 23 bytes (20 digits, two TABs, a one-byte name), so the loop ends.
    if (parsed.entries.size() < limit) parsed.entries.push_back(std::move(entry));
  }
  return parsed;
}

std::string DirectoryListing::AddPart(std::string_view replyData) {
  if (replyData.size() < kListingSkippedBytes) return "listing part shorter than its header";
  // With 5 announced and 3 stored, 2 are missing; a complete listing uses 0 and stores nothing
  // more.
  const std::size_t missing = Complete() ? 0 : announced_ - entries_.size();
  ParsedEntries parsed = ParseDirectoryEntries(replyData.substr(kListingSkippedBytes), missing);
  // Returning before the append keeps a damaged part from adding even its good leading entries.
  if (!parsed.error.empty()) return parsed.error;
  if (parsed.entries.empty() && missing > 0) return "listing part without entries";
  for (DirectoryEntry& entry : parsed.entries) entries_.push_back(std::move(entry));
  return {};
}

}  // namespace quillet::transfer
