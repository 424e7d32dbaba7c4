#pragma once
// The packed settings blocks of drawing objects. They are stored unchanged in
// logo files, so their layout is fixed to the byte.
#include <cstdint>
#include <cstring>

namespace quillet {

// The records are packed, so their int16 fields are unaligned: read them by
// value (int{bold.lineCount}), never through a reference or a pointer.
#pragma pack(push, 1)

// Bold settings (11 bytes).
// The bold state of a group whose members differ.
inline constexpr uint8_t kBoldMixed = 2;

struct ParamBold {
  // bits 0-1 state (0 off, 1 on, 2 mixed), bit 2 junction handling at
  // property-1 ends, bit 3 reserved, bits 4-7 optimisation mode.
  uint8_t flags = 0;
  int16_t lineCount = 1;       // parallel lines, 1..20
  int16_t interval = 200;      // µm between parallel lines, 10..2000
  uint8_t method = 0;          // 0 parallel lines, 1 spiral
  uint8_t spiralAdjust = 0;    // 0 off, 1 on
  int16_t spiralWidth = 600;   // µm, 10..4000
  int16_t spiralPeriod = 450;  // µm, 10..2000

  uint8_t state() const { return flags & 0x03; }
  void setState(uint8_t state) { flags = static_cast<uint8_t>((flags & ~0x03) | (state & 0x03)); }
  bool junction() const { return (flags & 0x04) != 0; }
  uint8_t optimiseMode() const { return static_cast<uint8_t>(flags >> 4); }
  void setOptimiseMode(uint8_t mode) { flags = static_cast<uint8_t>((flags & 0x0F) | (mode << 4)); }
};

// Hatching settings (7 bytes).
struct ParamHatch {
  // bits 0-1 state (0 off, 1 on), bit 2 reserved, bit 3 hatching only,
  // bits 4-7 direction 0..7.
  uint8_t flags = 0;
  int16_t margin = 0;      // µm, -10000..10000
  int16_t reserved = 0;    // carried, never interpreted
  int16_t interval = 500;  // µm, 10..10000

  uint8_t state() const { return flags & 0x03; }
  bool hatchingOnly() const { return (flags & 0x08) != 0; }
  uint8_t direction() const { return static_cast<uint8_t>(flags >> 4); }
};

#pragma pack(pop)

static_assert(sizeof(ParamBold) == 11);
static_assert(sizeof(ParamHatch) == 7);

inline bool operator==(const ParamBold& a, const ParamBold& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
inline bool operator==(const ParamHatch& a, const ParamHatch& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The result of the operations that change an object.
enum class ModelResult : uint8_t {
  Ok = 1,
  OutOfArea = 10,      // done, but a marking point is outside the editing area
  BadParam = 11,       // a size was zero or negative; nothing changed
  NotApplicable = 98,  // not for this kind, or an empty group
  BoldFailed = 210,
  BoldUnsupported = 211,
};

// Record tags of the logo file.
enum class ModelKind : uint8_t {
  Group = 0,
  Lines = 1,
  Rect = 2,
  Circle = 3,
  KxFont = 4,
  TtFont = 5,
  Arc = 6,
  GroupEnd = 50,
};

}  // namespace quillet
