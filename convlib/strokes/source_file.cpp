#include "convlib/strokes/source_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <system_error>

#include "convlib/farrow3.h"
#include "convlib/strokes/conv_status.h"
#include "convlib/strokes/file_utils_w.h"

namespace farrow {
namespace {

[[noreturn]] void Unreadable() { RaiseStatus(FARROW3_STATUS_UNREADABLE); }

class TFileDescriptor {
 public:
  explicit TFileDescriptor(const std::filesystem::path& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~TFileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// Reads up to `size` bytes into `data`; the number read (less at the end
// of the file).
std::size_t ReadFully(int fd, char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(fd, data + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Unreadable();
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

}  // namespace

TSourceBytes ReadSourceFile(const std::filesystem::path& path, std::size_t maxBytes) {
  if (!IsRegularFile(path)) Unreadable();
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > maxBytes) Unreadable();
  const TFileDescriptor file(path);
  if (file.Get() < 0) Unreadable();
  // Read straight into a buffer of the file's size: large drawings are
  // neither cleared first nor copied while a buffer grows. One byte more
  // than the size tells a file that grew meanwhile; it must not pass the
  // limit either.
  std::size_t capacity = static_cast<std::size_t>(size) + 1;
  auto data = std::make_unique_for_overwrite<char[]>(capacity);
  std::size_t read = ReadFully(file.Get(), data.get(), capacity);
  while (read == capacity) {
    if (capacity > maxBytes) Unreadable();
    const std::size_t larger = std::min(capacity * 2, maxBytes + 1);
    auto grown = std::make_unique_for_overwrite<char[]>(larger);
    std::copy(data.get(), data.get() + read, grown.get());
    data = std::move(grown);
    capacity = larger;
    read += ReadFully(file.Get(), data.get() + read, capacity - read);
  }
  return TSourceBytes(std::move(data), read);
}

}  // namespace farrow
