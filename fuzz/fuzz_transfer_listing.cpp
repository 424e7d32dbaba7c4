// Any bytes as the replies of one directory listing: the first two bytes
// are the announced count, the rest the data of DIR C replies cut at each
// 0x1E. The collector must never store more than announced, never loop
// without progress, and every entry it keeps must write back to a text that
// reads as the same entry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editor/transfer/protocol/directory_listing.h"

using namespace quillet::transfer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint32_t announced = uint32_t(data[0]) << 8 | data[1];
  std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  DirectoryListing listing(announced);
  while (!listing.Complete() && !rest.empty()) {
    const std::size_t cut = rest.find('\x1E');
    const std::string_view part = rest.substr(0, cut);
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    if (!listing.AddPart(part).empty()) break;
  }
  if (listing.entries().size() > announced) std::abort();
  for (const DirectoryEntry& entry : listing.entries()) {
    const auto text = DirectoryEntryText(entry);
    if (!text) std::abort();
    const ParsedEntries again = ParseDirectoryEntries(*text, 1);
    if (!again.error.empty() || again.entries.size() != 1 || again.entries[0] != entry) std::abort();
  }
  return 0;
}
