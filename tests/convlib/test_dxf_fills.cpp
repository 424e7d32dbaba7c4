// Fills of HATCH and SOLID: lines at the caller's pitch on the output,
// across the area between the boundaries, in alternating directions, with
// islands left empty and vertices on a scan line counted right.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/convlib/dxf_fill_fixture.h"

namespace farrow::testing {
namespace {

using Points = std::vector<TMcVect>;

// Counts of a positive drawing coordinate: the output rounds away from zero.
int16_t Counts(double millimetres) { return static_cast<int16_t>(std::ceil(millimetres * 100)); }

// A line drawn before the fills, which the output begins with.
const std::string kFrame = Line(0, 0, 10, 10);
const Points kFramePoints{P(0, 0, kFirst), P(1000, 1000, kLast)};

class DxfFillTest : public DxfTest {
 protected:
  // 1:1 unless said otherwise: a pitch of 1000 µm is 1 mm of the drawing.
  int32_t ConvertFilled(const std::string& entities, int32_t pitch = 1000, int32_t axis = 0) {
    TMcParam param = DefaultParam(WriteDrawing(DxfDrawing{.entities = entities}.Text()));
    param.fillPitch = pitch;
    param.fillAxis = axis;
    return Convert(param);
  }
  // The output after the frame line.
  Points Fills() const {
    Points points = Output();
    EXPECT_GE(points.size(), kFramePoints.size());
    EXPECT_EQ(Points(points.begin(), points.begin() + 2), kFramePoints);
    return Points(points.begin() + 2, points.end());
  }
};

TEST_F(DxfFillTest, ASquareIsFilledFromTheTopDownInAlternatingDirections) {
  ASSERT_EQ(ConvertFilled(kFrame + Hatch({Square(0, 0, 10)})), FARROW3_STATUS_OK);
  EXPECT_EQ(Fills(), FillLines({{0, 900, 1000, 900},
                                {1000, 800, 0, 800},
                                {0, 700, 1000, 700},
                                {1000, 600, 0, 600},
                                {0, 500, 1000, 500},
                                {1000, 400, 0, 400},
                                {0, 300, 1000, 300},
                                {1000, 200, 0, 200},
                                {0, 100, 1000, 100}}));
}

TEST_F(DxfFillTest, AHatchAloneIsFilledWithinItsOwnBounds) {
  // Its boundary is not drawn, but it places the drawing all the same: the
  // same lines as beside a frame of the same size.
  ASSERT_EQ(ConvertFilled(Hatch({Square(0, 0, 10)}), 2500), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), FillLines({{0, 750, 1000, 750}, {1000, 500, 0, 500}, {0, 250, 1000, 250}}));
  // A boundary beyond the other lines widens the drawing: fills and lines
  // keep their places at 1:1.
  ASSERT_EQ(ConvertFilled(Line(0, 0, 1, 1) + Hatch({Square(0, 0, 10)}), 5000), FARROW3_STATUS_OK);
  Points expected{P(0, 0, kFirst), P(100, 100, kLast)};
  for (const TMcVect& p : FillLines({{0, 500, 1000, 500}})) expected.push_back(p);
  EXPECT_EQ(Output(), expected);
}

TEST_F(DxfFillTest, VerticalLinesRunFromTheLeftFirstDownwards) {
  ASSERT_EQ(ConvertFilled(kFrame + Hatch({Square(0, 0, 10)}), 2500, 1), FARROW3_STATUS_OK);
  EXPECT_EQ(Fills(), FillLines({{250, 1000, 250, 0}, {500, 0, 500, 1000}, {750, 1000, 750, 0}}));
}

TEST_F(DxfFillTest, ThePitchIsMeasuredOnTheOutputAcrossTheLines) {
  // 10 mm become 20 mm wide and 10 mm high: 2 mm of pitch is 1 mm of the
  // drawing across vertical lines, 2 mm across horizontal ones.
  struct Case {
    int32_t axis;
    std::size_t lines;
  };
  for (const Case& c : {Case{1, 9}, Case{0, 4}, Case{2, 4}}) {  // only 1 asks for vertical lines
    SCOPED_TRACE(c.axis);
    TMcParam param =
        DefaultParam(WriteDrawing(DxfDrawing{.entities = kFrame + Hatch({Square(0, 0, 10)})}.Text()));
    param.ratioType = FARROW3_RATIO_FREE;
    param.sizeX = 20000;
    param.sizeY = 10000;
    param.fillPitch = 2000;
    param.fillAxis = c.axis;
    ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
    EXPECT_EQ(Output().size(), 2 + 2 * c.lines);
  }
}

TEST_F(DxfFillTest, AnIslandStaysEmpty) {
  ASSERT_EQ(ConvertFilled(kFrame + Hatch({Square(0, 0, 10), Square(3, 3, 4)}), 2000), FARROW3_STATUS_OK);
  EXPECT_EQ(Fills(), FillLines({{0, 800, 1000, 800},
                                {1000, 600, 700, 600},
                                {300, 600, 0, 600},
                                {0, 400, 300, 400},
                                {700, 400, 1000, 400},
                                {1000, 200, 0, 200}}));
}

TEST_F(DxfFillTest, TheHatchStyleChoosesWhichEdgePathsCount) {
  // A square with a circle inside, both given edge by edge; the circle is
  // marked outermost (16), not external (1).
  const std::vector<std::string> paths{EdgePath(SquareEdges(0, 0, 10), 1),
                                       EdgePath({ArcEdge(5, 5, 2, 0, 360)}, 16)};
  const double chord = std::sqrt(3.0);  // half the circle's chord 1 mm from its centre
  const Points withIsland = FillLines({{0, 900, 1000, 900},
                                       {1000, 800, 0, 800},
                                       {0, 700, 1000, 700},
                                       {1000, 600, Counts(5 + chord), 600},
                                       {Counts(5 - chord), 600, 0, 600},
                                       {0, 500, 300, 500},
                                       {700, 500, 1000, 500},
                                       {1000, 400, Counts(5 + chord), 400},
                                       {Counts(5 - chord), 400, 0, 400},
                                       {0, 300, 1000, 300},
                                       {1000, 200, 0, 200},
                                       {0, 100, 1000, 100}});
  const Points wholeSquare = FillLines({{0, 900, 1000, 900},
                                        {1000, 800, 0, 800},
                                        {0, 700, 1000, 700},
                                        {1000, 600, 0, 600},
                                        {0, 500, 1000, 500},
                                        {1000, 400, 0, 400},
                                        {0, 300, 1000, 300},
                                        {1000, 200, 0, 200},
                                        {0, 100, 1000, 100}});
  struct Case {
    int style;
    const Points* fills;
  };
  for (const Case& c : {Case{0, &withIsland}, Case{1, &withIsland}, Case{2, &wholeSquare}}) {
    SCOPED_TRACE(c.style);
    ASSERT_EQ(ConvertFilled(kFrame + Hatch(paths, c.style)), FARROW3_STATUS_OK);
    EXPECT_EQ(Fills(), *c.fills);
  }
}

TEST_F(DxfFillTest, AVertexOnAScanLineCountsOnceWhereTheBoundaryPassesAndNeverMakesAnEmptyLine) {
  struct Case {
    const char* name;
    std::string hatch;
    Points fills;
  };
  const std::vector<Case> cases{
      // The top edge dips to (5, 4): at y = 4 the boundary only touches.
      {"notch touching from above",
       Hatch({PolylinePath({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 4, 0}, {0, 10, 0}})}, 0),
       {}},
      // A triangle island whose top (5, 6) lies on a scan line.
      {"island touching from below",
       Hatch({Square(0, 0, 10), PolylinePath({{3, 2, 0}, {7, 2, 0}, {5, 6, 0}})}),
       {}},
      // (10, 5) splits the right side: the boundary passes through it.
      {"vertex the boundary passes",
       Hatch({PolylinePath({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {10, 10, 0}, {0, 10, 0}})}),
       {}},
      // The same square starting at (10, 5): the path's first and last
      // crossings meet there.
      {"first vertex the boundary passes",
       Hatch({PolylinePath({{10, 5, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}, {10, 0, 0}})}),
       {}},
      // A U whose floor runs along y = 4 between (7, 4) and (3, 4).
      {"floor along a scan line",
       Hatch({PolylinePath(
           {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {7, 10, 0}, {7, 4, 0}, {3, 4, 0}, {3, 10, 0}, {0, 10, 0}})}),
       {}},
      // An L whose step runs along y = 4: the boundary goes on upwards.
      {"step along a scan line",
       Hatch({PolylinePath({{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {5, 4, 0}, {5, 10, 0}, {0, 10, 0}})}),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(ConvertFilled(kFrame + c.hatch, 2000), FARROW3_STATUS_OK);
    const Points fills = Fills();
    ASSERT_EQ(fills.size() % 2, 0u);
    for (std::size_t i = 0; i < fills.size(); i += 2) {
      EXPECT_FALSE(fills[i].x == fills[i + 1].x && fills[i].y == fills[i + 1].y) << fills[i];
    }
  }
  // The lines through the vertices: the notch's and the U's third scan
  // line, y = 4 (two lines each above it), the island's second, y = 6, the
  // squares' fifth, y = 5, the L's third, y = 4 (one line each above it).
  struct Through {
    std::size_t caseIndex;
    int32_t pitch;
    std::size_t firstPoint;
    Points line;
  };
  for (const Through& t : {Through{0, 2000, 8, FillLines({{0, 400, 1000, 400}})},
                           Through{1, 2000, 2, FillLines({{1000, 600, 0, 600}})},
                           Through{2, 1000, 8, FillLines({{0, 500, 1000, 500}})},
                           Through{3, 1000, 8, FillLines({{0, 500, 1000, 500}})},
                           Through{4, 2000, 8, FillLines({{0, 400, 1000, 400}})},
                           Through{5, 2000, 4, FillLines({{0, 400, 1000, 400}})}}) {
    SCOPED_TRACE(cases[t.caseIndex].name);
    ASSERT_EQ(ConvertFilled(kFrame + cases[t.caseIndex].hatch, t.pitch), FARROW3_STATUS_OK);
    const Points fills = Fills();
    ASSERT_GE(fills.size(), t.firstPoint + 2);
    EXPECT_EQ(Points(fills.begin() + t.firstPoint, fills.begin() + t.firstPoint + 2), t.line);
  }
}

TEST_F(DxfFillTest, AnAreaInNegativeCoordinatesIsFilledWhole) {
  const std::string entities = Line(-20, -20, -10, -10) + Hatch({Square(-20, -20, 10)});
  ASSERT_EQ(ConvertFilled(entities, 2500), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(),
            (Points{P(-2000, -2000, kFirst), P(-1000, -1000, kLast), P(-2000, -1250, kFillFirst),
                    P(-1000, -1250, kFillLast), P(-1000, -1500, kFillFirst), P(-2000, -1500, kFillLast),
                    P(-2000, -1750, kFillFirst), P(-1000, -1750, kFillLast)}));
}

TEST_F(DxfFillTest, BulgesAndArcEdgesAreCrossedWhereTheArcsRun) {
  // The lower half of a circle of radius 5 about (5, 0), as a polyline
  // with a bulge and as a clockwise arc edge (its angles negated: from 0
  // down to -180 degrees) with a closing line.
  auto halfDisc = [](double y) {
    const double x = std::sqrt(25 - y * y);
    return std::array<int16_t, 2>{Counts(5 - x), Counts(5 + x)};
  };
  const auto [a1, b1] = halfDisc(-1);
  const auto [a2, b2] = halfDisc(-2);
  const auto [a3, b3] = halfDisc(-3);
  const auto [a4, b4] = halfDisc(-4);
  const Points expected =
      FillLines({{a1, -100, b1, -100}, {b2, -200, a2, -200}, {a3, -300, b3, -300}, {b4, -400, a4, -400}});
  const std::vector<std::string> hatches{
      Hatch({PolylinePath({{0, 0, 1}, {10, 0, 0}})}),
      Hatch({EdgePath({ArcEdge(5, 0, 5, 0, 180, false), LineEdge(0, 0, 10, 0)}, 1)}),
  };
  for (const std::string& hatch : hatches) {
    ASSERT_EQ(ConvertFilled(Line(0, -5, 10, 0) + hatch), FARROW3_STATUS_OK);
    const Points output = Output();
    EXPECT_EQ(Points(output.begin() + 2, output.end()), expected);
  }
}

TEST_F(DxfFillTest, ABoundaryOfManyVerticesCostsWhatTheScanLinesCross) {
  // A circle of 40,000 vertices and 2,000 scan lines: each line meets two
  // of its sides, far within the work a drawing may take, though looking
  // at every side for every line would not be.
  constexpr int kVertices = 40000;
  std::vector<std::array<double, 3>> circle;
  for (int i = 0; i < kVertices; ++i) {
    const double angle = 2 * std::acos(-1.0) * i / kVertices;
    circle.push_back({40 * std::cos(angle), 40 * std::sin(angle), 0});
  }
  ASSERT_EQ(ConvertFilled(Line(-40, -40, 40, 40) + Hatch({PolylinePath(circle)}), 40), FARROW3_STATUS_OK);
  const Points output = Output();
  ASSERT_EQ(output.size(), 2 + 2 * 1999u);
  // The middle line (the thousandth, running right to left) spans the
  // whole circle.
  EXPECT_EQ(output[2 + 2 * 999], P(4000, 0, kFillFirst));
  EXPECT_EQ(output[2 + 2 * 999 + 1], P(-4000, 0, kFillLast));
}

TEST_F(DxfFillTest, ASolidTriangleIsOutlinedAndFilled) {
  ASSERT_EQ(ConvertFilled(Solid({{{0, 0}, {10, 0}, {0, 10}, {0, 10}}}), 2000), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(1000, 0, kInner), P(0, 1000, kInner), P(0, 0, kClosedLast),
                              P(0, 800, kFillFirst), P(200, 800, kFillLast), P(400, 600, kFillFirst),
                              P(0, 600, kFillLast), P(0, 400, kFillFirst), P(600, 400, kFillLast),
                              P(800, 200, kFillFirst), P(0, 200, kFillLast)}));
}

