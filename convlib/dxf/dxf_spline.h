#pragma once
// B-spline curves sampled at equal parameter steps.
#include <cstdint>
#include <vector>

#include "convlib/dxf/dxf_entity.h"

namespace farrow {

// A spline as a drawing declares it: the counts it states and the values it
// gives. Knots, points and weights it declares but does not give are 0, the
// origin and 1.
struct TSplineDefinition {
  int32_t degree = 0;
  int32_t knotCount = 0;
  int32_t pointCount = 0;
  bool rational = false;
  std::vector<double> knots;
  std::vector<TDxfPoint> points;
  std::vector<double> weights;
};

// Appends 4 × (n − k + 3) + 1 samples (n points, order k) from knot k − 2
// to knot n + 1, each the weighted mean of the points by the basis
// functions of the Cox-de Boor recursion, where a span includes both its
// knots and a term over a zero knot difference is left out. Samples where
// all basis functions vanish are skipped. Nothing is drawn unless the order
// matches the degree, or when the knots decrease somewhere. The work is
// charged to `budget`.
void DrawSpline(const TSplineDefinition& spline, TWorkBudget& budget, TVectMg& points);

}  // namespace farrow
