// What each entity kind draws: lines cut to the field, outlines, arcs and
// ellipses flattened by the spot size on the output, polylines with bulges,
// B-splines, dashes along lines and curves, and block copies placed by
// their references.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/convlib/dxf_fixture.h"

namespace farrow::testing {
namespace {

using Points = std::vector<TMcVect>;

// Counts strokes or dashes: a separate piece of output opens with one kFirst point. The mask keeps
// just the position bits, so other bits in the attribute cannot upset the comparison.
int FirstPoints(const Points& points) {
  return static_cast<int>(std::count_if(points.begin(), points.end(), [](const TMcVect& p) {
    return (p.attribute & FARROW3_ATTR_POSITION_MASK) == kFirst;
  }));
}

// Expected points are in counts of 0.01 mm, so 1 mm of the drawing is 100 counts. The numbers
// below also rest on a spot size of 0.1 mm (10 counts) and a field reaching from -5000 to 5000 on
// both axes.
class DxfGeometryTest : public DxfTest {};

// The segment count follows the radius in spot sizes, rounded up, times six, until steps of 10
// degrees cap it at 36. The second circle shows the cap: 10 spot sizes would otherwise ask for 60
// segments.
TEST_F(DxfGeometryTest, SmallCirclesTakeSixSegmentsASpotOfRadiusLargeOnesTenDegrees) {
  // Radius 0.25 mm is 2.5 spot sizes: 3 × 6 segments.
  ASSERT_EQ(ConvertEntities(Circle(0, 0, 0.25)), FARROW3_STATUS_OK);
  Points points = Output();
  // 18 segments need 19 points, because a closed curve repeats its start as the kClosedLast point.
  ASSERT_EQ(points.size(), 19u);
  EXPECT_EQ(points.front(), P(25, 0, kFirst));
  EXPECT_EQ(points[1].attribute, kCurve);
  EXPECT_EQ(points.back(), P(25, 0, kClosedLast));
  // Radius 1 mm is 10 spot sizes: 36 segments.
  ASSERT_EQ(ConvertEntities(Circle(0, 0, 1)), FARROW3_STATUS_OK);
  points = Output();
  ASSERT_EQ(points.size(), 37u);
  // Nine steps of 10 degrees reach 90 degrees, so this point pins down both the step size and the
  // counter-clockwise direction.
  EXPECT_EQ(points[9], P(0, 100, kCurve));
  EXPECT_EQ(points.back(), P(100, 0, kClosedLast));
}

TEST_F(DxfGeometryTest, AnArcThroughZeroDegreesTakesTheShortWay) {
  ASSERT_EQ(ConvertEntities(Arc(0, 0, 10, 350, 10)), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(),
            (Points{P(985, -174, kFirst), P(999, -59, kCurve), P(999, 59, kCurve), P(985, 174, kLast)}));
}

// Each entity is the whole content of its drawing, so one that draws nothing shows up as
// FARROW3_STATUS_NOTHING instead of OK. Equal start and end values mean an empty sweep here, not a
// full turn. The spline gives 8 knots for 4 control points, which is order 4, while its degree of
// 2 calls for order 3. The ray starts at (100, 100), beyond the field's edge at 50, and runs
// further out.
TEST_F(DxfGeometryTest, DegenerateCurvesDrawNothing) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"ellipse ratio above 1", Groups({{0, "ELLIPSE"}, {8, "0"}, {11, "10"}, {21, "0"}, {40, "1.5"}})},
      {"ellipse without axis", Groups({{0, "ELLIPSE"}, {8, "0"}, {40, "0.5"}})},
      {"ellipse with equal parameters",
       Groups({{0, "ELLIPSE"}, {8, "0"}, {11, "10"}, {21, "0"}, {41, "1"}, {42, "1"}})},
      {"arc of equal angles", Arc(0, 0, 10, 30, 30)},
      {"circle of radius 0", Circle(0, 0, 0)},
      {"circle of negative radius", Circle(0, 0, -5)},
      {"polyline of one vertex", LwPolyline({{0, 0, 0}})},
      {"spline whose order is not its degree plus one", Groups({{0, "SPLINE"},
                                                                {8, "0"},
                                                                {71, "2"},
                                                                {72, "8"},
                                                                {73, "4"},
                                                                {40, "0"},
                                                                {40, "0"},
                                                                {40, "0"},
                                                                {40, "0"},
                                                                {40, "1"},
                                                                {40, "1"},
                                                                {40, "1"},
                                                                {40, "1"},
                                                                {10, "0"},
                                                                {20, "0"},
                                                                {30, "0"},
                                                                {10, "5"},
                                                                {20, "5"},
                                                                {30, "0"}})},
      {"ray that misses the field",
       Groups({{0, "RAY"}, {8, "0"}, {10, "100"}, {20, "100"}, {11, "1"}, {21, "1"}})},
  };
  for (const auto& [name, entity] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ConvertEntities(entity), FARROW3_STATUS_NOTHING);
  }
}

