#pragma once
// Whole-file writes that never leave a half-written target behind.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class WriteFileResult {
  Ok,
  ReadOnlyTarget,  // the target exists and carries no write permission at all
  CannotCreate,    // the temporary file could not be created or written
  CannotReplace,   // the rename over the target failed
};

// Writes `bytes` to a temporary file beside `target` (target name + `tempSuffix`
// when one is given, else a unique name), flushes it to disk and renames it over
// the target in one step, so a crash at any moment leaves either the old or the
// new file. A target without any write permission bit is refused, the way a
// read-only file attribute refuses a save, even for a privileged user. The
// temporary file is removed on every failure.
WriteFileResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                    const std::string& tempSuffix = {});

// Reads a whole file, refusing files larger than `maxBytes` (hostile inputs must
// not make us allocate without bound). Missing or unreadable files give nullopt.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace platform
