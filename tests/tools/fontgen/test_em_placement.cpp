#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/fontgen/em_placement.h"

namespace fontgen {
namespace {

using quillet::VecPoint;
using ::testing::ElementsAre;

// Hershey-like units: capitals from y -9 (baseline) to 12, 21 units tall.
const SourceMetrics kMetrics{-9, 21};

SourceGlyph Glyph(std::vector<SourceStroke> strokes, std::optional<AdvanceBox> advance = std::nullopt) {
  return {U'x', std::move(strokes), advance};
}

struct Box {
  int32_t minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
};

Box BoxOf(const quillet::StrokeList& strokes) {
  Box box;
  for (const quillet::Line& line : strokes) {
    for (const VecPoint& p : line) {
      box.minX = std::min(box.minX, p.x);
      box.maxX = std::max(box.maxX, p.x);
      box.minY = std::min(box.minY, p.y);
      box.maxY = std::max(box.maxY, p.y);
    }
  }
  return box;
}

TEST(EmPlacement, MeasuresBaselineAndCapHeightFromTheReferenceGlyph) {
  const SourceFont font{{U'H', {{{-7, -9}, {-7, 12}}, {{7, -9}, {7, 12}}}, std::nullopt},
                        {U'-', {{{-4, 2}, {4, 2}}}, std::nullopt}};
  const std::optional<SourceMetrics> metrics = MeasureReference(font, U'H');
  ASSERT_TRUE(metrics.has_value());
  EXPECT_EQ(metrics->baseline, -9);
  EXPECT_EQ(metrics->capHeight, 21);
  EXPECT_FALSE(MeasureReference(font, U'-').has_value()) << "a flat glyph has no height";
  EXPECT_FALSE(MeasureReference(font, U'Z').has_value());
}

TEST(EmPlacement, PutsTheBaselineAt205AndCapitalsUpToTheTopCentredOn512) {
  const quillet::StrokeList h = PlaceInEm(Glyph({{{-7, -9}, {-7, 12}}, {{7, -9}, {7, 12}}}), kMetrics);
  // 7 units at 818.2 / 21 per unit are 272.7 either side of the middle.
  EXPECT_THAT(h, ElementsAre(ElementsAre(VecPoint{239, 205}, VecPoint{239, 1023}),
                             ElementsAre(VecPoint{785, 205}, VecPoint{785, 1023})));
}

TEST(EmPlacement, PullsTallDeepAndWideGlyphsInsideTheEm) {
  // Twice the cap height above the baseline, the cap height below it, three
  // times as wide as tall; a point on the baseline stays there.
  const quillet::StrokeList placed = PlaceInEm(Glyph({{{-30, -30}, {30, 33}}, {{0, -9}, {5, -9}}}), kMetrics);
  const Box box = BoxOf(placed);
  EXPECT_EQ(box.minY, 0);
  EXPECT_EQ(box.maxY, 1023);
  EXPECT_EQ(box.minX, 102);  // the fixed-pitch cell 102.4..921.6
  EXPECT_EQ(box.maxX, 922);
  EXPECT_EQ(placed[1][0].y, 205);
}

TEST(EmPlacement, CentresTheAdvanceBoxWhenTheSourceGivesOne) {
  // A bar at x = 0 in a box from -10 to 2: the box's middle, -4, goes to 512.
  const quillet::StrokeList bar = PlaceInEm(Glyph({{{0, -9}, {0, 12}}}, AdvanceBox{-10, 2}), kMetrics);
  EXPECT_EQ(bar[0][0].x, 668);  // 512 + 4 × 818.2 / 21
  // A box far to the side would carry the ink out of the em; it stops at 0.
  const quillet::StrokeList far = PlaceInEm(Glyph({{{0, -9}, {1, 12}}}, AdvanceBox{100, 102}), kMetrics);
  EXPECT_EQ(BoxOf(far).minX, 0);
}

TEST(EmPlacement, DropsPointsRepeatedAfterRoundingAndKeepsDots) {
  const quillet::StrokeList placed =
      PlaceInEm(Glyph({{{0, 0}, {0.001, 0.001}, {1, 0}}, {{2, 2}, {2, 2}}, {{3, 3}}}), kMetrics);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[0].size(), 2u);
  EXPECT_EQ(placed[1].size(), 1u);
  EXPECT_EQ(placed[2].size(), 1u);
  EXPECT_TRUE(PlaceInEm(Glyph({}), kMetrics).empty());
}

}  // namespace
}  // namespace fontgen