// The minor axis is the major axis turned 90 degrees counter-clockwise and scaled by the ratio:
// (0, 10) gives (-5, 0). Parameter 0 therefore lies at the top and parameter π/2 at the left end.
TEST_F(DxfGeometryTest, AnEllipseIsTracedByItsParameter) {
  // Major axis 10 along Y, minor 5: the quarter from the top to the left.
  const std::string ellipse = Groups({{0, "ELLIPSE"},
                                      {8, "0"},
                                      {10, "0"},
                                      {20, "0"},
                                      {11, "0"},
                                      {21, "10"},
                                      {40, "0.5"},
                                      {41, "0"},
                                      {42, Num(std::acos(-1) / 2)}});
  ASSERT_EQ(ConvertEntities(ellipse), FARROW3_STATUS_OK);
  const Points points = Output();
  ASSERT_EQ(points.size(), 10u);  // 90 degrees: 9 segments
  EXPECT_EQ(points.front(), P(0, 1000, kFirst));
  EXPECT_EQ(points.back(), P(-500, 0, kLast));
}

// Three vertices give four points. The closing side ends on a repeat of the start marked
// kClosedLast, which tells a closed outline from an open one ending in kLast.
TEST_F(DxfGeometryTest, AClosedPolylineEndsOnItsStart) {
  ASSERT_EQ(ConvertEntities(LwPolyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, true)), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(),
            (Points{P(0, 0, kFirst), P(1000, 0, kInner), P(1000, 1000, kInner), P(0, 0, kClosedLast)}));
}

// A bulge is the tangent of a quarter of the arc's angle, so ±1 means 4 × atan(1) = 180 degrees,
// and the sign gives the direction. Here the centre is (5, 0) and the radius 5, half the chord.
TEST_F(DxfGeometryTest, ABulgeOfOneIsAHalfCircleCounterClockwise) {
  for (const double bulge : {1.0, -1.0}) {
    SCOPED_TRACE(bulge);
    ASSERT_EQ(ConvertEntities(LwPolyline({{0, 0, bulge}, {10, 0, 0}})), FARROW3_STATUS_OK);
    const Points points = Output();
    // 18 steps of 10 degrees make 19 points, which puts index 9 halfway round, straight below or
    // above the centre.
    ASSERT_EQ(points.size(), 19u);  // 180 degrees in steps of 10
    EXPECT_EQ(points.front(), P(0, 0, kFirst));
    // Counter-clockwise from the left end passes below the chord.
    EXPECT_EQ(points[9], P(500, bulge > 0 ? -500 : 500, kCurve));
    EXPECT_EQ(points.back(), P(1000, 0, kLast));
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
      // Rounding moves a coordinate by less than one count, so the distance from the centre
      // changes by less than √2, about 1.41. The tolerance of 1.5 just covers that.
      EXPECT_NEAR(std::hypot(points[i].x - 500, points[i].y), 500, 1.5) << i;
    }
  }
}

// The vertices are separate entities that follow the POLYLINE, so the outline depends on where the
// sequence ends. Both the skipping of frame vertices and the need for a SEQEND are checked.
TEST_F(DxfGeometryTest, APolylineTakesTheVerticesUpToItsEnd) {
  auto vertex = [](double x, double y, int flags = 0) {
    return Groups({{0, "VERTEX"}, {8, "0"}, {10, Num(x)}, {20, Num(y)}, {70, std::to_string(flags)}});
  };
  const std::string polyline = Groups({{0, "POLYLINE"}, {8, "0"}, {66, "1"}, {70, "0"}});
  const std::string seqend = Groups({{0, "SEQEND"}, {8, "0"}});
  // A spline frame vertex (flag 16) is left out.
  ASSERT_EQ(
      ConvertEntities(polyline + vertex(0, 0) + vertex(5, 5, 16) + vertex(10, 0) + vertex(10, 10) + seqend),
      FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(1000, 0, kInner), P(1000, 1000, kLast)}));
  // Vertices that are not closed by a SEQEND draw nothing.
  ASSERT_EQ(ConvertEntities(polyline + vertex(0, 0) + vertex(10, 0) + Line(0, 0, 10, 5)), FARROW3_STATUS_OK);
  // The unfinished polyline is dropped without an error, and the LINE that interrupts it is still
  // drawn.
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(1000, 500, kLast)}));
}

