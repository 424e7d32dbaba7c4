#pragma once
// The bundled environment for tests and benchmarks: written once per program
// by scripts/make-env (with the font generator of this build) and copied for
// every user, so settings writes of one never reach another.
// Needs MARKSUITE_SOURCE_DIR and MARKSUITE_BUILD_DIR.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/program_folder.h"
#include "editor/shell/reg_info.h"
#include "tests/platform/scratch_folder.h"

namespace quillet::test {

// The bundled environment, written on first use; lives for the program.
inline const std::filesystem::path& TemplateEnvironment() {
  static platform::testing::ScratchFolder* folder = [] {
    auto* made = new platform::testing::ScratchFolder();
    const std::string command = std::string("MARKSUITE_BUILD='") + MARKSUITE_BUILD_DIR + "' '" +
                                MARKSUITE_SOURCE_DIR + "/scripts/make-env' '" + (made->path() / "env").string() +
                                "' > /dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("scripts/make-env failed");
    return made;
  }();
  static const std::filesystem::path path = folder->path() / "env";
  return path;
}

// A copy of the bundled environment whose registry names the copy's folders.
inline void CopyEnvironment(const std::filesystem::path& target) {
  const std::filesystem::path& source = TemplateEnvironment();
  std::filesystem::copy(source, target, std::filesystem::copy_options::recursive);
  const std::filesystem::path registry = target / "registry.ini";
  std::string text = platform::testing::ReadFileBytes(registry);
  const std::string from = source.string();
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), target.string());
    at += target.string().size();
  }
  platform::testing::WriteFileBytes(registry, text);
}

// The sources of a RegInfo that finds its program folder at `home`.
inline RegInfo::Sources EnvironmentAt(const std::filesystem::path& home) {
  RegInfo::Sources sources;
  sources.environment = [home = home.string()](const std::string& name) -> std::optional<std::string> {
    if (name == platform::kProgramFolderVariable) return home;
    if (name == platform::kRegistryFileVariable) return std::nullopt;
    if (const char* value = std::getenv(name.c_str())) return std::string(value);
    return std::nullopt;
  };
  return sources;
}

}  // namespace quillet::test
