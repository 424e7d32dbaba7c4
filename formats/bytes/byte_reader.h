#pragma once
// Little-endian reads from a file held in memory. Reading past the end
// throws FileDamage, which the readers turn into their result code; nothing
// is read out of bounds and no count is trusted before it has been checked
// against the bytes that remain.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace formats {

struct FileDamage : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t remaining() const { return bytes_.size() - position_; }
  std::size_t position() const { return position_; }

  std::string_view Take(std::size_t count) {
    if (count > remaining()) throw FileDamage("file ends early");
    const std::string_view taken = bytes_.substr(position_, count);
    position_ += count;
    return taken;
  }
  void Skip(std::size_t count) { (void)Take(count); }
  uint8_t U8() { return static_cast<uint8_t>(Take(1)[0]); }
  uint16_t U16() { return static_cast<uint16_t>(Unsigned(2)); }
  int16_t I16() { return static_cast<int16_t>(Unsigned(2)); }
  uint32_t U32() { return static_cast<uint32_t>(Unsigned(4)); }
  int32_t I32() { return static_cast<int32_t>(Unsigned(4)); }
  // Raw bytes into a packed record.
  template <typename Record>
  Record Block() {
    Record record;
    std::memcpy(&record, Take(sizeof record).data(), sizeof record);
    return record;
  }
  // Throws unless `count` items of `itemSize` bytes can still follow.
  void RequireItems(uint64_t count, std::size_t itemSize) const {
    if (count > remaining() / itemSize) throw FileDamage("count exceeds the file");
  }

 private:
  uint64_t Unsigned(int width);

  std::string_view bytes_;
  std::size_t position_ = 0;
};

// A little-endian value of `width` bytes at `at`, for loops over bytes
// already taken.
inline uint64_t LoadLittleEndian(const char* at, int width) {
  uint64_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(at[i]);
  return value;
}

inline uint64_t ByteReader::Unsigned(int width) {
  return LoadLittleEndian(Take(static_cast<std::size_t>(width)).data(), width);
}

// The bytes of a zero-terminated text field: those before the first zero.
inline std::string_view TerminatedField(std::string_view field) { return field.substr(0, field.find('\0')); }

}  // namespace formats