// Four control points of degree 3 need 4 + 3 + 1 = 8 knots. The 13 samples make 12 parameter
// steps, so index 6 falls on 0.5, where the control points weigh 1, 3, 3 and 1 eighths: x = (3 ×
// 10 + 10) / 8 = 5 and y = (3 × 10 + 3 × 10) / 8 = 7.5.
TEST_F(DxfGeometryTest, AClampedCubicSplineIsSampledThirteenTimes) {
  const std::string spline =
      Groups({{0, "SPLINE"}, {8, "0"},   {70, "8"}, {71, "3"},  {72, "8"}, {73, "4"},  {74, "0"},
              {40, "0"},     {40, "0"},  {40, "0"}, {40, "0"},  {40, "1"}, {40, "1"},  {40, "1"},
              {40, "1"},     {10, "0"},  {20, "0"}, {30, "0"},  {10, "0"}, {20, "10"}, {30, "0"},
              {10, "10"},    {20, "10"}, {30, "0"}, {10, "10"}, {20, "0"}, {30, "0"}});
  ASSERT_EQ(ConvertEntities(spline), FARROW3_STATUS_OK);
  const Points points = Output();
  ASSERT_EQ(points.size(), 13u);
  EXPECT_EQ(points.front(), P(0, 0, kFirst));
  EXPECT_EQ(points[6], P(500, 750, kCurve));  // the middle of a cubic Bézier
  EXPECT_EQ(points.back(), P(1000, 0, kLast));
}

// The middle weight of √0.5 is what makes the curve circular. If the weights were ignored, the
// middle sample would be (7.5, 7.5), about 1061 counts from the centre instead of 1000, far
// outside the tolerance.
TEST_F(DxfGeometryTest, ARationalSplineFollowsItsWeights) {
  // A quarter circle of radius 10 as a rational quadratic.
  const std::string spline = Groups(
      {{0, "SPLINE"}, {8, "0"},   {70, "4"}, {71, "2"}, {72, "6"},  {73, "3"},  {40, "0"},
       {40, "0"},     {40, "0"},  {40, "1"}, {40, "1"}, {40, "1"},  {41, "1"},  {41, Num(std::sqrt(0.5))},
       {41, "1"},     {10, "10"}, {20, "0"}, {30, "0"}, {10, "10"}, {20, "10"}, {30, "0"},
       {10, "0"},     {20, "10"}, {30, "0"}});
  ASSERT_EQ(ConvertEntities(spline), FARROW3_STATUS_OK);
  const Points points = Output();
  ASSERT_EQ(points.size(), 13u);
  for (const TMcVect& p : points) EXPECT_NEAR(std::hypot(p.x, p.y), 1000, 1.5);
}

// An XLINE is cut at the field's edge in both directions, while a RAY keeps its starting point and
// is cut at the far end alone. The direction need not have length 1: (0, 2) still ends at 5000. A
// vertical ray also covers a direction with no x component.
TEST_F(DxfGeometryTest, RaysAndConstructionLinesAreCutToTheField) {
  const std::string diagonal =
      Groups({{0, "XLINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "0.7071"}, {21, "0.7071"}});
  ASSERT_EQ(ConvertEntities(diagonal), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(-5000, -5000, kFirst), P(5000, 5000, kLast)}));
  const std::string leftwards = Groups({{0, "RAY"}, {8, "0"}, {10, "10"}, {20, "3"}, {11, "-1"}, {21, "0"}});
  ASSERT_EQ(ConvertEntities(leftwards), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(1000, 300, kFirst), P(-5000, 300, kLast)}));
  const std::string upwards = Groups({{0, "RAY"}, {8, "0"}, {10, "-20"}, {20, "0"}, {11, "0"}, {21, "2"}});
  ASSERT_EQ(ConvertEntities(upwards), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(-2000, 0, kFirst), P(-2000, 5000, kLast)}));
}

