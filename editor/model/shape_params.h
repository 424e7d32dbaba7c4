#pragma once
// The parameter blocks of the three shapes. Each is five int32 in the order
// the logo file stores them, packed to exactly 20 bytes.
#include <cstdint>

namespace quillet {

inline constexpr int32_t kDefaultShapeSize = 5000;  // µm

#pragma pack(push, 1)

// A rectangle: start corner, sides, and the tilt it turns by about the
// start corner.
struct ParamRect {
  int32_t x = 0;  // start corner, µm
  int32_t y = 0;
  int32_t height = kDefaultShapeSize;  // µm, 1..2000000
  int32_t width = kDefaultShapeSize;   // µm, 1..2000000
  int32_t tilt = 0;                    // 0.001°, -180000..180000

  friend bool operator==(const ParamRect&, const ParamRect&) = default;
};

// An ellipse: centre, radii along its own axes, and the tilt it turns by
// about the centre.
struct ParamCircle {
  int32_t centreX = 0;  // µm
  int32_t centreY = 0;
  int32_t radiusX = kDefaultShapeSize;  // µm, 1..2000000
  int32_t radiusY = kDefaultShapeSize;
  int32_t tilt = 0;  // 0.001°, -180000..180000

  friend bool operator==(const ParamCircle&, const ParamCircle&) = default;
};

// A circular arc running counter-clockwise from the start to the end angle;
// equal angles make a full circle.
struct ParamArc {
  int32_t centreX = 0;  // µm, within the editing area
  int32_t centreY = 0;
  int32_t radius = kDefaultShapeSize;  // µm, 1..2000000
  int32_t startAngle = 0;              // 0.001°, -180000..180000
  int32_t endAngle = 0;

  friend bool operator==(const ParamArc&, const ParamArc&) = default;
};

#pragma pack(pop)

static_assert(sizeof(ParamRect) == 20);
static_assert(sizeof(ParamCircle) == 20);
static_assert(sizeof(ParamArc) == 20);

}  // namespace quillet