TEST_F(DxfFillTest, ASolidScanLineThroughACornerFillsOnce) {
  // A diamond whose left and right corners lie on the scan line y = 5, and
  // a triangle whose corner (10, 5) does.
  struct Case {
    std::string solid;
    std::size_t outlinePoints;
  };
  for (const Case& c : {Case{Solid({{{5, 0}, {10, 5}, {0, 5}, {5, 10}}}), 5},
                        Case{Solid({{{0, 0}, {10, 5}, {0, 10}, {0, 10}}}), 4}}) {
    ASSERT_EQ(ConvertFilled(c.solid, 5000), FARROW3_STATUS_OK);
    const Points output = Output();
    EXPECT_EQ(Points(output.begin() + c.outlinePoints, output.end()), FillLines({{0, 500, 1000, 500}}));
  }
}

TEST_F(DxfFillTest, OrderedOutputPutsTheFillLinesFirstAndNeverJoinsThem) {
  // The frame's end touches the fill lines' ends; joining leaves them apart.
  TMcParam param = DefaultParam(
      WriteDrawing(DxfDrawing{.entities = Line(10, 5, 20, 5) + Hatch({Square(0, 0, 10)})}.Text()));
  param.fillPitch = 5000;
  param.orderType = FARROW3_ORDER_NEAREST;
  param.joinDxf = 1;
  ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 500, kFillFirst), P(1000, 500, kFillLast), P(1000, 500, kFirst),
                              P(2000, 500, kLast)}));
}

