// Any bytes as the payload of a window message to the editor's main window:
// the text of a hand-over or of the setup software's parameters, parsed both
// ways, and the fault marker's position. Splitting must keep every character
// that is not a separating blank.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "editor/shell/copy_data_payload.h"
#include "editor/transfer/kelv_param.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view payload(reinterpret_cast<const char*>(data), size);
  const std::u16string text = quillet::CopyDataText(payload);
  if (quillet::CopyDataText(quillet::CopyDataTextPayload(text)) != text) std::abort();

  quillet::TKelvParam parameters;
  parameters.parse(text);
  std::size_t kept = 0;
  for (const std::u16string& token : parameters.tokens()) kept += token.size();
  std::size_t nonBlank = 0;
  bool quoted = false;
  for (char16_t c : text) {
    if (c == u'"') quoted = !quoted;
    if (c != u' ' || quoted) ++nonBlank;
  }
  if (kept != nonBlank) std::abort();
  parameters.parseCommandLine(text);
  (void)quillet::FaultMarkerOf(payload);
  return 0;
}
