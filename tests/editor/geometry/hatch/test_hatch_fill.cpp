// The hatch fill end to end: a document of marking strokes, a click, and
// the group of hatch segments (or the failure code) that comes back.
#include "editor/geometry/hatch/hatch_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "editor/model/mdl_circle.h"
#include "editor/model/shape_params.h"
#include "tests/editor/model/model_fixture.h"

namespace quillet {
namespace {

using testing::DefaultModelSettings;
using testing::MakeLine;

// A closed square polyline centred on (cx, cy).
Line Square(int32_t cx, int32_t cy, int32_t half) {
  // The first corner is repeated as the fifth point, which closes the outline. Square(0, 0, 5000)
  // runs from −5000 to 5000 on both axes, so its sides are 10 mm long.
  return {{cx - half, cy - half, 0},
          {cx - half, cy + half, 0},
          {cx + half, cy + half, 0},
          {cx + half, cy - half, 0},
          {cx - half, cy - half, 0}};
}

ParamHatch Hatch(int direction, int32_t interval, int32_t margin) {
  ParamHatch hatch;
  // The direction sits in the bits from 4 upwards: direction 7 gives 0x71. Direction 9 gives 0x91,
  // which still fits the byte, so an out-of-range direction reaches the fill unaltered.
  hatch.flags = static_cast<uint8_t>(1 | direction << 4);
  // Interval and margin are narrowed to 16 bits, so a test value must stay within −32768..32767 or
  // it would arrive changed.
  hatch.interval = static_cast<int16_t>(interval);
  hatch.margin = static_cast<int16_t>(margin);
  return hatch;
}

class RecordingProgress : public FillProgress {
 public:
  void report(FillPhase phase, int) override {
    // Repeated reports of one phase collapse into a single entry, so tests can compare the order
    // of the phases without depending on how often each one reports.
    if (phases.empty() || phases.back() != phase) phases.push_back(phase);
  }
  bool cancelRequested() override { return cancel; }

  std::vector<FillPhase> phases;
  bool cancel = false;
};

class HatchFillTest : public ::testing::Test {
 protected:
  void Add(Line stroke) { root.addChild(MakeLine(settings, std::move(stroke))); }

  // Strokes must be added before this call. The recorder is shared by all fills of a test and is
  // not cleared, so a second fill would append its phases to those of the first.
  HatchFillResult Fill(const VecPoint& click, const ParamHatch& hatch) {
    return HatchFill(click, hatch, root, settings, progress);
  }

  // The strokes of the group's polylines, in order.
  static StrokeList Segments(const HatchFillResult& result) {
    StrokeList segments;
    // A failed fill has no group. The empty list makes the caller's size check fail instead of
    // dereferencing null here.
    if (!result.group) return segments;
    for (const auto& child : *result.group->children()) {
      const auto* line = dynamic_cast<const MdlLines*>(child.get());
      // EXPECT_NE does not leave the function, and the ASSERT macros cannot be used in one that
      // returns a value, so the null test below is still needed.
      EXPECT_NE(line, nullptr);
      if (line) segments.push_back(line->stroke());
    }
    return segments;
  }

  // Declared before root, which keeps a pointer to it: members are destroyed in reverse order, so
  // the settings outlive the model.
  ModelSettings settings = DefaultModelSettings();
  MdlGroup root{&settings};
  RecordingProgress progress;
};

// One pixel of the second pass over a 10 mm square is about 3 µm.
constexpr int32_t kPixelSlack = 10;

TEST_F(HatchFillTest, TenMillimetreSquareAtOneMillimetreGivesNineLinesFromOneMillimetreBelowTheTop) {
  Add(Square(0, 0, 5000));
  const HatchFillResult result = Fill({0, 0, 0}, Hatch(0, 1000, 0));
  ASSERT_EQ(result.code, HatchFillCode::Done);
  EXPECT_EQ(result.group->parent(), nullptr);
  const StrokeList segments = Segments(result);
  // Lines lie just below 4, 3, ... −4 mm, which makes nine; a tenth, just below −5 mm, would be
  // past the bottom edge.
  ASSERT_EQ(segments.size(), 9u);
  const int32_t firstY = segments[0][0].y;
  EXPECT_LE(firstY, 4000);
  // The slack is allowed on one side only: the first line may lie at 3991 to 4000, but never less
  // than one interval from the top edge.
  EXPECT_GT(firstY, 4000 - kPixelSlack);
  for (std::size_t k = 0; k < segments.size(); ++k) {
    const Line& s = segments[k];
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].attribute, 0);
    EXPECT_EQ(s[1].attribute, 0);
    // Only the position of the first line depends on the pixel size. The spacing is compared
    // without slack, so rounding each line to a pixel would fail here.
    EXPECT_EQ(s[0].y, firstY - static_cast<int32_t>(k) * 1000) << "line " << k;  // exactly 1 mm apart
    EXPECT_EQ(s[1].y, s[0].y);
    EXPECT_GT(s[0].x, -5000);  // traced left to right, inside the outline
    EXPECT_LT(s[0].x, -5000 + kPixelSlack);
    EXPECT_LT(s[1].x, 5000);
    EXPECT_GT(s[1].x, 5000 - kPixelSlack);
  }
  EXPECT_EQ(progress.phases, (std::vector<FillPhase>{FillPhase::SearchingArea, FillPhase::GeneratingLines}));
}

