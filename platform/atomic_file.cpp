#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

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

bool IsWriteProtected(const std::filesystem::path& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Opens the temporary file; with a fixed suffix an existing leftover of an
// earlier failed save is replaced, otherwise a unique name is made.
int OpenTemporary(const std::filesystem::path& target, const std::string& tempSuffix, std::string& tempName) {
  if (!tempSuffix.empty()) {
    tempName = target.string() + tempSuffix;
    return ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  }
  tempName = target.string() + ".XXXXXX";
  const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
  if (fd >= 0) ::fchmod(fd, 0644);
  return fd;
}

void SyncFolder(const std::filesystem::path& target) {
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

WriteFileResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                    const std::string& tempSuffix) {
  if (IsWriteProtected(target)) return WriteFileResult::ReadOnlyTarget;
  std::string tempName;
  FileDescriptor fd(OpenTemporary(target, tempSuffix, tempName));
  if (fd.get() < 0) return WriteFileResult::CannotCreate;
  const bool written = WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
  if (!fd.Close() || !written) {
    ::unlink(tempName.c_str());
    return WriteFileResult::CannotCreate;
  }
  if (::rename(tempName.c_str(), target.c_str()) != 0) {
    ::unlink(tempName.c_str());
    return WriteFileResult::CannotReplace;
  }
  SyncFolder(target);
  return WriteFileResult::Ok;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  // The size is only a hint: the loop below still stops at the limit should
  // the file grow while it is read.
  const std::uintmax_t expected = std::filesystem::file_size(path, ec);
  if (!ec && expected <= maxBytes) bytes.reserve(static_cast<std::size_t>(expected));
  char buffer[65536];
  while (in) {
    in.read(buffer, sizeof buffer);
    const auto got = static_cast<std::size_t>(in.gcount());
    if (bytes.size() + got > maxBytes) return std::nullopt;
    bytes.append(buffer, got);
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace platform
