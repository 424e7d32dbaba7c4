#pragma once
// The whole source file of a converter that holds its input in memory.
#include <cstddef>
#include <filesystem>
#include <string>

namespace farrow {

// The file's bytes. Raises FARROW3_STATUS_UNREADABLE when it is no regular
// file, cannot be read or is larger than `maxBytes` (looked at before
// reading, so an oversized file is refused without being read).
std::string ReadSourceFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace farrow