TEST_F(HatchFillTest, NegativeMarginLengthensEverySegmentAtBothEnds) {
  Add(Square(0, 0, 5000));
  const StrokeList plain = Segments(Fill({0, 0, 0}, Hatch(0, 1000, 0)));
  const StrokeList longer = Segments(Fill({0, 0, 0}, Hatch(0, 1000, -200)));
  ASSERT_EQ(plain.size(), 9u);
  ASSERT_EQ(longer.size(), plain.size());
  for (std::size_t k = 0; k < plain.size(); ++k) {
    // Both fills use the same square and click, so the pixel error is the same in each and the 200
    // µm difference can be checked exactly.
    EXPECT_EQ(longer[k][0].x, plain[k][0].x - 200);
    EXPECT_EQ(longer[k][1].x, plain[k][1].x + 200);
    EXPECT_EQ(longer[k][0].y, plain[k][0].y);
  }
}

TEST_F(HatchFillTest, VerticalZigzagStartsOneIntervalRightOfTheLeftEdgeAndAlternates) {
  Add(Square(20000, -30000, 5000));  // away from the origin: the window's centre is added back
  const StrokeList segments = Segments(Fill({21000, -29000, 0}, Hatch(7, 2500, 0)));
  // The square spans x = 15000 to 25000, so lines fall just right of 17500, 20000 and 22500; the
  // next, beyond 25000, is outside.
  ASSERT_EQ(segments.size(), 3u);
  EXPECT_GE(segments[0][0].x, 15000 + 2500);
  EXPECT_LT(segments[0][0].x, 15000 + 2500 + kPixelSlack);
  for (std::size_t k = 0; k < segments.size(); ++k) {
    const Line& s = segments[k];
    EXPECT_EQ(s[0].x, segments[0][0].x + static_cast<int32_t>(k) * 2500);
    EXPECT_EQ(s[1].x, s[0].x);
    const bool upwards = k % 2 == 0;  // direction 7 starts at the bottom
    EXPECT_EQ(s[0].y < s[1].y, upwards) << "line " << k;
    EXPECT_NEAR(std::min(s[0].y, s[1].y), -35000, kPixelSlack);
    EXPECT_NEAR(std::max(s[0].y, s[1].y), -25000, kPixelSlack);
  }
}

TEST_F(HatchFillTest, ACircleOfSplinePointsIsClosedAndFilledToItsOutline) {
  auto circle = std::make_unique<MdlCircle>(&settings);
  circle->setCircleParam({0, 0, 8000, 8000, 0});
  root.addChild(std::move(circle));
  const StrokeList segments = Segments(Fill({100, 100, 0}, Hatch(0, 1000, 0)));
  ASSERT_EQ(segments.size(), 15u);  // 7 mm above to 7 mm below the centre
  for (const Line& s : segments) {
    // Both ends of each chord must lie on the circle: the line near y = 0 ends near x = ±8000, the
    // one near y = 7000 near x = ±3873.
    for (const VecPoint& p : s) EXPECT_NEAR(std::hypot(p.x, p.y), 8000, 2 * kPixelSlack) << p.x << "," << p.y;
  }
}

