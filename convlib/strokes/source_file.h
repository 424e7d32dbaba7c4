#pragma once
// The whole source file of a converter that holds its input in memory.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

namespace farrow {

// A file's bytes, read once into memory that is not cleared first.
class TSourceBytes {
 public:
  TSourceBytes(std::unique_ptr<char[]> data, std::size_t size) : data_(std::move(data)), size_(size) {}
  std::string_view View() const { return {data_.get(), size_}; }

 private:
  std::unique_ptr<char[]> data_;
  std::size_t size_;
};

// The file's bytes. Raises FARROW3_STATUS_UNREADABLE when it is no regular
// file, cannot be read or is larger than `maxBytes` (looked at before
// reading, so an oversized file is refused without being read).
TSourceBytes ReadSourceFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace farrow
