#pragma once
// The grid and angle snapping of the editing tools' drags. A coordinate
// snaps to the nearest multiple of the grid pitch, ties going to the larger
// value; the multiples reach from 0 up to the edit size, and values beyond
// them take the last one. An angle (thousandths of a degree) snaps to the
// nearest multiple of the angle step within one turn either way, ties
// going up. Nothing snaps while snapping is switched off.
#include <cstdint>

#include "editor/model/vec_point.h"

namespace quillet {

// A drag offset in model units.
struct DragOffset {
  int32_t dx = 0;
  int32_t dy = 0;

  bool none() const { return dx == 0 && dy == 0; }
  friend bool operator==(const DragOffset&, const DragOffset&) = default;
};

class Snapping {
 public:
  static constexpr int32_t kDefaultPitch = 5000;
  static constexpr int32_t kDefaultAngleStep = 15000;

  // A pitch or step of zero or less leaves that kind of snapping off.
  void Configure(int32_t pitch, int32_t angleStep);
  void SetEnabled(bool on) { enabled_ = on; }
  // The grid's multiples reach up to this size (the viewer's edit size).
  void SetEditSize(int32_t editSize) { editSize_ = editSize; }

  int32_t SnapCoordinate(int32_t value) const;
  int32_t SnapAngle(int32_t angle) const;
  // The offset a drag of `reference` by `offset` really makes: none while
  // it is shorter than a fifth of the pitch on both axes, otherwise the
  // offset to the grid point nearest to the dragged reference point.
  DragOffset SnapDrag(const VecPoint& reference, DragOffset offset) const;

 private:
  bool gridActive() const { return enabled_ && pitch_ > 0; }

  bool enabled_ = false;
  int32_t pitch_ = kDefaultPitch;
  int32_t angleStep_ = kDefaultAngleStep;
  int32_t editSize_ = 2000000;
};

}  // namespace quillet
