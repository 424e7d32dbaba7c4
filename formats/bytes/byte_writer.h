#pragma once
// Little-endian writes appended to a file's bytes.
#include <cstdint>
#include <string>
#include <string_view>

namespace formats {

class ByteWriter {
 public:
  void U8(uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
  void U16(uint16_t v) { Unsigned(v, 2); }
  void I16(int16_t v) { Unsigned(static_cast<uint16_t>(v), 2); }
  void U32(uint32_t v) { Unsigned(v, 4); }
  void I32(int32_t v) { Unsigned(static_cast<uint32_t>(v), 4); }
  void Bytes(std::string_view raw) { bytes_.append(raw); }
  void Zeros(std::size_t count) { bytes_.append(count, '\0'); }
  // `raw` cut to `width` bytes, then zeros up to `width`.
  void Field(std::string_view raw, std::size_t width) {
    const std::string_view kept = raw.substr(0, width);
    Bytes(kept);
    Zeros(width - kept.size());
  }
  template <typename Record>
  void Block(const Record& record) {
    bytes_.append(reinterpret_cast<const char*>(&record), sizeof record);
  }
  // Overwrites the two bytes at `at`, written before (a count known only at
  // the end).
  void SetU16(std::size_t at, uint16_t v) { Split(v, 2, &bytes_[at]); }
  const std::string& bytes() const { return bytes_; }
  std::string& bytes() { return bytes_; }

 private:
  static void Split(uint64_t v, int width, char* out) {
    for (int i = 0; i < width; ++i) out[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  }
  void Unsigned(uint64_t v, int width) {
    char le[8];
    Split(v, width, le);
    bytes_.append(le, static_cast<std::size_t>(width));
  }
  std::string bytes_;
};

}  // namespace formats
