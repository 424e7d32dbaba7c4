#pragma once
// 3x3 affine matrices of doubles applied to (x, y, 1), with the builders the
// editor uses; points come out rounded half away from zero.
#include <array>
#include <cstdint>

#include "editor/model/vec_point.h"

namespace quillet {

struct Affine {
  std::array<std::array<double, 3>, 3> m{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

  static Affine Identity() { return {}; }
  static Affine Translation(double tx, double ty);
  // Counter-clockwise by `angle` thousandths of a degree (Y up).
  static Affine Rotation(double angle);
  static Affine Scaling(double sx, double sy);
  // Rotation and scaling about a centre: T(c)·M·T(-c).
  static Affine RotationAbout(double angle, double cx, double cy);
  static Affine ScalingAbout(double sx, double sy, double cx, double cy);

  // Ordinary matrix product: (*this · other) applies `other` first.
  Affine operator*(const Affine& other) const;

  // The point moved; the attribute stays.
  VecPoint Apply(const VecPoint& point) const;
  // The same for a point given in doubles (which may lie beyond int32).
  VecPoint Apply(double x, double y, uint8_t attribute = 0) const;
};

// Every point of every stroke through the matrix.
void TransformStroke(Line& stroke, const Affine& matrix);

}  // namespace quillet
