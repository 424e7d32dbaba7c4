/*
 * Turns the state of a RegInfo into a start-up verdict. Both functions test the tools information
 * first and the environment values second, so the cause that is logged belongs to the same failure
 * as the text that is shown; the two orders must stay alike.
 */
#include "editor/settings/startup_check.h"

#include "editor/texts/resource_data.h"
#include "platform/code_page.h"

namespace quillet {
namespace {

// Keeps a file that could not be read apart from one that was read but lacks the entry.
std::string FileState(const std::filesystem::path& file, bool read) {
  return file.string() + (read ? "" : " (missing or unreadable)");
}

}  // namespace

std::optional<std::u16string> StartupFailure(const RegInfo& environment) {
  std::u16string text(Text(TextId::StartUpFailed));
  if (const ToolsInfoCheck check = environment.CheckToolsInfo(); check != ToolsInfoCheck::Ok) {
    return text + platform::Utf8ToUtf16(std::string(StartupFailureMarker(check)));
  }
  if (!environment.EnvironmentComplete()) return text + platform::Utf8ToUtf16(kIncompleteEnvironmentMarker);
  return std::nullopt;
}

std::string StartupFailureCause(const RegInfo& environment) {
  // With the tools information at fault, a missing folder value is not mentioned as well.
  if (environment.CheckToolsInfo() != ToolsInfoCheck::Ok) {
    return FileState(environment.ToolsInfoFile(), environment.ToolsInfoRead()) + " has no [General] " +
           environment.MissingRegistryKeys();
  }
  if (environment.EnvironmentComplete()) return {};
  return FileState(environment.RegistryFile(), environment.RegistryRead()) + " has no value " +
         environment.MissingFolderValue();
}

}  // namespace quillet
