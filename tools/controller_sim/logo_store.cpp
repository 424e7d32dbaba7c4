/*
 * Lists, reads and writes logo files in one folder, turning wire names into paths and back. The
 * folder itself is the only record: the listing and the used bytes come from a fresh scan at each
 * call, so files put there by other means count at once. One mutex covers the scans, reads and
 * writes, while name conversion and the existence check run without it. Uploads are measured
 * against the capacity first, then written, then stamped.
 */
#include "tools/controller_sim/logo_store.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>

#include "editor/transfer/protocol/controller_link.h"
#include "formats/vec/vec_file.h"
#include "platform/atomic_file.h"
#include "platform/code_page.h"

namespace controller_sim {

namespace fs = std::filesystem;
using quillet::transfer::DirectoryEntry;
using quillet::transfer::Timestamp;

namespace {

constexpr char16_t kReplacement = u'\uFFFD';
// Files larger than this are not offered for download (they are held in memory as Base64).
constexpr std::size_t kMaxFileBytes = 64u << 20;

bool HasVecExtension(std::string_view name) {
  if (name.size() < 4) return false;
  std::string extension(name.substr(name.size() - 4));
  // The unsigned char parameter keeps toupper defined for the bytes of non-ASCII UTF-8 names.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return std::toupper(c); });
  return extension == ".VEC";
}

// A file that cannot be examined, or one dated before the first wire year, gets a default
// Timestamp.
Timestamp StampOf(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  std::tm local{};
  localtime_r(&info.st_mtime, &local);
  // tm counts years from 1900 and months from 0, so tm_year 126 with tm_mon 0 is January 2026.
  const Timestamp stamp{.year = local.tm_year + 1900,
                        .month = local.tm_mon + 1,
                        .day = local.tm_mday,
                        .hour = local.tm_hour,
                        .minute = local.tm_min,
                        .second = local.tm_sec};
  // The wire carries years 1980 to 2079 only.
  if (stamp.year < quillet::transfer::kTimestampEpochYear) return {};
  // A file from 2080 is listed as 31 December 2079.
  if (stamp.year > quillet::transfer::kTimestampEpochYear + 99) return {.year = 2079, .month = 12, .day = 31};
  return stamp;
}

void SetStamp(const fs::path& path, const Timestamp& stamp) {
  std::tm local{};
  local.tm_year = stamp.year - 1900;
  local.tm_mon = stamp.month - 1;
  local.tm_mday = stamp.day;
  local.tm_hour = stamp.hour;
  local.tm_min = stamp.minute;
  local.tm_sec = stamp.second;
  // -1 lets mktime work out whether daylight saving applied on that date.
  local.tm_isdst = -1;
  const std::time_t seconds = std::mktime(&local);
  // A stamp that cannot be converted leaves the file with the time of its writing.
  if (seconds == std::time_t(-1)) return;
  const struct timespec times[2] = {{.tv_sec = seconds, .tv_nsec = 0}, {.tv_sec = seconds, .tv_nsec = 0}};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// The title of a logo file's header as a listing comment: up to the first
// byte that cannot stand in a listing field.
std::string CommentOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string head(formats::vec::kHeaderSize, '\0');
  file.read(head.data(), std::streamsize(head.size()));
  // A file shorter than the header leaves only the bytes really read, so the decoder does not take
  // padding for content.
  head.resize(std::size_t(file.gcount()));
  formats::vec::Header header;
  if (formats::vec::DecodeHeader(head, header) != formats::vec::ReadResult::Done) return {};
  std::string comment = header.title.substr(0, quillet::transfer::kCommentBytes);
  // The cast keeps bytes from 0x80 up, which would be negative where char is signed and would end
  // the comment early.
  const auto bad = std::find_if(comment.begin(), comment.end(), [](char c) { return uint8_t(c) < 0x20; });
  comment.erase(bad, comment.end());
  return comment;
}

std::string WireName(const fs::path& path) {
  return platform::WideToCodePage(platform::Utf8ToUtf16(path.filename().string()), platform::CodePage::Cp932);
}

}  // namespace

LogoStore::LogoStore(fs::path folder, uint64_t capacity) : folder_(std::move(folder)), capacity_(capacity) {
  std::error_code ignored;
  fs::create_directories(folder_, ignored);
}

// Refusing "/" as well as the dot names keeps the result directly inside folder_; a name starting
// with "/" would otherwise replace the folder in the join.
std::optional<fs::path> LogoStore::PathOf(std::string_view name) const {
  const std::u16string wide = platform::CodePageToWide(name, platform::CodePage::Cp932);
  if (wide.empty() || wide == u"." || wide == u".." || wide.find(kReplacement) != std::u16string::npos ||
      wide.find(u'/') != std::u16string::npos || wide.find(u'\0') != std::u16string::npos)
    return std::nullopt;
  return folder_ / platform::Utf16ToUtf8(wide);
}

std::vector<DirectoryEntry> LogoStore::List() const {
  std::lock_guard lock(mutex_);
  std::vector<DirectoryEntry> entries;
  std::error_code error;
  for (const fs::directory_entry& file : fs::directory_iterator(folder_, error)) {
    std::error_code fileError;
    if (!file.is_regular_file(fileError) || !HasVecExtension(file.path().filename().string())) continue;
    const std::string name = WireName(file.path());
    const uintmax_t size = file.file_size(fileError);
    // The listing entry holds a 32-bit size and a name of bounded length, so files beyond either
    // are left out rather than cut.
    if (fileError || name.empty() || name.size() > quillet::transfer::kFileNameBytes || size > UINT32_MAX)
      continue;
    entries.push_back({.size = uint32_t(size),
                       .stamp = StampOf(file.path()),
                       .comment = CommentOf(file.path()),
                       .name = name});
  }
  // Directory order is unspecified; sorting by the wire bytes makes listings repeatable.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return entries;
}

bool LogoStore::Exists(std::string_view name) const {
  const std::optional<fs::path> path = PathOf(name);
  std::error_code error;
  return path && fs::is_regular_file(*path, error);
}

std::optional<LogoStore::File> LogoStore::Read(std::string_view name) const {
  const std::optional<fs::path> path = PathOf(name);
  if (!path) return std::nullopt;
  // Write replaces content and time under the same lock, so the bytes and the stamp returned
  // belong together.
  std::lock_guard lock(mutex_);
  std::optional<std::string> bytes = platform::ReadWholeFile(*path, kMaxFileBytes);
  if (!bytes) return std::nullopt;
  return File{.bytes = std::move(*bytes), .stamp = StampOf(*path)};
}

// Counts every regular file, not just the listed "*.VEC" ones. The caller must already hold
// mutex_, which cannot be locked twice by one thread.
uint64_t LogoStore::UsedBytesExcept(const fs::path& replaced) const {
  uint64_t used = 0;
  std::error_code error;
  for (const fs::directory_entry& file : fs::directory_iterator(folder_, error)) {
    std::error_code fileError;
    if (file.path() == replaced || !file.is_regular_file(fileError)) continue;
    used += file.file_size(fileError);
  }
  return used;
}

bool LogoStore::Fits(std::string_view name, uint64_t size) const {
  const std::optional<fs::path> path = PathOf(name);
  std::lock_guard lock(mutex_);
  // Testing size first keeps the unsigned subtraction from wrapping. With capacity 100 and 70
  // bytes in other files, size 30 fits (70 <= 70) and 31 does not (70 <= 69).
  return path && size <= capacity_ && UsedBytesExcept(*path) <= capacity_ - size;
}

LogoStore::WriteResult LogoStore::Write(std::string_view name, std::string_view bytes,
                                        const Timestamp& stamp) {
  const std::optional<fs::path> path = PathOf(name);
  if (!path) return WriteResult::BadName;
  std::lock_guard lock(mutex_);
  // Checked again even after Fits, because another connection may have used the room since then.
  if (bytes.size() > capacity_ || UsedBytesExcept(*path) > capacity_ - bytes.size())
    return WriteResult::OutOfSpace;
  if (platform::WriteFileAtomically(*path, bytes) != platform::WriteFileResult::Ok)
    return WriteResult::Failed;
  // Must follow the write, which gives the file a new modification time.
  SetStamp(*path, stamp);
  return WriteResult::Written;
}

}  // namespace controller_sim
