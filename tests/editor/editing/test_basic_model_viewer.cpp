// What the viewer draws: strokes with their curves, the write-order numbers,
// the selection's colours and points, the canvas, grid and frames, the
// previews, and what it leaves out when it lies off screen.
#include "editor/editing/viewer/basic_model_viewer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "editor/editing/viewer/model_viewer_offset.h"
#include "editor/model/mdl_group.h"
#include "tests/editor/editing/recording_surface.h"
#include "tests/editor/model/model_fixture.h"

namespace quillet {
namespace {

using test::DrawnPolyline;
using test::RecordingSurface;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// One pixel per millimetre: a 2001-pixel canvas over 2001 mm, so that model
// (x, y) lands on pixel (1030 + x / 1000, 1030 - y / 1000).
constexpr int kCentre = 1030;
// The canvas of 2001 pixels has a margin of 30 on each side, so it runs from pixel 30 to 2030 and
// its centre is 30 + 1000 = 1030.
constexpr int kTotal = 2061;

// Model y grows upwards and pixel y downwards, hence the minus. The division drops fractions, so
// pass whole millimetres.
PixelPoint Px(int32_t x, int32_t y) { return {kCentre + x / 1000, kCentre - y / 1000}; }

// Each test gets a fresh viewer on a fresh surface. surface_ is declared before viewer_, so it is
// destroyed after the viewer that was given its address.
class ViewerTest : public ::testing::Test {
 protected:
  ViewerTest() : settings_(testing::DefaultModelSettings()), surface_({0, 0, kTotal, kTotal}) {
    viewer_.SetEditSize(2001000);
    viewer_.SetBaseSize(2001);
    viewer_.SetCanvas(&surface_);
  }

  void AddLine(MdlGroup& group, Line stroke) {
    group.addChild(testing::MakeLine(settings_, std::move(stroke)));
  }

  ModelSettings settings_;
  RecordingSurface surface_;
  BasicModelViewer viewer_;
};

TEST_F(ViewerTest, TransformPutsTheOriginAtTheCanvasCentre) {
  ASSERT_EQ(viewer_.transform().canvasSize(), 2001);
  EXPECT_EQ(viewer_.PixelOf({0, 0, 0}), (PixelPoint{kCentre, kCentre}));
  EXPECT_EQ(viewer_.PixelOf({250000, -40000, 0}), Px(250000, -40000));
}

// One curve point with straight points on both sides adds no samples: the polyline holds just the
// four points of the stroke.
TEST_F(ViewerTest, LoneCurvePointBetweenStraightPointsDrawsStraight) {
  const Line stroke{{0, 0, 0}, {100000, 0, kAttributeSpline}, {100000, 100000, 0}, {200000, 100000, 0}};
  viewer_.DrawStroke(stroke, kBlack);
  const auto lines = surface_.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0].points, ElementsAre(Px(0, 0), Px(100000, 0), Px(100000, 100000), Px(200000, 100000)));
  EXPECT_EQ(lines[0].colour, kBlack);
  // The last point's own pixel.
  ASSERT_EQ(surface_.pixels.size(), 1u);
  EXPECT_EQ(surface_.pixels[0].rect.left, Px(200000, 100000).x);
}

// The first two segments have sides of 3 and 4 pixels and so are exactly 5 long, which tests the
// limit itself. The last, about 6.4 long, is also expected without a point in between.
TEST_F(ViewerTest, CurveSegmentsOfFivePixelsOrLessDrawStraight) {
  const Line stroke{{0, 0, 0}, {3000, 4000, kAttributeSpline}, {6000, 0, kAttributeSpline}, {11000, 4000, 0}};
  viewer_.DrawStroke(stroke, kBlack);
  const auto lines = surface_.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0].points, ElementsAre(Px(0, 0), Px(3000, 4000), Px(6000, 0), Px(11000, 4000)));
}

