// The hatch raster's drawing and flood fill: lines must close regions for a
// 4-connected fill, far-away endpoints must not bend lines, and the fill must
// stay complete when its bounded seed stack overflows.
#include <gtest/gtest.h>

#include <vector>

#include "editor/geometry/raster/flood_fill.h"
#include "editor/geometry/raster/raster.h"
#include "editor/geometry/raster/raster_line.h"
#include "editor/geometry/raster/raster_strokes.h"
#include "editor/geometry/raster/raster_window.h"

namespace quillet {
namespace {

void DrawPolygon(Raster& raster, const std::vector<PixelPosition>& corners) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    DrawRasterLine(raster, corners[i], corners[(i + 1) % corners.size()], kRasterInk);
  }
}

std::size_t CountColour(const Raster& raster, uint8_t colour) {
  std::size_t count = 0;
  for (int y = 0; y < raster.size(); ++y) {
    for (int x = 0; x < raster.size(); ++x) count += raster.at(x, y) == colour;
  }
  return count;
}

// Polygons with flat, steep and 45° edges, at fractional corners: the inside
// must not leak through a diagonal step of any edge.
TEST(HatchRasterTest, DrawnPolygonsCloseTheirInsideForTheFill) {
  const std::vector<std::vector<PixelPosition>> polygons{
      {{50, 5}, {95, 50}, {50, 95}, {5, 50}},                    // diamond of 45° edges
      {{10.4, 20.6}, {90.3, 31.2}, {70.7, 89.5}, {22.2, 70.1}},  // shallow and steep edges
      {{3, 3}, {97, 40}, {60, 60}, {97, 97}, {3, 97}},           // a notch with an acute corner
  };
  for (const auto& polygon : polygons) {
    Raster raster(101);
    DrawPolygon(raster, polygon);
    const std::optional<PixelBox> box = FloodFill(raster, 40, 50, kRasterFill);
    ASSERT_TRUE(box);
    EXPECT_EQ(raster.at(0, 0), kRasterPaper) << "leaked out of polygon starting at " << polygon[0].x;
    EXPECT_EQ(raster.at(100, 100), kRasterPaper);
    EXPECT_GT(box->left, 0);
    EXPECT_LT(box->right, 100);
  }
}

TEST(HatchRasterTest, LinesMeetingAtAFractionalPointShareItsPixel) {
  // Interpolated from the unsnapped end, the first line would reach column
  // 10 at row 5.85 (row 6); both lines set the rounded end pixel (10, 5).
  Raster first(21), second(21);
  DrawRasterLine(first, {0.4, 15.45}, {10.4, 5.45}, kRasterInk);
  DrawRasterLine(second, {10.4, 5.45}, {9.2, 19.7}, kRasterInk);
  EXPECT_EQ(first.at(10, 5), kRasterInk);
  EXPECT_EQ(second.at(10, 5), kRasterInk);
  EXPECT_EQ(first.at(10, 6), kRasterPaper);
}

TEST(HatchRasterTest, ALineTowardsAFarPointKeepsItsDirectionInsideTheRaster) {
  Raster raster(101);
  // Slope 1/2 from (10, 10) to a point a trillion pixels away.
  DrawRasterLine(raster, {10, 10}, {10 + 2e12, 10 + 1e12}, kRasterInk);
  for (int x = 10; x <= 100; x += 10) EXPECT_EQ(raster.at(x, 10 + (x - 10) / 2), kRasterInk) << x;
  // Exactly one pixel per column: the line is 8-connected and not thicker.
  EXPECT_EQ(CountColour(raster, kRasterInk), 91u);
}

TEST(HatchRasterTest, LinesOutsideTheRasterLeaveNoPixel) {
  Raster raster(21);
  DrawRasterLine(raster, {-50, -1}, {70, -3}, kRasterInk);
  DrawRasterLine(raster, {-1e15, 40}, {1e15, 40}, kRasterInk);
  EXPECT_EQ(CountColour(raster, kRasterInk), 0u);
}

