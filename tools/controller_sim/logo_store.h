#pragma once
// The controller's folder of logo files, kept in a folder on disk. Names
// arrive as code page 932 bytes and are stored as UTF-8 file names; the
// listing shows the "*.VEC" files (any case) with their size, modification
// time and the title in their header as the comment. Safe to use from
// several connections at once.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/transfer/protocol/directory_listing.h"

namespace controller_sim {

class LogoStore {
 public:
  // `capacity`: the most bytes all files together may hold.
  LogoStore(std::filesystem::path folder, uint64_t capacity);

  // The entries of the "*.VEC" files, by name.
  std::vector<quillet::transfer::DirectoryEntry> List() const;
  bool Exists(std::string_view name) const;

  struct File {
    std::string bytes;
    quillet::transfer::Timestamp stamp;
  };
  std::optional<File> Read(std::string_view name) const;

  enum class WriteResult { Written, BadName, OutOfSpace, Failed };
  // Writes the whole file at once and sets its modification time to `stamp`
  // (local time). A file it replaces does not count against the capacity.
  WriteResult Write(std::string_view name, std::string_view bytes, const quillet::transfer::Timestamp& stamp);
  // Whether `size` more bytes would fit (a file of that name being replaced).
  bool Fits(std::string_view name, uint64_t size) const;

  // The file's path for a wire name, nullopt for a name that is not valid
  // code page 932 text or is "." or "..".
  std::optional<std::filesystem::path> PathOf(std::string_view name) const;

 private:
  uint64_t UsedBytesExcept(const std::filesystem::path& replaced) const;

  std::filesystem::path folder_;
  uint64_t capacity_;
  mutable std::mutex mutex_;
};

}  // namespace controller_sim
