#pragma once
// Points, strokes and stroke lists. On the first and last point of a stroke
// the attribute is the stroke's property number 0..3; on an interior point it
// is the segment kind: 0 straight, 1 spline control point.
#include <cstdint>
#include <vector>

namespace quillet {

inline constexpr uint8_t kAttributeStraight = 0;
inline constexpr uint8_t kAttributeSpline = 1;

// The position of a point in its stroke, as bits 2-3 of the flag byte of the
// marker's point records, the font files' points and the point buffer.
inline constexpr uint8_t kPositionMask = 0x0C;
inline constexpr uint8_t kPositionFirst = 0x04;
inline constexpr uint8_t kPositionInterior = 0x08;
inline constexpr uint8_t kPositionLast = 0x0C;

struct VecPoint {
  int32_t x = 0;
  int32_t y = 0;
  uint8_t attribute = 0;

  friend bool operator==(const VecPoint&, const VecPoint&) = default;
};

// One stroke; a polyline needs at least two points.
using Line = std::vector<VecPoint>;
// An ordered list of strokes, owned by value.
using StrokeList = std::vector<Line>;

// Inserts before `index` (clamped to the stroke). Inserting at 0 resets the
// attribute of the former first point, which became an interior point.
void InsertPoint(Line& stroke, std::size_t index, const VecPoint& point);
void TranslateStroke(Line& stroke, int32_t dx, int32_t dy);

// The hit rule of points, handles and samples: both axes strictly closer
// than `tolerance`.
bool WithinTolerance(const VecPoint& a, const VecPoint& b, int32_t tolerance);

// Points of every stroke of the list.
std::size_t PointCount(const StrokeList& strokes);

}  // namespace quillet
