/*
 * Picks the program folder and the two ini paths from the environment first and the executable's
 * location second; overriding the folder moves both files, unless the registry file has a path of
 * its own.
 */
#include "platform/program_folder.h"

namespace platform {
namespace {

std::optional<std::string> NonEmpty(const EnvironmentLookup& environment, const char* name) {
  std::optional<std::string> value = environment(name);
  // A variable set to nothing counts as unset, so the fallback still applies.
  if (value && value->empty()) return std::nullopt;
  return value;
}

}  // namespace

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // The error_code overload keeps this fallback from throwing; if it fails too, the path is empty.
  if (error) return std::filesystem::current_path(error);
  return executable.parent_path();
}

std::filesystem::path ProgramFolder(const EnvironmentLookup& environment) {
  if (const auto folder = NonEmpty(environment, kProgramFolderVariable)) return *folder;
  return ExecutableFolder();
}

std::filesystem::path ToolsInfoPath(const EnvironmentLookup& environment) {
  return ProgramFolder(environment) / kToolsInfoFileName;
}

std::filesystem::path RegistryFilePath(const EnvironmentLookup& environment) {
  if (const auto file = NonEmpty(environment, kRegistryFileVariable)) return *file;
  return ProgramFolder(environment) / kRegistryFileName;
}

}  // namespace platform
