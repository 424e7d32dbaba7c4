// The scroll box's window onto the canvas: placement, the kept middle when
// zooming, scrolling to a point and the rulers' origin.
#include "editor/editing/viewer/scroll_view.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quillet {
namespace {

TEST(ScrollView, SmallCanvasIsCentredAndKeepsTheOriginInTheMiddle) {
  ViewTransform transform;
  transform.SetZoom(10);  // 51 + 2 x 30 = 111 pixels
  ScrollView view;
  view.SetVisibleSize(300, 200);
  // Placed as the toolkit's scroll box places it: 300 / 2 - 111 / 2.
  EXPECT_EQ(view.PaintBoxOffset(transform), (PixelPoint{95, 45}));
  EXPECT_EQ(view.VisiblePart(transform), (PixelRect{0, 0, 111, 111}));
  EXPECT_EQ(view.VisibleMiddle(transform), (VecPoint{0, 0, 0}));
  EXPECT_EQ(view.ScrollPositionFor(transform, 500000, -500000), (PixelPoint{0, 0}));
  EXPECT_EQ(view.RulerOrigin(transform),
            (PixelPoint{151, 101}));  // the canvas centre, 95 + 55, and the border
}

TEST(ScrollView, LargeCanvasScrollsAndShowsItsScrolledPart) {
  ViewTransform transform;
  transform.SetBaseSize(7540);  // 96 dpi: 7601 pixels at zoom 100
  ScrollView view;
  view.SetVisibleSize(800, 600);
  view.SetScrollPosition(3000, 3200);
  EXPECT_EQ(view.PaintBoxOffset(transform), (PixelPoint{-3000, -3200}));
  EXPECT_EQ(view.VisiblePart(transform), (PixelRect{3000, 3200, 3800, 3800}));
  // Half the total size, less the scroll position, plus the border.
  EXPECT_EQ(view.RulerOrigin(transform), (PixelPoint{3800 - 3000 + 1, 3800 - 3200 + 1}));
  // The origin in the middle; the scroll range holds far points.
  EXPECT_EQ(view.ScrollPositionFor(transform, 0, 0), (PixelPoint{3800 - 400, 3800 - 300}));
  EXPECT_EQ(view.ScrollPositionFor(transform, -990000, 990000), (PixelPoint{0, 0}));
  EXPECT_EQ(view.ScrollPositionFor(transform, 990000, -990000), (PixelPoint{7601 - 800, 7601 - 600}));
}

TEST(ScrollView, ZoomingKeepsTheModelPointUnderTheMiddle) {
  ViewTransform transform;
  transform.SetBaseSize(7540);
  ScrollView view;
  view.SetVisibleSize(1000, 700);
  view.SetScrollPosition(4100, 2000);
  const VecPoint kept = view.VisibleMiddle(transform);
  for (const int zoom : {200, 3000, 30000, 75}) {
    transform.SetZoom(zoom);
    view.SetScrollPosition(view.ScrollPositionFor(transform, kept.x, kept.y).x,
                           view.ScrollPositionFor(transform, kept.x, kept.y).y);
    const VecPoint middle = view.VisibleMiddle(transform);
    const int32_t pixel = std::abs(transform.PixelLengthToModel(1)) + 1;
    EXPECT_NEAR(middle.x, kept.x, pixel) << zoom;
    EXPECT_NEAR(middle.y, kept.y, pixel) << zoom;
  }
  // Zoomed out until the canvas fits: the middle is the canvas centre.
  transform.SetZoom(10);  // 815 pixels
  view.SetVisibleSize(1000, 900);
  view.SetScrollPosition(0, 0);
  EXPECT_EQ(view.VisibleMiddle(transform), (VecPoint{0, 0, 0}));
}

TEST(ScrollView, LowerLeftRulersCountFromTheCanvasCorner) {
  ViewTransform transform;
  transform.SetEditSize(1024);
  transform.SetBaseSize(511);
  transform.SetOriginMode(OriginMode::LowerLeft);
  ScrollView view;
  view.SetVisibleSize(700, 700);  // 571 fit: placed at 350 - 285
  EXPECT_EQ(view.RulerOrigin(transform), (PixelPoint{65 + 30 + 1, 65 + 30 + 511 + 1}));
}

}  // namespace
}  // namespace quillet
