// The hatch scanner on small hand-made rasters with one micrometre per
// pixel, where every coordinate can be worked out by hand: the window of
// 101 pixels is centred on (0, 0), so pixel column i is x = i − 50 and pixel
// row j is y = 50 − j.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "editor/geometry/hatch/hatch_direction.h"
#include "editor/geometry/raster/bmp_to_line.h"

namespace quillet {
namespace {

constexpr int kPixels = 101;
const RasterWindow kWindow{0, 0, kPixels, kPixels};

void FillRect(Raster& raster, int left, int top, int right, int bottom) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) raster.set(x, y, kRasterFill);
  }
}

// Columns 20..80 (x −30..30), rows 30..70 (y 20..−20).
Raster Block() {
  Raster raster(kPixels);
  FillRect(raster, 20, 30, 80, 70);
  return raster;
}

using Segment = std::tuple<int32_t, int32_t, int32_t, int32_t>;  // x0, y0, x1, y1

std::vector<Segment> AsSegments(const StrokeList& strokes) {
  std::vector<Segment> segments;
  for (const Line& s : strokes) {
    EXPECT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].attribute, 0);
    EXPECT_EQ(s[1].attribute, 0);
    segments.emplace_back(s[0].x, s[0].y, s[1].x, s[1].y);
  }
  return segments;
}

ScanSettings Settings(int32_t interval, int32_t margin) {
  ScanSettings settings;
  settings.interval = interval;
  settings.margin = margin;
  return settings;
}

std::vector<Segment> Scan(const Raster& raster, const ScanSettings& settings,
                          ScanResult expected = ScanResult::Done) {
  SilentFillProgress progress;
  StrokeList strokes;
  EXPECT_EQ(BmpToLine(raster, kWindow, settings, strokes, progress, FillPhase::GeneratingLines), expected);
  return AsSegments(strokes);
}

// The first filled row is 30 (y = 20): the first line lies one interval
// below its top edge, y = 20.5 − 10 → 11, and the next ones exactly 10 µm
// apart. Line k is read at pixel row round(30 + 10(k + 1) + 0.5): 41, 51,
// 61; row 71 is past the block, so there are three segments.
TEST(HatchScanTest, HorizontalLinesStartOneIntervalInsideAndKeepTheInterval) {
  EXPECT_EQ(Scan(Block(), Settings(10, 0)),
            (std::vector<Segment>{{-30, 11, 30, 11}, {-30, 1, 30, 1}, {-30, -9, 30, -9}}));
}

struct DirectionCase {
  int direction;
  std::vector<Segment> segments;
};

class HatchScanDirectionTest : public ::testing::TestWithParam<DirectionCase> {};

// Horizontal: the three lines above. Vertical: the first filled column is 20
// (x = −30); lines at x = −30 + 0.5 + 10 → −20 (half away from zero) and
// every 10 µm to the right, read at columns 31, 41, ... 71, each spanning
// y = 20..−20.
TEST_P(HatchScanDirectionTest, TracesEachLineFromTheSideTheDirectionNames) {
  ParamHatch hatch;
  hatch.flags = static_cast<uint8_t>(GetParam().direction << 4);
  hatch.interval = 10;
  hatch.margin = 0;
  const std::optional<ScanSettings> settings = ScanSettingsFor(hatch);
  ASSERT_TRUE(settings);
  EXPECT_EQ(Scan(Block(), *settings), GetParam().segments);
}

INSTANTIATE_TEST_SUITE_P(
    EightDirections, HatchScanDirectionTest,
    ::testing::Values(DirectionCase{0, {{-30, 11, 30, 11}, {-30, 1, 30, 1}, {-30, -9, 30, -9}}},
                      DirectionCase{1, {{30, 11, -30, 11}, {30, 1, -30, 1}, {30, -9, -30, -9}}},
                      DirectionCase{2, {{-30, 11, 30, 11}, {30, 1, -30, 1}, {-30, -9, 30, -9}}},
                      DirectionCase{3, {{30, 11, -30, 11}, {-30, 1, 30, 1}, {30, -9, -30, -9}}},
                      DirectionCase{4,
                                    {{-20, 20, -20, -20},
                                     {-10, 20, -10, -20},
                                     {0, 20, 0, -20},
                                     {10, 20, 10, -20},
                                     {20, 20, 20, -20}}},
                      DirectionCase{5,
                                    {{-20, -20, -20, 20},
                                     {-10, -20, -10, 20},
                                     {0, -20, 0, 20},
                                     {10, -20, 10, 20},
                                     {20, -20, 20, 20}}},
                      DirectionCase{6,
                                    {{-20, 20, -20, -20},
                                     {-10, -20, -10, 20},
                                     {0, 20, 0, -20},
                                     {10, -20, 10, 20},
                                     {20, 20, 20, -20}}},
                      DirectionCase{7,
                                    {{-20, -20, -20, 20},
                                     {-10, 20, -10, -20},
                                     {0, -20, 0, 20},
                                     {10, 20, 10, -20},
                                     {20, -20, 20, 20}}}),
    [](const auto& info) { return "Direction" + std::to_string(info.param.direction); });

TEST(HatchScanTest, DirectionsAboveSevenAreRefused) {
  ParamHatch hatch;
  hatch.flags = 8 << 4;
  EXPECT_FALSE(ScanSettingsFor(hatch));
}

struct MarginCase {
  int32_t margin;
  int32_t halfLength;  // 0: every run dropped
};

class HatchScanMarginTest : public ::testing::TestWithParam<MarginCase> {};