TEST_F(HatchFillTest, AnInnerShapeStaysUnhatched) {
  Add(Square(0, 0, 5000));
  Add(Square(0, 0, 2000));
  // The click lies in the ring, between the outer edge at x = −5000 and the inner one at −2000, so
  // both squares bound the area.
  const StrokeList segments = Segments(Fill({-3500, 0, 0}, Hatch(0, 1000, 0)));
  // Lines lie a few µm below 4, 3, 2, ... −4 mm: those below 2, 1, 0 and
  // −1 mm cross the inner square and give a segment on each side of it; the
  // other five cross the ring only.
  ASSERT_EQ(segments.size(), 5u + 2u * 4u);
  for (const Line& s : segments) {
    // Lines above or below the inner square may cross x = 0 freely. A line at y = 1995 is checked,
    // one at −2005 is skipped.
    if (std::abs(s[0].y) >= 2000) continue;
    EXPECT_TRUE(s[1].x < -2000 || s[0].x > 2000) << s[0].x << ".." << s[1].x;
  }
}

TEST_F(HatchFillTest, AClickOnAStrokeFindsNoArea) {
  Add(Square(0, 0, 5000));
  // This stroke runs from edge to edge through the click. The halves on either side of it are
  // closed, but the click belongs to neither.
  Add({{-5000, 0, 0}, {5000, 0, 0}});
  const HatchFillResult result = Fill({0, 0, 0}, Hatch(0, 1000, 0));
  EXPECT_EQ(result.code, HatchFillCode::NoClosedArea);
  EXPECT_EQ(result.group, nullptr);
}

TEST_F(HatchFillTest, CancelDuringTheScanReportsCancelled) {
  Add(Square(0, 0, 5000));
  // The request is already set when the fill starts, so it takes effect the first time the fill
  // asks.
  progress.cancel = true;
  const HatchFillResult result = Fill({0, 0, 0}, Hatch(0, 1000, 0));
  EXPECT_EQ(result.code, HatchFillCode::Cancelled);
  EXPECT_EQ(result.group, nullptr);
}

// The name becomes the suffix of the test's name, so it must be unique and hold only letters and
// digits.
struct FailureCase {
  const char* name;
  VecPoint click;
  ParamHatch hatch;
  HatchFillCode code;
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one from HatchFillTest.
class HatchFillFailureTest : public HatchFillTest, public ::testing::WithParamInterface<FailureCase> {};

// Around a 10 mm square at the origin in the default 2 m editing area.
TEST_P(HatchFillFailureTest, ReportsItsCodeAndNoGroup) {
  Add(Square(0, 0, 5000));
  const HatchFillResult result = Fill(GetParam().click, GetParam().hatch);
  EXPECT_EQ(result.code, GetParam().code);
  EXPECT_EQ(result.group, nullptr);
}

// The border at x = 1000000 already counts as outside. A margin of 5000 at each end uses up the
// whole 10000 µm of a line. A bad direction or interval has no code of its own and comes back as
// NoSegments.
INSTANTIATE_TEST_SUITE_P(
    Codes, HatchFillFailureTest,
    ::testing::Values(
        FailureCase{
            "ClickOnTheAreaBorder", {1000000, 0, 0}, Hatch(0, 1000, 0), HatchFillCode::ClickOutsideArea},
        FailureCase{
            "ClickBeyondTheArea", {0, -1200000, 0}, Hatch(0, 1000, 0), HatchFillCode::ClickOutsideArea},
        FailureCase{"ClickOutsideTheDocument", {6000, 0, 0}, Hatch(0, 1000, 0), HatchFillCode::NoClosedArea},
        FailureCase{"ClickOnTheDocumentsEdge", {5000, 0, 0}, Hatch(0, 1000, 0), HatchFillCode::NoClosedArea},
        FailureCase{"MarginLeavesNothing", {0, 0, 0}, Hatch(0, 1000, 5000), HatchFillCode::NoSegments},
        FailureCase{"DirectionBeyondSeven", {0, 0, 0}, Hatch(9, 1000, 0), HatchFillCode::NoSegments},
        FailureCase{"ZeroInterval", {0, 0, 0}, Hatch(0, 0, 0), HatchFillCode::NoSegments}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HatchFillTest, AnEmptyDocumentHasNoArea) {
  EXPECT_EQ(Fill({0, 0, 0}, Hatch(0, 1000, 0)).code, HatchFillCode::NoClosedArea);
}

TEST_F(HatchFillTest, HatchingBeyondTheEditingAreaIsRefused) {
  // The square spans x = 990000 to 1010000. The click at 995000 is inside both the square and the
  // editing area, so the refusal comes from the extent of the hatch and not from the click.
  Add(Square(1000000, 0, 10000));  // straddles the area's right border at x = 1 m
  EXPECT_EQ(Fill({995000, 0, 0}, Hatch(0, 1000, 0)).code, HatchFillCode::OutOfArea);
}

}  // namespace
}  // namespace quillet