TEST_F(DxfFillTest, AnUnknownOrderKeepsTheFileOrderAfterTheFillLines) {
  TMcParam param = DefaultParam(
      WriteDrawing(DxfDrawing{.entities = Line(10, 5, 20, 5) + Hatch({Square(0, 0, 10)})}.Text()));
  param.fillPitch = 5000;
  ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(1000, 500, kFirst), P(2000, 500, kLast), P(0, 500, kFillFirst),
                              P(1000, 500, kFillLast)}));
  // Any order but the file's runs the ordering step, even one it does not
  // know: the fill lines come first, the rest stays in file order.
  for (const int32_t order : {6, -1}) {
    SCOPED_TRACE(order);
    param.orderType = order;
    ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
    EXPECT_EQ(Output(), (Points{P(0, 500, kFillFirst), P(1000, 500, kFillLast), P(1000, 500, kFirst),
                                P(2000, 500, kLast)}));
  }
}

TEST_F(DxfFillTest, WithoutAPitchNothingIsFilled) {
  for (const int32_t pitch : {0, -1000}) {
    ASSERT_EQ(ConvertFilled(kFrame + Hatch({Square(0, 0, 10)}), pitch), FARROW3_STATUS_OK);
    EXPECT_EQ(Output(), kFramePoints);
  }
}

TEST_F(DxfFillTest, FillLinesAreDashedByTheirLinetype) {
  const std::string hatch = Groups({{0, "HATCH"}, {8, "0"}, {6, "DASH"}, {91, "1"}}) + Square(0, 0, 10) +
                            Groups({{75, "0"}, {76, "1"}});
  const DxfDrawing drawing{.tables = LinetypeTable({{"DASH", {4, -2}}}) + LayerTable({{"0", "CONTINUOUS"}}),
                           .entities = kFrame + hatch};
  TMcParam param = DefaultParam(WriteDrawing(drawing.Text()));
  param.fillPitch = 5000;
  ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
  // The dash ends where the pattern says, not joined to anything.
  EXPECT_EQ(Fills(),
            (Points{P(0, 500, kFirst), P(400, 500, kLast), P(600, 500, kFirst), P(1000, 500, kFillLast)}));
}

}  // namespace
}  // namespace farrow::testing