// Four nodes on a parabola, equally spaced in x: the cubic through them is
// that parabola, so every sample must lie on it.
TEST_F(ViewerTest, CurveRunFollowsTheCubicThroughItsNodes) {
  // Node r lies 100 r pixels to the right of the centre and 20 r² pixels above it, so node 2 is at
  // pixel (1230, 950).
  const auto node = [](int r) { return VecPoint{100000 * r, 20000 * r * r, 0}; };
  Line stroke{node(-1), node(0), node(1), node(2)};
  // Only the two inner nodes are marked, yet the segments to the outer nodes must curve as well.
  stroke[1].attribute = stroke[2].attribute = kAttributeSpline;
  viewer_.DrawStroke(stroke, kBlue);
  const auto lines = surface_.Lines();
  ASSERT_EQ(lines.size(), 1u);
  const std::vector<PixelPoint>& points = lines[0].points;
  // Three segments of 100 pixels, a sample every 5: about 20 each.
  EXPECT_GE(points.size(), 55u);
  EXPECT_EQ(points.front(), viewer_.PixelOf(node(-1)));
  EXPECT_EQ(points.back(), viewer_.PixelOf(node(2)));
  for (const PixelPoint& p : points) {
    // Turns the pixel column back into r: column 1130 gives 1 and so row 1010. A straight chord
    // between two nodes would miss the parabola by up to 5 pixels, well over the tolerance of 1,
    // which only allows for rounding.
    const double r = (p.x - kCentre) / 100.0;
    EXPECT_NEAR(p.y, kCentre - 20 * r * r, 1.0) << p.x;
  }
  for (std::size_t i = 1; i < points.size(); ++i) EXPECT_GT(points[i].x, points[i - 1].x);
}

// The count goes through nested groups in child order: the loose line is 1 and the two lines
// inside the group are 2 and 3.
TEST_F(ViewerTest, WriteOrderNumbersCountStrokesOfAllObjectsAndRestartEveryRedraw) {
  MdlGroup root(&settings_);
  AddLine(root, {{0, 0, 0}, {50000, 0, 0}});
  auto group = std::make_unique<MdlGroup>(&settings_);
  AddLine(*group, {{0, 20000, 0}, {50000, 20000, 0}});
  AddLine(*group, {{0, 40000, 0}, {50000, 40000, 0}});
  root.addChild(std::move(group));

  viewer_.DrawGroup(root, false);
  viewer_.DrawGroup(root, true);  // the selected pass writes no numbers
  viewer_.DrawGroup(root, false);
  EXPECT_THAT(surface_.TextStrings(), ElementsAre("1", "2", "3", "1", "2", "3"));
  const test::DrawnText& second = surface_.texts[1];
  // The number stands 10 pixels to the left of and above the start of its stroke: (1030, 1010)
  // gives (1020, 1000).
  EXPECT_EQ(second.at, (PixelPoint{Px(0, 20000).x - 10, Px(0, 20000).y - 10}));
  EXPECT_EQ(second.style.colour, kGreen);
  EXPECT_EQ(second.style.pointSize, 7);
  // A green 4 x 4 square at each numbered start.
  const PixelPoint start = Px(0, 20000);
  const PixelRect square{start.x - 2, start.y - 2, start.x + 2, start.y + 2};
  EXPECT_TRUE(std::any_of(surface_.frames.begin(), surface_.frames.end(), [&](const test::DrawnRect& frame) {
    return frame.rect == square && frame.colour == kGreen;
  }));

  surface_.texts.clear();
  viewer_.SetWriteOrderDisplay(false);
  viewer_.DrawGroup(root, false);
  EXPECT_TRUE(surface_.texts.empty());
}

// An area of 110000 reaches 55000 to each side of the centre, edges included. One point outside is
// enough to turn the whole stroke red, even when its other end lies inside.
TEST_F(ViewerTest, StrokesLeavingTheMarkingAreaShowRedAtOnce) {
  viewer_.SetMarkingArea(110000);
  MdlGroup root(&settings_);
  AddLine(root, {{0, 0, 0}, {55000, -55000, 0}});      // up to the corner: inside
  AddLine(root, {{0, 0, 0}, {55001, 0, 0}});           // one micrometre beyond the right edge
  AddLine(root, {{-20000, 60000, 0}, {20000, 0, 0}});  // starts above the area
  viewer_.DrawGroup(root, false);
  const auto lines = surface_.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].colour, kBlack);
  EXPECT_EQ(lines[1].colour, kRed);
  EXPECT_EQ(lines[2].colour, kRed);
  viewer_.DrawGroup(*root.children()->at(1), true);  // selected: its marking and its source stroke
  const auto all = surface_.Lines();
  // The surface was not cleared, so two lines of the selected pass follow the three from before.
  // Red takes the place of the grey and blue used inside the area.
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[3].colour, kRed);
  EXPECT_EQ(all[4].colour, kRed);
}

