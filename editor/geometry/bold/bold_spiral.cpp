/*
 * Turns each prepared stroke into a spiral by steering one SpiralWriter along its path.
 * AppendSpirals first moves the start back where the end adjustment asks for it, then feeds the
 * writer either the exact figure or the stroke's runs, and finally trims the ends and restores the
 * end attributes. A false return from the writing functions travels up unchanged and becomes
 * TooManyPoints.
 */
#include "editor/geometry/bold/bold_spiral.h"

#include <cmath>
#include <span>

#include "editor/geometry/bold/bold_arc_fit.h"
#include "editor/geometry/bold/bold_spiral_adjust.h"
#include "editor/geometry/bold/bold_spiral_curve.h"
#include "editor/geometry/bold/bold_spiral_writer.h"
#include "editor/geometry/bold/bold_strokes.h"

namespace quillet::bold {
namespace {

constexpr double kTwoPi = 2 * kPi;

double Angle(Vec2 from, Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x); }

bool SamePlace(const VecPoint& a, const VecPoint& b) { return a.x == b.x && a.y == b.y; }

struct FigureArc {
  Vec2 centre;
  double radius = 0;
  double start = 0;
  double sweep = 0;
};

// Both angles into 0..360° (in whole thousandths, so that a circle's end,
// start + 360°, lands exactly on its start); the end one turn further when
// it is not beyond the start.
FigureArc ArcOfFigure(const ExactArc& figure) {
  // The remainder of a negative angle is negative, hence the added turn and second remainder: -90°
  // gives 270°.
  const auto withinTurn = [](int32_t angle) { return (int64_t{angle} % kFullTurn + kFullTurn) % kFullTurn; };
  const int64_t start = withinTurn(figure.startAngle);
  int64_t end = withinTurn(figure.endAngle);
  // A circle from 0° to 360° has both angles reduced to 0, so its end goes back to 360° and the
  // sweep is a full turn, not nothing.
  if (end <= start) end += kFullTurn;
  return {Vec2{static_cast<double>(figure.centreX), static_cast<double>(figure.centreY)},
          static_cast<double>(figure.radius), AngleToRadians(static_cast<double>(start)),
          AngleToRadians(static_cast<double>(end - start))};
}

bool WriteFigure(const ExactArc& figure, bool extended, const BoldSettings& settings, SpiralWriter& writer) {
  FigureArc arc = ArcOfFigure(figure);
  if (extended) {
    // Starting T earlier along the figure.
    const double back = settings.spiralPeriod / arc.radius;
    arc.start -= back;
    arc.sweep += back;
  }
  writer.Begin(arc.centre + arc.radius * Vec2{std::cos(arc.start), std::sin(arc.start)});
  return writer.Arc(arc.centre, arc.radius, arc.start, arc.sweep);
}

// Needs at least two points, because the second one decides the turning direction. A cross product
// of 0 counts as counter-clockwise.
bool WriteArcRun(std::span<const VecPoint> run, const FittedCircle& circle, SpiralWriter& writer) {
  const Vec2 first = ToVec(run.front());
  const double start = Angle(circle.centre, first);
  const bool counterClockwise = Cross(first - circle.centre, ToVec(run[1]) - circle.centre) >= 0;
  double sweep = 0;
  if (SamePlace(run.front(), run.back())) {
    sweep = counterClockwise ? kTwoPi : -kTwoPi;
  } else {
    // The difference of two atan2 angles can have the wrong sign for the turning direction.
    // Counter-clockwise from 170° to -170° gives -340°, and one added turn makes it the true 20°.
    sweep = Angle(circle.centre, ToVec(run.back())) - start;
    if (counterClockwise && sweep <= 0) sweep += kTwoPi;
    if (!counterClockwise && sweep >= 0) sweep -= kTwoPi;
  }
  return writer.Arc(circle.centre, circle.radius, start, sweep);
}

bool TestedAsArc(std::span<const VecPoint> run) {
  const bool closed = SamePlace(run.front(), run.back());
  return closed ? run.size() > 8 : run.size() > 6;
}

// Tries the most specific shape first: a run that is long enough but fits no circle falls through
// to the curve.
bool WriteRun(std::span<const VecPoint> run, const BoldSettings& settings, SpiralWriter& writer) {
  if (TestedAsArc(run)) {
    if (const std::optional<FittedCircle> circle = FitCircle(run)) return WriteArcRun(run, *circle, writer);
  }
  if (run.size() > 3) return SpiralCurveRun(Line(run.begin(), run.end()), settings.spiralPeriod, writer);
  return writer.Straight(ToVec(run.front()), ToVec(run.back()));
}

// Neighbouring runs share their boundary point, so the path has no gap. Five points of which only
// the third and fourth are spline points give a straight run of points 1 to 2 and a curve run of
// points 2 to 5. Each run advances by at least one point, so the loop ends.
bool WriteRuns(const Line& stroke, const BoldSettings& settings, SpiralWriter& writer) {
  writer.Begin(ToVec(stroke.front()));
  const std::size_t last = stroke.size() - 1;
  std::size_t start = 0;
  while (start < last) {
    std::size_t end = start + 1;
    while (end < last && stroke[end].attribute == kAttributeSpline) ++end;
    if (!WriteRun(std::span<const VecPoint>(stroke).subspan(start, end - start + 1), settings, writer))
      return false;
    start = end;
  }
  return true;
}

bool UsableFigure(const std::optional<ExactArc>& figure) { return figure && figure->radius > 0; }

}  // namespace

StepFault AppendSpirals(const StrokeList& strokes, const std::optional<ExactArc>& figure,
                        const BoldSettings& settings, std::size_t budget, StrokeList& spirals) {
  SpiralWriter writer(settings.spiralWidth, settings.spiralPeriod, budget);
  for (const Line& source : strokes) {
    // Only this copy is extended; TrimAdjustedEnds and the end attributes below still need the
    // source as it was.
    Line stroke = source;
    const bool extended = ExtendsStart(source, settings);
    if (extended) {
      if (StepFault fault = ExtendStart(stroke, settings.spiralPeriod)) return fault;
    }
    const bool written = UsableFigure(figure) ? WriteFigure(*figure, extended, settings, writer)
                                              : WriteRuns(stroke, settings, writer);
    if (!written) return FaultWithoutPosition(TErrCode::TooManyPoints);
    Line spiral = writer.Take();
    TrimAdjustedEnds(spiral, source, extended, settings);
    // Trimming can use up a short spiral entirely; such a stroke yields no output and is no fault.
    if (spiral.empty()) continue;
    // Set after trimming, so that the attributes land on the ends that remain.
    spiral.front().attribute = source.front().attribute;
    spiral.back().attribute = source.back().attribute;
    spirals.push_back(std::move(spiral));
  }
  return std::nullopt;
}

}  // namespace quillet::bold
