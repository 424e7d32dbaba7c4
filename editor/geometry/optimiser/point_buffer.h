#pragma once
// The flat point buffer that the bold generator and the path optimiser work
// on: strokes lie one after another, and each entry's flags byte says where
// in its stroke the point sits (bits 2-3) and carries the point's attribute
// (bits 0-1, the VecPoint attribute).
//
// A buffer is well formed when it is a sequence of strokes, each one first
// point, any number of interior points and one last point. flattenStrokes
// only ever writes well-formed buffers: a stroke of a single point is stored
// as a first and a last entry at the same place, so every stroke has both
// end marks; an empty stroke is left out.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor/model/vec_point.h"

namespace quillet {

class MdlGroup;
class Model;

// Entries a buffer can hold. Appending keeps one entry spare: a stroke that
// would bring the count above kPointBufferCapacity - 1 overflows the buffer.
inline constexpr std::size_t kPointBufferCapacity = 131072;

inline constexpr uint8_t kWorkAttributeMask = 0x03;
inline constexpr uint8_t kWorkPositionMask = 0x0C;

struct WorkPoint {
  int32_t x = 0;
  int32_t y = 0;
  uint8_t flags = 0;  // bits 0-1 attribute, bits 2-3 position

  uint8_t position() const { return flags & kWorkPositionMask; }
  uint8_t attribute() const { return flags & kWorkAttributeMask; }
  bool isFirst() const { return position() == kPositionFirst; }
  bool isInterior() const { return position() == kPositionInterior; }
  bool isLast() const { return position() == kPositionLast; }
  void setPosition(uint8_t position) {
    flags = static_cast<uint8_t>((flags & ~kWorkPositionMask) | (position & kWorkPositionMask));
  }
  void setAttribute(uint8_t attribute) {
    flags = static_cast<uint8_t>((flags & ~kWorkAttributeMask) | (attribute & kWorkAttributeMask));
  }
  bool samePlace(const WorkPoint& other) const { return x == other.x && y == other.y; }

  friend bool operator==(const WorkPoint&, const WorkPoint&) = default;
};

WorkPoint MakeWorkPoint(int32_t x, int32_t y, uint8_t position, uint8_t attribute);

// The entries in order and the overflow mark. After an overflow the entries
// are dropped and count() is -1 until clear().
struct PointBuffer {
  std::vector<WorkPoint> points;
  bool overflow = false;

  int32_t count() const { return overflow ? -1 : static_cast<int32_t>(points.size()); }
  bool empty() const { return !overflow && points.empty(); }
  void clear() {
    points.clear();
    overflow = false;
  }
  void markOverflow() {
    points.clear();
    overflow = true;
  }
};

// Every stroke of the buffer has both end marks and nothing lies between
// strokes. Entries of an overflowed buffer do not count: it is not well formed.
bool IsWellFormed(const PointBuffer& buffer);

// Appends every stroke, point by point: position 4 on the first point, 12 on
// the last, 8 on all others; the attribute is kept. A stroke that would make
// the count exceed kPointBufferCapacity - 1 overflows the buffer, which then
// ignores further strokes.
void flattenStrokes(const StrokeList& strokes, PointBuffer& buffer);

// flattenStrokes for the marking strokes of every leaf below `group`, in tree
// order (children in order, depth first).
void flattenTree(const Model& group, PointBuffer& buffer);

// Clears `strokes` and rebuilds one stroke per run from a first to a last
// point; attributes 2 and 3 become 0 on every point. Entries outside such a
// run, and a run cut short by a new first point, an entry without a position
// mark or the buffer's end, make no stroke. An overflowed buffer gives none.
void unflattenToStrokes(const PointBuffer& buffer, StrokeList& strokes);

// The same strokes as unflattenToStrokes, each appended to `group` as a new
// polyline made with the group's settings.
void unflattenToGroup(const PointBuffer& buffer, MdlGroup& group);

}  // namespace quillet