// The file lists the corners as (0, 0), (10, 0), (0, 10), (10, 10). Joined in that order, two
// sides would cross like a bow tie; swapping the last two walks around the square.
TEST_F(DxfGeometryTest, ASolidIsOutlinedCornerOneTwoFourThree) {
  auto solid = [](double x3, double y3) {
    return Groups({{0, "SOLID"},
                   {8, "0"},
                   {10, "0"},
                   {20, "0"},
                   {11, "10"},
                   {21, "0"},
                   {12, Num(x3)},
                   {22, Num(y3)},
                   {13, "10"},
                   {23, "10"}});
  };
  ASSERT_EQ(ConvertEntities(solid(0, 10)), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(1000, 0, kInner), P(1000, 1000, kInner), P(0, 1000, kInner),
                              P(0, 0, kClosedLast)}));
  // A triangle: corner 3 on corner 4.
  ASSERT_EQ(ConvertEntities(solid(10, 10)), FARROW3_STATUS_OK);
  // The repeated corner adds no point of its own: the triangle has four points, where the square
  // has five.
  EXPECT_EQ(Output(),
            (Points{P(0, 0, kFirst), P(1000, 0, kInner), P(1000, 1000, kInner), P(0, 0, kClosedLast)}));
}

// Layer 0 carries the linetype, so entities on it are dashed without naming one themselves.
// Positive elements are dashes, negative ones gaps and zero a dot, with lengths in drawing units.
DxfDrawing Dashed(const std::vector<double>& elements, const std::string& entities) {
  return {.tables = LinetypeTable({{"DASH", elements}}) + LayerTable({{"0", "DASH"}}), .entities = entities};
}

// The pattern repeats every 3 mm, so dashes start at 0, 3, 6 and 9, and the last is cut short by
// the end of the line at 10.
TEST_F(DxfGeometryTest, ADashedLineIsCutIntoItsDashes) {
  ASSERT_EQ(ConvertDrawing(Dashed({2, -1}, Line(0, 0, 10, 0))), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(200, 0, kLast), P(300, 0, kFirst), P(500, 0, kLast),
                              P(600, 0, kFirst), P(800, 0, kLast), P(900, 0, kFirst), P(1000, 0, kLast)}));
  // A dot is as long as the spot; the pattern starts anew on every stroke.
  ASSERT_EQ(ConvertDrawing(Dashed({0, -1}, Line(0, 0, 3, 0) + Line(0, 5, 3, 5))), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(),
            (Points{P(0, 0, kFirst), P(10, 0, kLast), P(110, 0, kFirst), P(120, 0, kLast), P(220, 0, kFirst),
                    P(230, 0, kLast), P(0, 500, kFirst), P(10, 500, kLast), P(110, 500, kFirst),
                    P(120, 500, kLast), P(220, 500, kFirst), P(230, 500, kLast)}));
}

// Dash lengths are measured along the path, 2 + 4 = 6 mm in total. The first dash uses 2 mm before
// the corner and 1 mm after it, keeping the corner as an inner point. The gap ends at (2, 2), and
// the second dash is cut off after 2 mm by the end of the path.
TEST_F(DxfGeometryTest, ADashGoesOnAroundACorner) {
  ASSERT_EQ(ConvertDrawing(Dashed({3, -1}, LwPolyline({{0, 0, 0}, {2, 0, 0}, {2, 4, 0}}))),
            FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(200, 0, kInner), P(200, 100, kLast), P(200, 200, kFirst),
                              P(200, 400, kLast)}));
}

TEST_F(DxfGeometryTest, DashesOfACircleStayOnTheCircle) {
  // 5 mm on, 5 mm off around a circumference of about 62.8 mm: 7 dashes.
  ASSERT_EQ(ConvertDrawing(Dashed({5, -5}, Circle(0, 0, 10))), FARROW3_STATUS_OK);
  const Points points = Output();
  // The pattern repeats every 10 mm: six dashes fit in full, and a seventh starts at 60 mm and
  // stops where the circle closes.
  EXPECT_EQ(FirstPoints(points), 7);
  EXPECT_EQ(points.front(), P(1000, 0, kFirst));
  // A dash may end partway along a flattened segment. The middle of a 10 degree chord lies 1000 ×
  // (1 - cos 5°), about 3.8 counts, inside the circle, hence a wider tolerance than for the
  // undashed curves.
  for (const TMcVect& p : points) EXPECT_NEAR(std::hypot(p.x, p.y), 1000, 5) << p;
}