TEST_F(ViewerTest, SelectedObjectDrawsMarkingGreySourceBlueAndItsPoints) {
  viewer_.SetMarkingArea(110000);
  MdlGroup root(&settings_);
  AddLine(root, {{0, 0, 0}, {50000, 0, 0}, {50000, 30000, 0}});
  const Model& line = *root.children()->front();
  ASSERT_TRUE(line.showsPoints());
  viewer_.DrawGroup(line, true);
  const auto lines = surface_.Lines();
  ASSERT_EQ(lines.size(), 2u);
  // The grey marking comes first and the blue source stroke after it, so blue stays visible where
  // the two coincide.
  EXPECT_EQ(lines[0].colour, kGrey);
  EXPECT_EQ(lines[1].colour, kBlue);
  std::vector<PixelRect> squares;
  for (const test::DrawnRect& frame : surface_.frames) {
    // Checked on every frame, so it also shows that the selected pass draws no green start
    // squares.
    EXPECT_EQ(frame.colour, kBlack);
    squares.push_back(frame.rect);
  }
  // Right and bottom lie one past the last pixel, so these squares are 5 wide with the point in
  // the middle; the green ones at numbered starts are 4 wide.
  const auto around = [](PixelPoint p) { return PixelRect{p.x - 2, p.y - 2, p.x + 3, p.y + 3}; };
  EXPECT_THAT(squares, ElementsAre(around(Px(0, 0)), around(Px(50000, 0)), around(Px(50000, 30000))));
}

// The root is empty, so the circles come from the unselected pass itself and not from an object.
TEST_F(ViewerTest, PositionMarkerIsTwoRedCirclesAfterTheDocument) {
  MdlGroup root(&settings_);
  viewer_.SetPositionMarker(true, 30000, -10000);
  viewer_.DrawGroup(root, false);
  ASSERT_EQ(surface_.circles.size(), 2u);
  EXPECT_EQ(surface_.circles[0].centre, Px(30000, -10000));
  EXPECT_EQ(surface_.circles[0].radius, 8);
  EXPECT_EQ(surface_.circles[1].radius, 7);
  EXPECT_EQ(surface_.circles[0].colour, kRed);
  surface_.circles.clear();
  viewer_.SetPositionMarker(false, 0, 0);
  viewer_.DrawGroup(root, false);
  EXPECT_TRUE(surface_.circles.empty());
}

// At zoom 30000 the window shows about a millimetre: the thousands of
// strokes elsewhere must reach the surface not at all, yet still count.
TEST_F(ViewerTest, StrokesOffScreenReachNothingButStillCount) {
  RecordingSurface window({1000, 1000, 2280, 1800});
  viewer_.SetZoom(30000);
  viewer_.SetCanvas(&window);
  MdlGroup root(&settings_);
  for (int i = 0; i < 2000; ++i) {
    // The strokes lie 400 apart, from y -400 down to -800000, and are long curves that would need
    // many samples if they were drawn.
    const int32_t y = -400 * (i + 1);
    AddLine(root,
            {{0, y, 0}, {300000, y, kAttributeSpline}, {600000, y + 500, kAttributeSpline}, {900000, y, 0}});
  }
  // Pixel (1640, 1400) is the middle of the window. Turning it back into model units after the
  // zoom is set keeps the last stroke in view.
  const int32_t middleX = viewer_.transform().ToModelX(1640);
  const int32_t middleY = viewer_.transform().ToModelY(1400);
  AddLine(root, {{middleX, middleY, 0}, {middleX + 2, middleY + 1, 0}});
  viewer_.DrawGroup(root, false);
  ASSERT_EQ(window.Lines().size(), 1u);
  EXPECT_EQ(window.TextStrings(), std::vector<std::string>{"2001"});
  // The limit covers all recorded calls, pen changes included, so even one call for each hidden
  // stroke would break it.
  EXPECT_LT(window.calls, 12);
}

// Half the edit size is 1000.5 mm, so ten lines at 100 mm fit on each side of the centre. With the
// centre line that makes 21, from pixel 30 to 2030.
TEST_F(ViewerTest, GridLinesRunEveryPitchFromTheCentreWithinTheHalfEditSize) {
  viewer_.SetViewerGrid(100000, true);
  viewer_.DrawOverlays();
  std::vector<int> columns;
  std::vector<int> rows;
  for (const DrawnPolyline& line : surface_.Lines()) {
    if (line.colour != kSilver) continue;
    if (line.points[0].x == line.points[1].x) {
      columns.push_back(line.points[0].x);
      EXPECT_EQ(line.points[0].y, 30);
      EXPECT_EQ(line.points[1].y, 30 + 2000);
    } else {
      rows.push_back(line.points[0].y);
    }
  }
  // Sorted first, so the test does not depend on the order in which the lines are drawn.
  std::sort(columns.begin(), columns.end());
  std::vector<int> expected;
  for (int k = -10; k <= 10; ++k) expected.push_back(kCentre + 100 * k);
  EXPECT_EQ(columns, expected);
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, expected);
}

