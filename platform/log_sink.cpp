#include "platform/log_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace platform {
namespace {

std::mutex& LogMutex() {
  static std::mutex mutex;
  return mutex;
}

// The longest prefix of `text` of at most `limit` bytes that does not end
// inside a UTF-8 sequence.
std::string_view CutAtCharacter(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) {
    return text;
  }
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
    --end;
  }
  return text.substr(0, end);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Opens the log file per line: the variable may change between lines (tests
// switch it) and an append of the whole line in one write keeps it intact
// even if another process logs to the same file.
bool AppendToFile(const char* path, std::string_view line) {
  const int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    return false;
  }
  const bool written = WriteAll(fd, line);
  close(fd);
  return written;
}

void WriteLine(std::string_view line) {
  const std::lock_guard lock(LogMutex());
  const char* path = std::getenv(kLogFileVariable);
  if (path != nullptr && *path != '\0' && AppendToFile(path, line)) {
    return;
  }
  WriteAll(STDERR_FILENO, line);
}

}  // namespace

LogTime LogTimeNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto millisecond = std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count();
  return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millisecond)};
}

std::string ComposeLogLine(const LogTime& time, std::string_view text) {
  std::string line =
      fmt::format("[{:02d}:{:02d}:{:02d}.{:04d}]", time.hour, time.minute, time.second, time.millisecond);
  if (!text.empty() && text.back() == '\n') {
    text.remove_suffix(1);
  }
  const std::size_t room = kLogLineCapacity - 1 - std::min(line.size(), kLogLineCapacity - 1);
  line += CutAtCharacter(text, room);
  line += '\n';
  return line;
}

void LogLine(std::string_view text) { WriteLine(ComposeLogLine(LogTimeNow(), text)); }

void LogPrintf(const char* format, ...) {
  char buffer[kLogLineCapacity];
  va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  // A format vsnprintf rejects is logged as written rather than lost.
  LogLine(length < 0 ? format : buffer);
}

}  // namespace platform
