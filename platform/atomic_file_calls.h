#pragma once
// The system calls a whole-file write makes once its temporary file is
// open, so that tests can make each of them fail in turn. Programs use
// WriteFileAtomically (atomic_file.h), which makes the real calls.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/atomic_file.h"

namespace platform {

struct AtomicFileCalls {
  ssize_t (*write)(int fd, const void* bytes, std::size_t size);
  int (*syncFile)(int fd);  // the temporary file, before the rename
  int (*rename)(const char* from, const char* to);
  int (*syncFolder)(int fd);  // the folder, after the rename
};

// write, fsync, rename and fsync of the system.
const AtomicFileCalls& SystemAtomicFileCalls();

// WriteFileAtomically through `calls`.
WriteFileResult WriteFileAtomicallyWith(const AtomicFileCalls& calls, const std::filesystem::path& target,
                                        std::string_view bytes, const std::string& tempSuffix = {});

}  // namespace platform