// Columns stand every 100 pixels from 1030, so only 530 and 630 fall between 500 and 700; 430 and
// 730 are outside.
TEST_F(ViewerTest, GridDrawsOnlyWhatTheWindowShows) {
  RecordingSurface window({500, 500, 700, 700});
  viewer_.SetCanvas(&window);
  viewer_.SetViewerGrid(100000, true);
  viewer_.DrawOverlays();
  std::vector<int> columns;
  for (const DrawnPolyline& line : window.Lines()) {
    if (line.colour == kSilver && line.points[0].x == line.points[1].x) {
      columns.push_back(line.points[0].x);
      // The lines are cut to the window as well, with up to two pixels allowed above its upper
      // edge.
      EXPECT_GE(line.points[0].y, 498);
      EXPECT_LE(line.points[1].y, 700);
    }
  }
  EXPECT_THAT(columns, ::testing::UnorderedElementsAre(530, 630));
}

TEST_F(ViewerTest, OverlaysDrawDottedCentreCrossAreaFrameAndCanvasBorder) {
  viewer_.SetMarkingArea(110000);
  viewer_.SetViewerGrid(-1, false);
  viewer_.DrawOverlays();
  std::vector<DrawnPolyline> dotted;
  for (const DrawnPolyline& line : surface_.Lines()) {
    EXPECT_NE(line.colour, kSilver) << "no grid";
    if (line.style == PenStyle::Dotted) dotted.push_back(line);
  }
  ASSERT_EQ(dotted.size(), 2u);
  EXPECT_THAT(dotted[0].points, ElementsAre(PixelPoint{kCentre, 30}, PixelPoint{kCentre, 2030}));
  EXPECT_THAT(dotted[1].points, ElementsAre(PixelPoint{30, kCentre}, PixelPoint{2030, kCentre}));
  ASSERT_EQ(surface_.frames.size(), 2u);
  // The area reaches 55 pixels each way from the centre; right and bottom are 56 because a
  // PixelRect ends one past its last pixel.
  EXPECT_EQ(surface_.frames[0].rect, (PixelRect{kCentre - 55, kCentre - 55, kCentre + 56, kCentre + 56}));
  EXPECT_EQ(surface_.frames[1].rect, (PixelRect{30, 30, 2031, 2031}));
}

TEST_F(ViewerTest, CanvasBackgroundKeepsThePictureInsideTheCanvas) {
  viewer_.SetMarkingArea(110000);
  viewer_.SetSystemColours({212, 208, 200}, kBlack);
  const RgbImage picture{4, 2, std::vector<uint32_t>(8, 0xFF808080u)};
  viewer_.SetBackgroundPicture(&picture);
  viewer_.SetBackgroundLook({50, 85, 99, 0.254});  // 100 mm a dot, at the corner
  viewer_.PrepareFrame();
  ASSERT_EQ(surface_.images.size(), 1u);
  // At 0.254 dots per inch a dot is 25.4 / 0.254 = 100 mm, so 4 x 2 dots cover 400 x 200 pixels.
  // Starting at (0, 0), the picture runs over the margin of 30 pixels.
  EXPECT_EQ(surface_.images[0].target, (PixelRect{0, 0, 400, 200}));
  // The fills are the whole surface, the grey canvas, the white marking area and then four strips
  // in the system colour, which cover the margin where the picture reaches into it.
  ASSERT_EQ(surface_.fills.size(), 7u);
  EXPECT_EQ(surface_.fills[0].rect, (PixelRect{0, 0, kTotal, kTotal}));
  EXPECT_EQ(surface_.fills[1].colour, kCanvasGrey);
  EXPECT_EQ(surface_.fills[1].rect, (PixelRect{30, 30, 2031, 2031}));
  EXPECT_EQ(surface_.fills[2].colour, kWhite);
  for (std::size_t i = 3; i < 7; ++i) EXPECT_EQ(surface_.fills[i].colour, (Rgb{212, 208, 200}));
  EXPECT_EQ(surface_.fills[3].rect, (PixelRect{0, 0, kTotal, 30}));
  EXPECT_EQ(surface_.fills[5].rect, (PixelRect{0, 30, 30, 2031}));

  surface_.fills.clear();
  surface_.images.clear();
  viewer_.SetBackgroundPicture(nullptr);
  viewer_.PrepareFrame();
  EXPECT_TRUE(surface_.images.empty());
  // Without a picture nothing spills into the margin, so the four strips are left out.
  EXPECT_EQ(surface_.fills.size(), 3u);
}

