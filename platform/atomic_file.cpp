#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "platform/atomic_file_calls.h"

namespace platform {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool Close() {
    if (fd_ < 0) return true;
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0;
  }

 private:
  int fd_;
};

constexpr const char* kDefaultTemporarySuffix = ".part";
// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;

// The file a save replaces: the target, or the end of its chain of links.
struct SaveTarget {
  std::filesystem::path path;
  bool exists = false;
  struct stat st {};
};

std::optional<SaveTarget> ResolveTarget(const std::filesystem::path& target) {
  SaveTarget resolved{target};
  for (int links = 0; links <= kMaxLinks; ++links) {
    if (::lstat(resolved.path.c_str(), &resolved.st) != 0) return resolved;  // nothing there yet
    if (!S_ISLNK(resolved.st.st_mode)) {
      resolved.exists = true;
      return resolved;
    }
    std::error_code ec;
    const std::filesystem::path next = std::filesystem::read_symlink(resolved.path, ec);
    if (ec) return std::nullopt;
    resolved.path = next.is_absolute() ? next : resolved.path.parent_path() / next;
  }
  return std::nullopt;  // a loop of links
}

bool IsWriteProtected(const struct stat& st) { return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

// The replaced file's permission bits and, where allowed, owner.
void KeepModeAndOwner(int fd, const SaveTarget& target) {
  if (!target.exists) return;
  if (::fchown(fd, target.st.st_uid, target.st.st_gid) != 0) {
    // Only a privileged process may give a file away; others keep their own.
  }
  ::fchmod(fd, target.st.st_mode & 07777);
}

bool WriteAll(const AtomicFileCalls& calls, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = calls.write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Removes what an earlier save left at the temporary name: its file, or a
// link planted there (the link itself, never what it names).
bool RemoveStaleTemporary(const std::string& tempName) {
  return ::unlink(tempName.c_str()) == 0 || errno == ENOENT;
}

// Creates the temporary file; should anything appear at its name after the
// stale one was removed, the creation fails rather than use it.
int CreateTemporary(const std::string& tempName) {
  const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd >= 0) ::fchmod(fd, 0644);
  return fd;
}

bool SyncFolder(const AtomicFileCalls& calls, const std::filesystem::path& target) {
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return dir.get() >= 0 && calls.syncFolder(dir.get()) == 0;
}

}  // namespace

const AtomicFileCalls& SystemAtomicFileCalls() {
  static const AtomicFileCalls calls{::write, ::fsync, ::rename, ::fsync};
  return calls;
}

WriteFileResult WriteFileAtomicallyWith(const AtomicFileCalls& calls, const std::filesystem::path& target,
                                        std::string_view bytes, const std::string& tempSuffix) {
  const std::optional<SaveTarget> resolved = ResolveTarget(target);
  if (!resolved) return WriteFileResult::CannotReplace;
  if (resolved->exists && !S_ISREG(resolved->st.st_mode)) return WriteFileResult::NotAFile;
  if (resolved->exists && IsWriteProtected(resolved->st)) return WriteFileResult::ReadOnlyTarget;
  const std::filesystem::path& file = resolved->path;
  const std::string tempName = file.string() + (tempSuffix.empty() ? kDefaultTemporarySuffix : tempSuffix);
  if (!RemoveStaleTemporary(tempName)) return WriteFileResult::StaleTemporary;
  FileDescriptor fd(CreateTemporary(tempName));
  if (fd.get() < 0) return WriteFileResult::CannotCreate;
  KeepModeAndOwner(fd.get(), *resolved);
  const bool written = WriteAll(calls, fd.get(), bytes) && calls.syncFile(fd.get()) == 0;
  if (!fd.Close() || !written) {
    ::unlink(tempName.c_str());
    return WriteFileResult::CannotCreate;
  }
  if (calls.rename(tempName.c_str(), file.c_str()) != 0) {
    ::unlink(tempName.c_str());
    return WriteFileResult::CannotReplace;
  }
  return SyncFolder(calls, file) ? WriteFileResult::Ok : WriteFileResult::NotFlushed;
}

WriteFileResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                    const std::string& tempSuffix) {
  return WriteFileAtomicallyWith(SystemAtomicFileCalls(), target, bytes, tempSuffix);
}

std::string_view WriteFileResultText(WriteFileResult result) {
  switch (result) {
    case WriteFileResult::Ok: break;
    case WriteFileResult::ReadOnlyTarget: return "the file is write-protected";
    case WriteFileResult::CannotCreate: return "the temporary file beside it cannot be created or written";
    case WriteFileResult::CannotReplace: return "the file cannot be replaced";
    case WriteFileResult::NotAFile: return "it is no regular file";
    case WriteFileResult::NotFlushed: return "its folder could not be flushed to disk";
    case WriteFileResult::StaleTemporary: return "a leftover temporary file beside it cannot be removed";
  }
  return {};
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // Opened without waiting (a pipe would block until a writer comes), then
  // taken only if it is a regular file of at most maxBytes.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return std::nullopt;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  // The size is only a hint: the loop still stops at the limit should the
  // file grow while it is read.
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) break;
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) return std::nullopt;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

}  // namespace platform
