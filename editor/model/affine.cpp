/*
 * Builds 3x3 matrices for moves, turns and scalings, multiplies them into one and sends points
 * through the result. Work stays in doubles until Apply rounds to whole units, so steps combined
 * into one matrix round once, while applying them one by one rounds at each step.
 */
#include "editor/model/affine.h"

#include <cmath>

#include "editor/model/units.h"

namespace quillet {

Affine Affine::Translation(double tx, double ty) {
  Affine a;
  a.m[0][2] = tx;
  a.m[1][2] = ty;
  return a;
}

Affine Affine::Rotation(double angle) {
  const double radians = AngleToRadians(angle);
  const double c = ExactCos(radians);
  const double s = ExactSin(radians);
  Affine a;
  a.m[0][0] = c;
  a.m[0][1] = -s;
  a.m[1][0] = s;
  a.m[1][1] = c;
  return a;
}

Affine Affine::Scaling(double sx, double sy) {
  Affine a;
  a.m[0][0] = sx;
  a.m[1][1] = sy;
  return a;
}

Affine Affine::RotationAbout(double angle, double cx, double cy) {
  // Read from right to left: the centre moves to the origin, the turn happens there, and the
  // centre moves back.
  return Translation(cx, cy) * Rotation(angle) * Translation(-cx, -cy);
}

Affine Affine::ScalingAbout(double sx, double sy, double cx, double cy) {
  // With sx = 2 and cx = 10, x = 15 becomes 5, then 10, then 20, while x = 10 stays put.
  return Translation(cx, cy) * Scaling(sx, sy) * Translation(-cx, -cy);
}

Affine Affine::operator*(const Affine& other) const {
  // Collected in a separate matrix, because both operands are still being read.
  Affine product;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) sum += m[r][k] * other.m[k][c];
      product.m[r][c] = sum;
    }
  }
  return product;
}

VecPoint Affine::Apply(const VecPoint& point) const { return Apply(point.x, point.y, point.attribute); }

VecPoint Affine::Apply(double x, double y, uint8_t attribute) const {
  return VecPoint{RoundHalfAwayFromZero(m[0][0] * x + m[0][1] * y + m[0][2]),
                  RoundHalfAwayFromZero(m[1][0] * x + m[1][1] * y + m[1][2]), attribute};
}

void TransformStroke(Line& stroke, const Affine& matrix) {
  for (VecPoint& point : stroke) point = matrix.Apply(point);
}

}  // namespace quillet
