/*
 * Loads a whole file into a string under a size limit; every failure checked here raises the same
 * status.
 */
#include "convlib/source_file.h"

#include <optional>
#include <system_error>
#include <utility>

#include "convlib/conv_status.h"
#include "convlib/farrow3.h"
#include "convlib/file_utils_w.h"
#include "platform/atomic_file.h"

namespace farrow {

std::string ReadSourceFile(const std::filesystem::path& path, std::size_t maxBytes) {
  if (!IsRegularFile(path)) RaiseStatus(FARROW3_STATUS_UNREADABLE);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // The error comes first because file_size gives no usable size when it fails.
  if (error || size > maxBytes) RaiseStatus(FARROW3_STATUS_UNREADABLE);
  // The read stops at the limit too, should the file grow meanwhile.
  std::optional<std::string> bytes = platform::ReadWholeFile(path, maxBytes);
  if (!bytes) RaiseStatus(FARROW3_STATUS_UNREADABLE);
  // Moves the string out of the optional, sparing a copy of the bytes.
  return std::move(*bytes);
}

}  // namespace farrow
