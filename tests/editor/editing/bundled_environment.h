#pragma once
// The bundled environment for tests and benchmarks: written once by
// scripts/make-env (with the font generator of this build) and copied for
// every user, so settings writes of one never reach another.
// Needs MARKSUITE_SOURCE_DIR and MARKSUITE_BUILD_DIR.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "editor/settings/reg_info.h"
#include "platform/program_folder.h"
#include "tests/platform/scratch_folder.h"

namespace quillet::test {

// Rewrites the folder paths of an environment's registry file.
inline void RetargetRegistry(const std::filesystem::path& registry, const std::string& from,
                             const std::string& to) {
  std::string text = platform::testing::ReadFileBytes(registry);
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  platform::testing::WriteFileBytes(registry, text);
}

// The bundled environment of this build: written by the first test program
// that needs it into the build folder and shared by all later ones. Its name
// carries the times of the script and the font generator, so a changed
// script or generator makes a fresh one. Programs running in parallel write
// their own copies and the first rename wins.
inline std::filesystem::path MakeSharedEnvironment() {
  namespace fs = std::filesystem;
  const fs::path script = fs::path(MARKSUITE_SOURCE_DIR) / "scripts" / "make-env";
  const fs::path generator = fs::path(MARKSUITE_BUILD_DIR) / "bin" / "marksuite-fontgen";
  const auto stamp = [](const fs::path& file) {
    return std::to_string(fs::last_write_time(file).time_since_epoch().count());
  };
  const fs::path shared =
      fs::path(MARKSUITE_BUILD_DIR) / ("test-environment-" + stamp(script) + "-" + stamp(generator));
  if (fs::exists(shared / "registry.ini")) return shared;
  platform::testing::ScratchFolder scratch;
  const fs::path made = scratch.path() / "env";
  const std::string command = std::string("MARKSUITE_BUILD='") + MARKSUITE_BUILD_DIR + "' '" +
                              script.string() + "' '" + made.string() + "' > /dev/null";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("scripts/make-env failed");
  const fs::path staged = shared.string() + "." + scratch.path().filename().string();
  fs::copy(made, staged, fs::copy_options::recursive);
  RetargetRegistry(staged / "registry.ini", made.string(), shared.string());
  std::error_code lost;
  fs::rename(staged, shared, lost);
  if (lost) fs::remove_all(staged, lost);
  return shared;
}

inline const std::filesystem::path& TemplateEnvironment() {
  static const std::filesystem::path path = MakeSharedEnvironment();
  return path;
}

// A copy of the bundled environment whose registry names the copy's folders.
inline void CopyEnvironment(const std::filesystem::path& target) {
  const std::filesystem::path& source = TemplateEnvironment();
  std::filesystem::copy(source, target, std::filesystem::copy_options::recursive);
  RetargetRegistry(target / "registry.ini", source.string(), target.string());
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