// The block's base point is subtracted first, then come scale, rotation and the move to the
// insertion point. With base (1, 1), the end (2, 2) becomes (1, 1), scaled (2, 3), and lands on
// (12, 13).
TEST_F(DxfGeometryTest, BlockCopiesArePlacedScaledAndTurned) {
  const std::string block = Block("B", Line(1, 1, 2, 2), 1, 1);
  const std::string scaled =
      Groups({{0, "INSERT"}, {8, "0"}, {2, "B"}, {10, "10"}, {20, "10"}, {41, "2"}, {42, "3"}});
  ASSERT_EQ(ConvertDrawing({.blocks = block, .entities = scaled}), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(1000, 1000, kFirst), P(1200, 1300, kLast)}));

  // Two columns 5 apart, turned by 90 degrees: the second copy lies 5 up.
  const std::string turned = Block("T", Line(0, 0, 1, 0));
  // The column spacing is turned together with the copy, so an offset of (5, 0) becomes (0, 5).
  const std::string array =
      Groups({{0, "INSERT"}, {8, "0"}, {2, "T"}, {10, "0"}, {20, "0"}, {50, "90"}, {70, "2"}, {44, "5"}});
  ASSERT_EQ(ConvertDrawing({.blocks = turned, .entities = array}), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(0, 100, kLast), P(0, 500, kFirst), P(0, 600, kLast)}));

  // Rows and columns: 2 × 3 copies.
  const std::string grid = Groups(
      {{0, "INSERT"}, {8, "0"}, {2, "T"}, {10, "0"}, {20, "0"}, {70, "3"}, {71, "2"}, {44, "2"}, {45, "1"}});
  ASSERT_EQ(ConvertDrawing({.blocks = turned, .entities = grid}), FARROW3_STATUS_OK);
  EXPECT_EQ(FirstPoints(Output()), 6);
  // The last copy is in column 3 and row 2, offset by (2 × 2, 1 × 1) = (4, 1), so its line ends at
  // (5, 1).
  EXPECT_EQ(Output().back(), P(500, 100, kLast));
}

TEST_F(DxfGeometryTest, NestedBlocksApplyTheInnerPlacementFirst) {
  const std::string blocks =
      Block("INNER", Line(0, 0, 1, 0)) +
      Block("OUTER",
            Groups({{0, "INSERT"}, {8, "0"}, {2, "INNER"}, {10, "1"}, {20, "0"}, {41, "2"}, {42, "2"}}));
  const std::string outer = Groups({{0, "INSERT"}, {8, "0"}, {2, "OUTER"}, {10, "5"}, {20, "5"}, {50, "90"}});
  // Applying the placements the other way round would give (11, 10)-(11, 12), so the result tells
  // the two orders apart.
  ASSERT_EQ(ConvertDrawing({.blocks = blocks, .entities = outer}), FARROW3_STATUS_OK);
  // Inner: (0,0)-(2,0) moved to (1,0)-(3,0); outer: turned to (0,1)-(0,3), moved by (5,5).
  EXPECT_EQ(Output(), (Points{P(500, 600, kFirst), P(500, 800, kLast)}));
}

// Joining merges the shared point (10, 0) into one kInner point, leaving a single stroke. The
// second conversion changes joinDxf alone, so the two strokes it gives are due to that setting.
TEST_F(DxfGeometryTest, LinesMeetingEndToStartAreJoinedOnRequest) {
  TMcParam param =
      DefaultParam(WriteDrawing(DxfDrawing{.entities = Line(0, 0, 10, 0) + Line(10, 0, 10, 10)}.Text()));
  param.joinDxf = 1;
  ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(1000, 0, kInner), P(1000, 1000, kLast)}));
  param.joinDxf = 0;
  ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
  EXPECT_EQ(FirstPoints(Output()), 2);
}

TEST_F(DxfGeometryTest, CurvesAreFlattenedForTheOutputSize) {
  // The drawing is 20 mm wide; fitted to 1 mm, the circle of radius 10
  // becomes 0.5 mm across: 5 spot sizes of radius, 5 × 6 segments.
  TMcParam param = DefaultParam(WriteDrawing(DxfDrawing{.entities = Circle(0, 0, 10)}.Text()));
  param.ratioType = FARROW3_RATIO_BY_WIDTH;
  param.sizeX = 1000;
  ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
  // 30 segments plus the repeated start make 31 points. Flattened at the drawing's own size, the
  // radius would be 100 spot sizes and the cap of 36 segments would give 37 points, so the scale
  // must be known before curves are divided.
  EXPECT_EQ(Value(result_.count), 31);
}

}  // namespace
}  // namespace farrow::testing
