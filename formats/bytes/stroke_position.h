#pragma once
// Both marker formats flag each point with its place in its stroke (bits 2-3
// of the point's flag byte) beside the stroke attribute (bits 0-1).
#include <cstdint>

namespace formats {

inline constexpr uint8_t kAttributeMask = 0x03;
inline constexpr uint8_t kPositionMask = 0x0C;
inline constexpr uint8_t kPositionFirst = 0x04;
inline constexpr uint8_t kPositionInterior = 0x08;
inline constexpr uint8_t kPositionLast = 0x0C;

}  // namespace formats
