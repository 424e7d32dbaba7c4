#pragma once
// The logo file's plain records. Little-endian throughout.
//
// Header (50 bytes): uint16 header size (50), uint16 version, the title (21
// bytes, zero-terminated code page 932, used up to version 1), the marker
// model's name (21 bytes, zero-terminated narrow text), uint16 record count
// and its complement. From version 2 the title follows as a string.
// Then the records, each a kind byte and a body: a group's start record, its
// members and its end record, the root group first. A string is a uint16
// length and that many UTF-16 units (version 2 on), code page 932 bytes
// (version 1) or nothing (version 0).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace formats::logo {

inline constexpr uint16_t kVersion = 5;
inline constexpr uint16_t kHeaderSize = 50;
inline constexpr std::size_t kNameField = 21;
inline constexpr std::size_t kNameBytes = 20;
inline constexpr std::size_t kMaxStringUnits = 260;
// Version 1 strings are cut to this many characters.
inline constexpr std::size_t kMaxVersion1Characters = 50;
// Groups nested deeper than this are damage: no real document comes near.
inline constexpr int kMaxDepth = 64;
// A polyline's point: x, y and the attribute byte.
inline constexpr std::size_t kPolylinePointBytes = 9;
// The count must stay below 65535.
inline constexpr uint32_t kMaxRecordCount = 65534;

enum class Kind : uint8_t {
  Group = 0,
  Lines = 1,
  Rect = 2,
  Circle = 3,
  KxFont = 4,
  TtFont = 5,  // TrueType text
  Arc = 6,
  GroupEnd = 50,
};

struct Header {
  uint16_t version = kVersion;
  std::string title;    // bytes before the terminator
  std::string machine;  // bytes before the terminator
  uint16_t recordCount = 0;
};

// Bold settings, 11 bytes from version 4; before, the flags, line count and
// interval only, the rest reading as these defaults.
struct Bold {
  uint8_t flags = 0;
  int16_t lineCount = 1;
  int16_t interval = 200;
  uint8_t method = 0;
  uint8_t spiralAdjust = 0;
  int16_t spiralWidth = 600;
  int16_t spiralPeriod = 450;

  friend bool operator==(const Bold&, const Bold&) = default;
};

// Hatching settings, 7 bytes (the margin in hundreds of µm in version 1).
struct Hatch {
  uint8_t flags = 0;
  int16_t margin = 0;
  int16_t reserved = 0;
  int16_t interval = 500;

  friend bool operator==(const Hatch&, const Hatch&) = default;
};

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  uint8_t attribute = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

// Text. Marker-font text: before version 5 the kerning reads as 2 and the
// space width as the character width; before version 2 the character set as
// 0. TrueType text carries the face name and its own kerning switch (0
// before version 5) instead of the character set, kerning and space width.
struct Text {
  std::u16string text;
  std::u16string text2;  // version 1 only
  int32_t height = 0;
  int32_t width = 0;
  int32_t spacing = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t radius = 0;
  int32_t tilt = 0;  // angles: 0.001°, hundredths of a degree before version 4
  int32_t startAngle = 0;
  int32_t intervalAngle = 0;
  uint8_t styleFlags = 0;
  uint8_t style = 0;
  uint8_t charset = 0;
  uint8_t kerning = 2;
  int32_t spaceWidth = 0;
  std::u16string fontName;  // TrueType text
  uint8_t ttKerning = 0;    // TrueType text

  friend bool operator==(const Text&, const Text&) = default;
};

// One record, in the current version's values. Which fields a kind carries:
// a group, rectangle, ellipse or arc its name, block, bold and hatch; a
// polyline its name, bold and points; marker text its name, text and bold
// (none before version 3); TrueType text its name, text and hatch; an end
// record nothing.
struct Record {
  Kind kind = Kind::Group;
  std::u16string name;
  // A group's raw parameters, a rectangle's x, y, height, width, tilt, an
  // ellipse's centre x, y, radii x, y, tilt, an arc's centre x, y, radius,
  // start and end angle. The last (and an arc's last two) were int16 in
  // hundredths before version 4.
  std::array<int32_t, 5> block{};
  std::optional<Bold> bold;
  Hatch hatch;
  std::vector<Point> points;
  Text text;

  friend bool operator==(const Record&, const Record&) = default;
};

}  // namespace formats::logo