// With NotXor, drawing the same shape a second time restores the pixels beneath, so a preview can
// be taken away without a redraw. The pen must return to Copy, or the next ordinary drawing would
// be inverted too.
TEST_F(ViewerTest, PreviewsUseTheInvertingPenAndReturnToCopy) {
  viewer_.DrawRubberBand(RubberLine({10, 10}, {40, 20}));
  ASSERT_EQ(surface_.Lines().size(), 1u);
  EXPECT_EQ(surface_.Lines()[0].mode, PenMode::NotXor);
  EXPECT_EQ(surface_.Lines()[0].colour, kGreen);
  EXPECT_EQ(surface_.mode(), PenMode::Copy);

  // The corners are given in reverse and must be put in order; right and bottom then go one past,
  // from 40 to 41 and from 30 to 31.
  viewer_.DrawRubberBand(RubberRectangle({40, 30}, {10, 10}));
  EXPECT_EQ(surface_.frames.back().rect, (PixelRect{10, 10, 41, 31}));
  EXPECT_EQ(surface_.frames.back().mode, PenMode::NotXor);
  viewer_.DrawRubberBand(RubberPointMarker({100, 100}));
  EXPECT_EQ(surface_.frames.back().rect, (PixelRect{97, 97, 104, 104}));
  viewer_.DrawRubberBand(RubberCircle({50, 50}, 12));
  EXPECT_EQ(surface_.circles.back().radius, 12);
}

// Even handles are the corners, clockwise on screen from the lower left, and odd ones the middles
// of the sides. All four corners are visible, but handle 4 at the upper right gets the ring in
// place of a square, so only three squares are expected.
TEST_F(ViewerTest, SelectionFrameOutlinesTheCornersSquaresTheSizingHandlesAndRingsTheRotationHandle) {
  RubberBand frame{RubberKind::SelectionFrame};
  const std::array<PixelPoint, 8> handles{
      {{100, 300}, {100, 200}, {100, 100}, {200, 100}, {300, 100}, {300, 200}, {300, 300}, {200, 300}}};
  frame.points = handles;
  frame.visibleHandles = {true, false, true, false, true, false, true, false};
  frame.outline = true;
  viewer_.DrawRubberBand(frame);
  const auto lines = surface_.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].style, PenStyle::Dotted);
  EXPECT_THAT(lines[0].points, ElementsAre(handles[0], handles[2], handles[4], handles[6], handles[0]));
  std::vector<PixelRect> squares;
  for (const test::DrawnRect& square : surface_.frames) {
    EXPECT_EQ(square.colour, kRed);
    squares.push_back(square.rect);
  }
  EXPECT_THAT(squares, ElementsAre(PixelRect{97, 297, 104, 304}, PixelRect{97, 97, 104, 104},
                                   PixelRect{297, 297, 304, 304}));
  ASSERT_EQ(surface_.circles.size(), 1u);
  EXPECT_EQ(surface_.circles[0].centre, handles[4]);
  EXPECT_EQ(surface_.circles[0].colour, kRed);
}

TEST_F(ViewerTest, ArcPreviewRunsCounterClockwiseFromStartToEnd) {
  viewer_.DrawRubberBand(RubberArc({200, 200}, {230, 240}, {150, 200}));
  ASSERT_EQ(surface_.arcs.size(), 1u);
  // The start is (30, 40) from the centre and the end (50, 0), both at a distance of 50.
  EXPECT_EQ(surface_.arcs[0].radius, 50);
  const auto lines = surface_.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0].points, ElementsAre(PixelPoint{200, 200}, PixelPoint{230, 240}));
  EXPECT_THAT(lines[1].points, ElementsAre(PixelPoint{150, 200}, PixelPoint{200, 200}));
  EXPECT_EQ(lines[0].style, PenStyle::Dotted);
}

// Edit size and base size are equal, so one model unit is one pixel. (5010, 7020) less the offset
// is (10, 20), and with the origin at the lower left that is pixel (10, 1025 - 20) = (10, 1005).
TEST(ModelViewerOffset, ShiftsEveryPointByMinusTheOffsetIntoTheLowerLeftCanvas) {
  RecordingSurface surface({0, 0, 1025, 1025});
  ModelViewerOffset viewer(5000, 7000);
  viewer.SetEditSize(1025);
  viewer.SetBaseSize(1025);
  viewer.SetCanvas(&surface);
  viewer.DrawStroke({{5010, 7020, 0}, {5100, 7020, 0}, {5100, 7500, 0}}, kBlack);
  const auto lines = surface.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0].points,
              ElementsAre(PixelPoint{10, 1005}, PixelPoint{100, 1005}, PixelPoint{100, 525}));
}

}  // namespace
}  // namespace quillet
