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
  NotAFile,        // the target exists and is no regular file (a folder, device, pipe, ...)
  NotFlushed,      // the file was replaced, but its folder could not be flushed to disk
  StaleTemporary,  // something at the temporary file's name could not be removed
};

// Why a write failed, in words for a log line ("the file is write-protected");
// empty for Ok.
std::string_view WriteFileResultText(WriteFileResult result);

// Writes `bytes` to a temporary file beside the file the save replaces
// (its name + `tempSuffix`, ".part" unless another suffix is given: one
// name per target, so killed saves leave no pile of leftovers), flushes it
// to disk and renames it over that file in one step, so a crash at any
// moment leaves either the old or the new file. Whatever an earlier save
// left at the temporary name is removed first (a link there is removed,
// never followed); the temporary file is then created anew.
//
// The file replaced is `target`, or the file a symbolic link there names
// (the link stays a link). Anything else that is not a regular file is
// refused and left alone. The new file keeps the replaced one's permission
// bits and, where the process may set it, its owner. A target without any
// write permission bit is refused, the way a read-only file attribute
// refuses a save, even for a privileged user. The temporary file is removed
// on every failure before the rename.
WriteFileResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                    const std::string& tempSuffix = {});

// Reads a whole regular file, refusing files larger than `maxBytes` (hostile
// inputs must not make us allocate without bound). Missing or unreadable
// files give nullopt, and so, at once, does anything that is no regular file:
// a folder, a device (/dev/zero would never end), a pipe (it would wait for
// a writer).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace platform
