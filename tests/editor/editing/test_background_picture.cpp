// The background picture: contrast and brightness of every channel, and its
// size and place on the canvas.
#include "editor/editing/viewer/background_picture.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(BackgroundPicture, FullContrastAndMiddleBrightnessLeaveEveryValue) {
  for (int value = 0; value < 256; ++value) EXPECT_EQ(ProcessedChannel(value, 100, 50), value);
}

TEST(BackgroundPicture, NoContrastMakesEveryValueTheSameGrey) {
  for (int value = 0; value < 256; ++value) EXPECT_EQ(ProcessedChannel(value, 0, 50), 127);
}

struct ChannelCase {
  int value;
  int contrast;
  int brightness;
  int expected;
};

class ProcessedChannels : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(ProcessedChannels, FollowContrastThenBrightnessWithClamping) {
  const ChannelCase& c = GetParam();
  EXPECT_EQ(ProcessedChannel(c.value, c.contrast, c.brightness), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProcessedChannels,
                         ::testing::Values(ChannelCase{0, 50, 85, 203},    // the defaults give a pale picture
                                           ChannelCase{60, 50, 85, 233},   // 60 - 0.5 x (60 - 127.5) = 93.75
                                           ChannelCase{128, 50, 85, 255},  // clamped at the top
                                           ChannelCase{0, 50, 50, 63},     // truncated, not rounded
                                           ChannelCase{200, 100, 0, 0},    // brightness 0 takes 200 away
                                           ChannelCase{10, 200, 50, 0},    // more contrast clamps below 0
                                           ChannelCase{250, 200, 50, 255}));

TEST(BackgroundPicture, ProcessingWorksOnEachChannelAndKeepsPixelsOpaque) {
  const RgbImage source{2, 1, {0xFF00FF80u, 0xFF3C0000u}};
  const RgbImage processed = ProcessBackground(source, 50, 85);
  ASSERT_EQ(processed.pixels.size(), 2u);
  EXPECT_EQ(processed.width, 2);
  EXPECT_EQ(processed.pixels[0], 0xFFCBFFFFu);
  EXPECT_EQ(processed.pixels[1], 0xFFE9CBCBu);
}

struct PlacementCase {
  int position;
  PixelRect expected;
};

class BackgroundPlacement : public ::testing::TestWithParam<PlacementCase> {};

// One pixel per millimetre; a 110 mm area from 975 to 1085; a picture of
// 100 x 50 dots at 254 dpi is 10 x 5 pixels.
TEST_P(BackgroundPlacement, AnchorsToTheAreaCornersOrTheCanvasCentre) {
  ViewTransform transform;
  transform.SetEditSize(2001000);
  transform.SetBaseSize(2001);
  const PixelRect placed =
      BackgroundRect(transform, MarkingArea::OfWorkSize(110000), 100, 50, 254.0, GetParam().position);
  EXPECT_EQ(placed, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Anchors, BackgroundPlacement,
                         ::testing::Values(PlacementCase{kAnchorTopLeft, {975, 975, 985, 980}},
                                           PlacementCase{kAnchorTopRight, {1075, 975, 1085, 980}},
                                           PlacementCase{kAnchorBottomLeft, {975, 1080, 985, 1085}},
                                           PlacementCase{kAnchorBottomRight, {1075, 1080, 1085, 1085}},
                                           PlacementCase{kAnchorCentre, {1025, 1028, 1035, 1033}},
                                           PlacementCase{0, {0, 0, 10, 5}},
                                           PlacementCase{-1, {0, 0, 10, 5}}));

}  // namespace
}  // namespace quillet
