#pragma once
// Writes the looping strokes of spiral bold, with width W and period T.
//
// One loop on a base segment from S (unit direction u, left normal v, span
// s) appends eight control points after S:
//   S + (s/4)u + a·v,   S + (s/2)u + (W/2)v, S + (5s/6)u + a·v, S + s·u,
//   S + (5s/6)u - a·v,  S + (2s/3)u - (W/2)v, S + (s/2)u - a·v, S + (s/3)u
// with a = (√2/2)(W/2): it reaches s ahead and ends s/3 ahead of S, where
// the next loop starts.
//
// Every point written counts against one budget shared by all strokes of a
// generation (the output buffer). A piece is written only when all its
// points fit, so no width, period or length can make the writer run long or
// grow without bound: it answers false instead and the generation ends with
// TooManyPoints.
#include <cstddef>

#include "editor/geometry/bold/bold_vector.h"
#include "editor/model/vec_point.h"

namespace quillet::bold {

class SpiralWriter {
 public:
  SpiralWriter(double width, double period, std::size_t budget);

  // Starts a new stroke at `start`.
  void Begin(Vec2 start);
  bool HasStroke() const { return !stroke_.empty(); }

  // A straight segment from S to E, continuing the stroke. Shorter than T/3
  // it stays a plain segment (E is appended); otherwise n = round(3L/T)
  // loops of span s = 3L/n, then E under the √3 µm rule (see Close).
  bool Straight(Vec2 from, Vec2 to);

  // An arc about `centre` from angle `start` through `sweep` radians:
  // n = round(|sweep| / (T / 3r)) steps, each chord a base segment with one
  // loop of span 3r·|step| followed by its end point under the √3 µm rule.
  // A stroke not yet begun starts at the arc's first point.
  bool Arc(Vec2 centre, double radius, double start, double sweep);

  // The finished stroke (every point a spline control point; the caller
  // sets the end properties). The budget keeps what it has spent.
  Line Take();

 private:
  bool Fits(double points) const;
  void Loop(Vec2 start, Vec2 u, double span);
  // E becomes the last point, unless the last point written lies less than
  // √3 µm from it: then that point stays the last one.
  void Close(Vec2 end);
  void Append(Vec2 point);

  double width_;
  double period_;
  std::size_t budget_;
  std::size_t spent_ = 0;  // points of the strokes already taken
  Line stroke_;
};

}  // namespace quillet::bold
