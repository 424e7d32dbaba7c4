// Any bytes as the payload of a window message to the editor's main window:
// the text of a hand-over or of the setup software's parameters, parsed both
// ways, the file it names placed in the setup software's data folder, and the
// fault marker's position. Splitting must keep every character that is not a
// separating blank, and a placed file never lies outside the folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "editor/settings/reg_info.h"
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
  const std::filesystem::path folder("/data/kelvane");
  const auto placed = [&folder](const quillet::TKelvParam& request) {
    if (!request.fileInSetupFolder()) return;
    const auto file = quillet::SetupFolderFile(folder, request.file());
    if (!file) return;
    const std::filesystem::path inside = file->lexically_relative(folder);
    if (inside.empty() || *inside.begin() == ".." || file->lexically_normal() != *file) std::abort();
  };
  placed(parameters);
  parameters.parseCommandLine(text);
  placed(parameters);
  (void)quillet::FaultMarkerOf(payload);
  return 0;
}
