// Any bytes as an ini file: decoding, lookups, in-place writes and the
// re-encoding must hold up, no entry may be lost on a rewrite, and a value
// written must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ini_document.h"
#include "platform/private_profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  platform::IniDocument document = platform::IniDocument::Decode(bytes);
  const auto entries = document.Entries();
  for (const auto& entry : entries) {
    (void)platform::ProfileIntFromText(entry.value);
    (void)document.Get(entry.section, entry.key);
  }
  // Writing the document out and reading it back loses no entry.
  if (platform::IniDocument::Parse(document.Serialize()).Entries().size() != entries.size()) std::abort();
  (void)platform::ProfileInt(document, "General", "Language", 0);
  document.Set("General", "Written", "value");
  if (document.Get("general", "WRITTEN") != std::optional<std::string>("value")) std::abort();
  const platform::IniDocument reread = platform::IniDocument::Decode(document.Encode());
  if (reread.Get("General", "Written") != std::optional<std::string>("value")) std::abort();
  return 0;
}
