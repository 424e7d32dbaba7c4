#pragma once
// Marker vector files and conversion parameters for tests: a field of
// 100 mm with 10,000 counts (10 µm a count), 1:1 size, the drawing's own
// origin, so a point of the caller's grid comes back unchanged.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "convlib/farrow3.h"
#include "tests/platform/scratch_folder.h"

namespace farrow::testing {

constexpr uint8_t kFirst = FARROW3_ATTR_FIRST;
constexpr uint8_t kInner = FARROW3_ATTR_INNER;
constexpr uint8_t kLast = FARROW3_ATTR_LAST;
// The last point of a stroke that ends where it began.
constexpr uint8_t kClosedLast = FARROW3_ATTR_LAST | FARROW3_ATTR_CLOSED;

// A field of a packed record, copied: assertions bind references to their
// arguments, which a packed field's address may not support.
template <typename T>
constexpr T Value(T value) {
  return value;
}

inline TMcVect P(int16_t x, int16_t y, uint8_t attribute) { return TMcVect{x, y, attribute}; }

// The bytes of a marker vector file: 64-byte header with the point count at
// 32 and the grid byte at 36, then the records.
inline std::string VecBytes(const std::vector<TMcVect>& points, uint8_t callersGrid = 1) {
  std::string bytes(64, '\0');
  const auto count = static_cast<uint32_t>(points.size());
  for (int i = 0; i < 4; ++i) bytes[32 + i] = static_cast<char>(count >> (8 * i));
  bytes[36] = static_cast<char>(callersGrid);
  for (const TMcVect& p : points) {
    const auto x = static_cast<uint16_t>(p.x), y = static_cast<uint16_t>(p.y);
    const char record[5] = {static_cast<char>(x & 0xFF), static_cast<char>(x >> 8),
                            static_cast<char>(y & 0xFF), static_cast<char>(y >> 8),
                            static_cast<char>(p.attribute)};
    bytes.append(record, 5);
  }
  return bytes;
}

inline TMcParam DefaultParam(const std::filesystem::path& path = {}) {
  TMcParam param;
  std::memset(&param, 0, sizeof param);
  std::strncpy(param.path, path.c_str(), sizeof param.path - 1);
  param.spotSize = 100;
  param.workSize = 100000;
  param.areaPixel = 10000;
  param.sizeX = param.sizeY = 50000;
  param.ratioType = 3;   // 1:1
  param.originType = 5;  // the drawing's own origin
  return param;
}

inline std::vector<TMcVect> ResultPoints(const TMcResult& result) {
  if (result.points == nullptr) return {};
  return {result.points, result.points + result.count};
}

}  // namespace farrow::testing

// Output points compare and print by value in assertions.
inline bool operator==(const TMcVect& a, const TMcVect& b) {
  return a.x == b.x && a.y == b.y && a.attribute == b.attribute;
}

inline std::ostream& operator<<(std::ostream& out, const TMcVect& p) {
  return out << "(" << p.x << ", " << p.y << ", " << int{p.attribute} << ")";
}
