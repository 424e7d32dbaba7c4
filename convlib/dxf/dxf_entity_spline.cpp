/*
 * Gathers a SPLINE entity's groups into one curve definition, which Draw passes to DrawSpline
 * together with the drawing's work budget. The declared counts gate the lists: a knot, weight or
 * control point is stored only while its index is below the count read so far, so the counts have
 * to come before the values they admit.
 */
#include "convlib/dxf/dxf_entity_spline.h"

namespace farrow {
namespace {

constexpr int32_t kRational = 4;

}  // namespace

void TEntitySpline::ReadGroup(const TDxfGroup& group) {
  switch (group.code) {
    case 70:
      flags_ = DxfInteger(group.value);
      spline_.rational = (flags_ & kRational) != 0;
      break;
    case 71: spline_.degree = DxfInteger(group.value); break;
    case 72:
      // The first count stands; a repeated 72 is neither converted nor stored.
      if (!knotsCounted_) spline_.knotCount = DxfInteger(group.value), knotsCounted_ = true;
      break;
    case 73:
      if (!pointsCounted_) {
        spline_.pointCount = DxfInteger(group.value), pointsCounted_ = true;
        // Whether weights are kept is settled by the flags as they stand at the first 73, so a 70
        // read later no longer changes it.
        weighted_ = (flags_ & kRational) != 0;
      }
      break;
    case 74:
      if (!fitPointsCounted_) CheckInteger(group), fitPointsCounted_ = true;
      break;
    case 40: {
      const double knot = DxfNumber(group.value);
      if (nextKnot_ < DeclaredCount(spline_.knotCount)) spline_.knots.push_back(knot), ++nextKnot_;
      break;
    }
    case 41: {
      const double weight = DxfNumber(group.value);
      if (weighted_ && nextWeight_ < DeclaredCount(spline_.pointCount)) {
        spline_.weights.push_back(weight), ++nextWeight_;
      }
      break;
    }
    case 10:
    case 20:
    case 30: ReadControlPoint(group); break;
    case 42:
    case 43:
    case 44:  // tolerances
    case 11:
    case 21:
    case 31:  // fit points
    case 12:
    case 22:
    case 32:  // start tangent
    case 13:
    case 23:
    case 33: CheckNumber(group); break;  // end tangent
    default: break;
  }
}

// X, Y and Z of the next control point; the Z moves on to the next one.
void TEntitySpline::ReadControlPoint(const TDxfGroup& group) {
  const double value = DxfNumber(group.value);
  if (nextPoint_ >= DeclaredCount(spline_.pointCount)) return;
  // The list grows only when a coordinate arrives for a new point; until a 30 moves on, a repeated
  // 10 or 20 overwrites the same point.
  if (spline_.points.size() <= nextPoint_) spline_.points.resize(nextPoint_ + 1);
  if (group.code == 10) spline_.points[nextPoint_].x = value;
  if (group.code == 20) spline_.points[nextPoint_].y = value;
  if (group.code == 30) ++nextPoint_;
}

void TEntitySpline::Draw(TVectMg& points, const TDrawContext& context) const {
  DrawSpline(spline_, *context.budget, points);
}

}  // namespace farrow