TEST(HatchRasterTest, FillOnInkOrOutsideFillsNothing) {
  Raster raster(21);
  DrawRasterLine(raster, {0, 10}, {20, 10}, kRasterInk);
  EXPECT_FALSE(FloodFill(raster, 5, 10, kRasterFill));
  EXPECT_FALSE(FloodFill(raster, -1, 3, kRasterFill));
  EXPECT_FALSE(FloodFill(raster, 3, 21, kRasterFill));
  EXPECT_EQ(CountColour(raster, kRasterFill), 0u);
}

TEST(HatchRasterTest, FillStopsAtInkAndReportsTheFilledBox) {
  Raster raster(21);
  DrawRasterLine(raster, {0, 10}, {20, 10}, kRasterInk);
  const std::optional<PixelBox> box = FloodFill(raster, 5, 3, kRasterFill);
  EXPECT_EQ(box, (PixelBox{0, 0, 20, 9}));
  EXPECT_EQ(CountColour(raster, kRasterFill), 21u * 10u);
  EXPECT_EQ(raster.at(5, 15), kRasterPaper);
}

TEST(HatchRasterTest, FrameKeepsTheFillOffTheBorder) {
  Raster raster(11);
  raster.drawFrame(kRasterInk);
  EXPECT_EQ(FloodFill(raster, 5, 5, kRasterFill), (PixelBox{1, 1, 9, 9}));
}

// A serpentine corridor and a comb of one-pixel teeth need far more seeds
// than a stack of 4 holds: the sweep after each overflow must finish the
// same region as an unbounded stack would.
TEST(HatchRasterTest, OverflowingTheSeedStackStillFillsTheWholeRegion) {
  const auto build = [] {
    Raster raster(61);
    for (int y = 4; y < 60; y += 4) {  // serpentine walls in the top half, alternately open left and right
      if (y > 30) break;
      const bool openLeft = (y / 4) % 2 == 0;
      DrawRasterLine(raster, {openLeft ? 3.0 : 0.0, double(y)}, {openLeft ? 60.0 : 57.0, double(y)},
                     kRasterInk);
    }
    for (int x = 1; x < 60; x += 2)
      DrawRasterLine(raster, {double(x), 34}, {double(x), 58}, kRasterInk);  // comb
    return raster;
  };
  Raster bounded = build();
  Raster unbounded = build();
  const std::optional<PixelBox> small = FloodFill(bounded, 30, 1, kRasterFill, 4);
  const std::optional<PixelBox> large = FloodFill(unbounded, 30, 1, kRasterFill, 1 << 20);
  ASSERT_TRUE(small);
  EXPECT_EQ(small, large);
  for (int y = 0; y < 61; ++y) {
    for (int x = 0; x < 61; ++x) ASSERT_EQ(bounded.at(x, y), unbounded.at(x, y)) << x << "," << y;
  }
  EXPECT_EQ(bounded.at(2, 50), kRasterFill);  // inside a gap of the comb
}

TEST(HatchRasterTest, SplineRunsAreDrawnAlongTheirCurve) {
  // A stroke 0-1-1-0 is one cubic through its four points; drawn through a
  // window of 1 µm per pixel its middle passes the curve point, not the chord.
  Raster raster(201);
  const RasterWindow window{0, 0, 201, 201};
  const Line stroke{{-90, 0, 0}, {-30, 60, 1}, {30, 60, 1}, {90, 0, 0}};
  DrawStrokeInto(raster, window, stroke, kRasterInk);
  // The cubic through these points peaks at y = 67.5 at x = 0 (row 100 − 68).
  bool curveHit = false;
  for (int row = 31; row <= 34; ++row) curveHit = curveHit || raster.at(100, row) == kRasterInk;
  EXPECT_TRUE(curveHit);
  EXPECT_EQ(raster.at(100, 40), kRasterPaper);  // the chord at y = 60 is not drawn
}

}  // namespace
}  // namespace quillet
