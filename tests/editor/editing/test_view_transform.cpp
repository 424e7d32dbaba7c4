// The one mapping between model micrometres and pixels, with its canvas.
#include "editor/editing/viewer/view_transform.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// An even size grows by one and an odd one stays, so there is a true middle pixel: 500 becomes
// 501, and 50 at zoom 10 becomes 51.
TEST(ViewTransform, CanvasSideIsAlwaysOdd) {
  ViewTransform transform;
  EXPECT_EQ(transform.canvasSize(), 501);
  transform.SetZoom(10);
  EXPECT_EQ(transform.canvasSize(), 51);
  transform.SetZoom(200);
  EXPECT_EQ(transform.canvasSize(), 1001);
  // A margin of 30 pixels on each side is added to the canvas: 1001 + 60.
  EXPECT_EQ(transform.totalSize(), 1061);
}

TEST(ViewTransform, CentreModeMapsOriginToCanvasMiddleWithYUp) {
  ViewTransform transform;
  transform.SetBaseSize(1000);  // 1001 pixels across 2000000 um
  // The margin plus the index of the middle pixel of 1001.
  EXPECT_EQ(transform.ToPixelX(0), 30 + 500);
  EXPECT_EQ(transform.ToPixelY(0), 30 + 500);
  // 250.25 pixels from the middle: up is towards the top edge.
  EXPECT_EQ(transform.ToPixelX(500000), 530 + 250);
  EXPECT_EQ(transform.ToPixelX(-500000), 530 - 250);
  EXPECT_EQ(transform.ToPixelY(500000), 280);
  EXPECT_EQ(transform.ToPixelY(-500000), 780);
  // A pixel covers about 1998 micrometres, so a round trip loses at most about 999, just within
  // the tolerance of 1000.
  for (int32_t x : {-777777, -1999, 0, 4000, 999999}) {
    EXPECT_NEAR(transform.ToModelX(transform.ToPixelX(x)), x, 1000);
    EXPECT_NEAR(transform.ToModelY(transform.ToPixelY(x)), x, 1000);
  }
}

TEST(ViewTransform, LowerLeftModesPutTheOriginInTheCorner) {
  ViewTransform transform;
  transform.SetEditSize(1024);
  transform.SetBaseSize(31);
  transform.SetOriginMode(OriginMode::LowerLeftNoMargin);
  EXPECT_EQ(transform.margin(), 0);
  EXPECT_EQ(transform.ToPixelX(0), 0);
  // The origin lies on the lower edge, one below the last pixel row, 30.
  EXPECT_EQ(transform.ToPixelY(0), 31);
  // 1023 * 31 / 1024 is 30.97, and this mode cuts it to 30 instead of rounding.
  EXPECT_EQ(transform.ToPixelX(1023), 30);
  transform.SetOriginMode(OriginMode::LowerLeft);
  // The same positions as without a margin, each moved by 30.
  EXPECT_EQ(transform.ToPixelX(0), 30);
  EXPECT_EQ(transform.ToPixelY(0), 61);
}

struct ModeCase {
  OriginMode mode;
  // Model values are in micrometres; the expected pixels include the margin where the mode has
  // one.
  int32_t x, y;    // model
  int32_t px, py;  // expected pixels
};

class OriginModes : public ::testing::TestWithParam<ModeCase> {};

// 1001 pixels over 1001 mm: a millimetre a pixel, so that rounding and
// truncation differ visibly at 0.6 mm.
TEST_P(OriginModes, MapAndInvertWithinHalfAPixel) {
  const ModeCase& c = GetParam();
  ViewTransform transform;
  transform.SetEditSize(1001000);
  transform.SetBaseSize(1001);
  transform.SetOriginMode(c.mode);
  EXPECT_EQ(transform.ToPixelX(c.x), c.px);
  EXPECT_EQ(transform.ToPixelY(c.y), c.py);
  // In the mode without margin, 100600 is cut to pixel 100, which stands for 100000, so the full
  // 600 can be lost.
  EXPECT_NEAR(transform.ToModelX(c.px), c.x, 600);
  EXPECT_NEAR(transform.ToModelY(c.py), c.y, 600);
  // A pixel must survive the way to the model and back exactly, also in the mode that truncates.
  EXPECT_EQ(transform.ToPixelX(transform.ToModelX(c.px)), c.px);
  EXPECT_EQ(transform.PixelLengthToModel(7), 7000);
  // Lengths are rounded in each mode, -7.6 to -8, and carry neither margin nor origin.
  EXPECT_EQ(transform.ModelLengthToPixels(-7600), -8);
}

INSTANTIATE_TEST_SUITE_P(Table, OriginModes,
                         ::testing::Values(ModeCase{OriginMode::Centre, 0, 0, 530, 530},
                                           ModeCase{OriginMode::Centre, 100600, -100600, 631, 631},
                                           ModeCase{OriginMode::Centre, -100600, 100600, 429, 429},
                                           ModeCase{OriginMode::LowerLeft, 0, 0, 30, 1031},
                                           ModeCase{OriginMode::LowerLeft, 100600, 100600, 131, 930},
                                           ModeCase{OriginMode::LowerLeftNoMargin, 0, 0, 0, 1001},
                                           ModeCase{OriginMode::LowerLeftNoMargin, 100600, 100600, 100,
                                                    900}));

// The pixels per 100 mm are cut to a whole number first: 96 * 100 / 25.4 is 377.95, taken as 377.
// Twenty times that is 7540, where a direct conversion of 2 m would give 7559.
TEST(ViewTransform, TrueSizeAtZoomHundred) {
  // 96 dpi: 377 pixels per 100 mm; a 2 m canvas is 7540 pixels.
  EXPECT_EQ(TrueSizeBaseSize(2000000, 96), 7540);
  // 377 * 1.1 is 414.7, cut to 414.
  EXPECT_EQ(TrueSizeBaseSize(110000, 96), 414);
}

}  // namespace
}  // namespace quillet
