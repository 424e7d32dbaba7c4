#include "editor/settings/startup_check.h"

#include "editor/texts/resource_data.h"
#include "platform/code_page.h"

namespace quillet {

std::optional<std::u16string> StartupFailure(const RegInfo& environment) {
  std::u16string text(Text(TextId::StartUpFailed));
  if (const ToolsInfoCheck check = environment.CheckToolsInfo(); check != ToolsInfoCheck::Ok) {
    return text + platform::Utf8ToUtf16(std::string(StartupFailureMarker(check)));
  }
  if (!environment.EnvironmentComplete()) return text + platform::Utf8ToUtf16(kIncompleteEnvironmentMarker);
  return std::nullopt;
}

}  // namespace quillet
