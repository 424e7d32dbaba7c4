#pragma once
// Where a program finds "ToolsInfo.ini" and the registry file: beside its own
// executable, unless the environment names another folder (tests and the
// bundled environment run the programs against a folder of their own).
#include <filesystem>

#include "platform/environment_expansion.h"

namespace platform {

// Folder holding "ToolsInfo.ini" (and, by default, the registry file).
inline constexpr char kProgramFolderVariable[] = "MARKSUITE_HOME";
// Full path of the registry file, when it is not the default one.
inline constexpr char kRegistryFileVariable[] = "MARKSUITE_REGISTRY";
inline constexpr char kRegistryFileName[] = "registry.ini";
inline constexpr char kToolsInfoFileName[] = "ToolsInfo.ini";

// The folder of the running executable (/proc/self/exe).
std::filesystem::path ExecutableFolder();

std::filesystem::path ProgramFolder(const EnvironmentLookup& environment);
std::filesystem::path ToolsInfoPath(const EnvironmentLookup& environment);
std::filesystem::path RegistryFilePath(const EnvironmentLookup& environment);

}  // namespace platform