TEST_P(HatchScanMarginTest, MarginShortensOrLengthensBothEnds) {
  const std::vector<Segment> segments = Scan(Block(), Settings(10, GetParam().margin));
  if (GetParam().halfLength == 0) {
    EXPECT_TRUE(segments.empty());
    return;
  }
  ASSERT_EQ(segments.size(), 3u);
  for (const Segment& s : segments) {
    EXPECT_EQ(std::get<0>(s), -GetParam().halfLength);
    EXPECT_EQ(std::get<2>(s), GetParam().halfLength);
  }
}

// The runs are 60 µm long: a margin of 30 leaves nothing (not longer than
// two margins), 29 leaves 2 µm.
INSTANTIATE_TEST_SUITE_P(Margins, HatchScanMarginTest,
                         ::testing::Values(MarginCase{5, 25}, MarginCase{-5, 35}, MarginCase{-10000, 10030},
                                           MarginCase{29, 1}, MarginCase{30, 0}));

TEST(HatchScanTest, MarginMovesTheEndsOfVerticalSegmentsInwardFromEitherSide) {
  ScanSettings settings = Settings(30, 5);
  settings.axis = ScanAxis::Columns;
  // Columns 20 + 30(k + 1) + 0.5 → 51 and 81 (past the block): one line at
  // x = −30 + 0.5 + 30 → 1, spanning y = 20..−20 less 5 µm at each end.
  EXPECT_EQ(Scan(Block(), settings), (std::vector<Segment>{{1, 15, 1, -15}}));
  settings.fromStartSide = false;
  EXPECT_EQ(Scan(Block(), settings), (std::vector<Segment>{{1, -15, 1, 15}}));
}

TEST(HatchScanTest, ANegativeMarginKeepsAndLengthensSinglePixelRuns) {
  Raster raster(kPixels);
  FillRect(raster, 50, 30, 50, 70);  // one column: every run is one pixel
  EXPECT_TRUE(Scan(raster, Settings(10, 0)).empty());
  EXPECT_EQ(Scan(raster, Settings(10, -3)),
            (std::vector<Segment>{{-3, 11, 3, 11}, {-3, 1, 3, 1}, {-3, -9, 3, -9}}));
}

TEST(HatchScanTest, EveryRunOfALineIsASegmentInReadingOrder) {
  Raster raster(kPixels);
  FillRect(raster, 10, 30, 30, 40);
  FillRect(raster, 60, 30, 90, 40);
  ScanSettings settings = Settings(5, 0);
  EXPECT_EQ(Scan(raster, settings), (std::vector<Segment>{{-40, 16, -20, 16}, {10, 16, 40, 16}}));
  settings.fromStartSide = false;
  EXPECT_EQ(Scan(raster, settings), (std::vector<Segment>{{40, 16, 10, 16}, {-20, 16, -40, 16}}));
}

TEST(HatchScanTest, NoFilledPixelIsNoRegion) {
  EXPECT_TRUE(Scan(Raster(kPixels), Settings(10, 0), ScanResult::NoRegion).empty());
}

TEST(HatchScanTest, ANonPositiveIntervalIsRefusedBeforeScanning) {
  Scan(Block(), Settings(0, 0), ScanResult::BadInterval);
}

class CancelAfter : public FillProgress {
 public:
  explicit CancelAfter(int lines) : lines_(lines) {}
  void report(FillPhase phase, int dots) override {
    EXPECT_EQ(phase, FillPhase::GeneratingLines);
    EXPECT_GE(dots, lastDots);
    EXPECT_LE(dots, kFillProgressDots);
    lastDots = dots;
    ++reports;
  }
  bool cancelRequested() override { return reports >= lines_; }

  int reports = 0;
  int lastDots = 0;

 private:
  int lines_;
};

TEST(HatchScanTest, CancelStopsTheScanAfterTheCurrentLine) {
  CancelAfter progress(2);
  StrokeList strokes;
  EXPECT_EQ(BmpToLine(Block(), kWindow, Settings(10, 0), strokes, progress, FillPhase::GeneratingLines),
            ScanResult::Cancelled);
  EXPECT_EQ(progress.reports, 2);
  EXPECT_EQ(strokes.size(), 2u);
}

TEST(HatchScanTest, ProgressCountsOneDotPerTenthOfTheExpectedLines) {
  // Expected lines = window size / interval = 101. Lines are read at rows
  // round(30 + k + 1 + 0.5) up to row 100: 69 lines, 69·10/101 → 6 dots.
  CancelAfter progress(1000);
  StrokeList strokes;
  EXPECT_EQ(BmpToLine(Block(), kWindow, Settings(1, 0), strokes, progress, FillPhase::GeneratingLines),
            ScanResult::Done);
  EXPECT_EQ(progress.reports, 69);
  EXPECT_EQ(progress.lastDots, 6);
}

TEST(HatchScanTest, MoreSegmentsThanALogoHoldsStopTheScan) {
  // Every even column filled: 500 one-pixel runs on each of 1000 lines.
  constexpr int kSize = 1001;
  Raster raster(kSize);
  for (int x = 0; x < kSize; x += 2) {
    for (int y = 0; y < kSize; ++y) raster.set(x, y, kRasterFill);
  }
  SilentFillProgress progress;
  StrokeList strokes;
  EXPECT_EQ(BmpToLine(raster, RasterWindow{0, 0, kSize, kSize}, Settings(1, -1), strokes, progress,
                      FillPhase::GeneratingLines),
            ScanResult::TooLarge);
  EXPECT_LE(strokes.size(), kMaxHatchSegments + 1);
}

}  // namespace
}  // namespace quillet
