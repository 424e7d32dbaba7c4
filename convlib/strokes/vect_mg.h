#pragma once
// The working points of every converter and the list they are collected in.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "convlib/farrow3.h"

namespace farrow {

#pragma pack(push, 1)
// 18 bytes: millimetres, Y up; only the low byte of the attribute carries
// meaning (see FARROW3_ATTR_*).
struct TVect {
  double x;
  double y;
  int16_t attribute;
};
#pragma pack(pop)
static_assert(sizeof(TVect) == 18);
static_assert(offsetof(TVect, y) == 8);
static_assert(offsetof(TVect, attribute) == 16);

// The points of one conversion, in the order the converter produced them,
// at most FARROW3_MAX_POINTS of them.
class TVectMg {
 public:
  static constexpr std::size_t kMaxPoints = FARROW3_MAX_POINTS;

  // Raises FARROW3_STATUS_TOO_MANY_POINTS when the list is full.
  void Add(const TVect& point);
  void Add(double x, double y, int16_t attribute) { Add(TVect{x, y, attribute}); }
  // No-op on an empty list.
  void RemoveLast();
  void Clear() { points_.clear(); }

  std::size_t Count() const { return points_.size(); }
  bool Empty() const { return points_.empty(); }
  const TVect& operator[](std::size_t index) const { return points_[index]; }
  TVect& operator[](std::size_t index) { return points_[index]; }
  const std::vector<TVect>& Points() const { return points_; }

 private:
  std::vector<TVect> points_;
};

}  // namespace farrow
