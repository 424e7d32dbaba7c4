// The library's tracer (traced points in a pixel bitmap, straight runs
// merged while tracing, simplification narrowed by a cone of directions)
// against the plain reference: thousands of small random pictures must
// give the same contours, point for point, with and without
// simplification.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "convlib/farrow3.h"
#include "convlib/picture/outline_contours.h"
#include "convlib/strokes/conv_status.h"
#include "tests/convlib/reference_outline_tracer.h"

namespace farrow::testing {
namespace {

constexpr std::size_t kNoLimit = std::size_t{1} << 40;

struct GreyPicture {
  int width, height;
  std::vector<uint8_t> grey;
};

class PictureGenerator {
 public:
  explicit PictureGenerator(uint32_t seed) : rng_(seed) {}

  // Noise of a random density: many small regions, holes, lone pixels and
  // diagonal contacts.
  GreyPicture Noise(int maxSide) {
    GreyPicture picture = Blank(maxSide);
    const double density = std::uniform_real_distribution<double>(0.1, 0.9)(rng_);
    for (uint8_t& pixel : picture.grey) pixel = Chance(density) ? Level(0, 127) : Level(128, 255);
    return picture;
  }

  // Filled discs and rectangles, some cut out again: long contours with
  // curves and straight sides, where simplification has work to do.
  GreyPicture Shapes(int maxSide) {
    GreyPicture picture = Blank(maxSide);
    const int shapes = Uniform(1, 6);
    for (int s = 0; s < shapes; ++s) {
      const bool dark = s == 0 || Chance(0.7);
      const int cx = Uniform(0, picture.width - 1), cy = Uniform(0, picture.height - 1);
      const int rx = Uniform(1, picture.width / 2 + 1), ry = Uniform(1, picture.height / 2 + 1);
      const bool disc = Chance(0.5);
      for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
          const double u = double(x - cx) / rx, v = double(y - cy) / ry;
          const bool inside = disc ? u * u + v * v <= 1.0 : std::abs(u) <= 1.0 && std::abs(v) <= 1.0;
          if (inside) picture.grey[static_cast<std::size_t>(y) * picture.width + x] = dark ? 0 : 255;
        }
      }
    }
    return picture;
  }

 private:
  GreyPicture Blank(int maxSide) {
    GreyPicture picture{Uniform(1, maxSide), Uniform(1, maxSide), {}};
    picture.grey.assign(static_cast<std::size_t>(picture.width) * picture.height, 255);
    return picture;
  }
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  uint8_t Level(int low, int high) { return static_cast<uint8_t>(Uniform(low, high)); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  std::mt19937 rng_;
};

std::vector<RefContour> Library(const GreyPicture& picture, bool simplify) {
  TPicture grey;
  grey.width = static_cast<uint32_t>(picture.width);
  grey.height = static_cast<uint32_t>(picture.height);
  grey.channels = 1;
  grey.pixels = picture.grey;
  std::vector<RefContour> contours;
  for (const TContour& contour : OutlineContours(grey, 128, simplify, kNoLimit)) {
    RefContour points;
    for (const TPixelPoint& p : contour) points.push_back({p.x, p.y});
    contours.push_back(points);
  }
  return contours;
}

struct Compared {
  std::size_t traced = 0;      // contour points without simplification
  std::size_t simplified = 0;  // with it

  Compared& operator+=(const Compared& other) {
    traced += other.traced;
    simplified += other.simplified;
    return *this;
  }
};

std::size_t PointsOf(const std::vector<RefContour>& contours) {
  std::size_t points = 0;
  for (const RefContour& contour : contours) points += contour.size();
  return points;
}

Compared ExpectSameAsReference(const GreyPicture& picture, int index) {
  Compared compared;
  for (bool simplify : {false, true}) {
    const std::vector<RefContour> expected =
        ReferenceOutlines(picture.width, picture.height, picture.grey, 128, simplify);
    const std::vector<RefContour> actual = Library(picture, simplify);
    EXPECT_EQ(actual, expected) << "picture " << index << ", " << picture.width << " x " << picture.height
                                << ", simplify " << simplify;
    (simplify ? compared.simplified : compared.traced) += PointsOf(expected);
  }
  return compared;
}

TEST(OutlineEquivalence, SmallNoisePictures) {
  PictureGenerator generator(20240612);
  Compared compared;
  for (int i = 0; i < 4000 && !HasFailure(); ++i) compared += ExpectSameAsReference(generator.Noise(12), i);
  // The pictures are not mostly empty, and simplification removes points.
  EXPECT_GT(compared.traced, 20000u);
  EXPECT_LT(compared.simplified, compared.traced * 9 / 10);
}

TEST(OutlineEquivalence, ShapesWithLongContours) {
  PictureGenerator generator(77);
  Compared compared;
  for (int i = 0; i < 1500 && !HasFailure(); ++i) compared += ExpectSameAsReference(generator.Shapes(40), i);
  EXPECT_GT(compared.traced, 20000u);
  EXPECT_LT(compared.simplified, compared.traced * 3 / 4);
}

TEST(OutlineEquivalence, LargerNoise) {
  PictureGenerator generator(5);
  for (int i = 0; i < 40 && !HasFailure(); ++i) ExpectSameAsReference(generator.Noise(60), i);
}

// The tracer's own limit: past it the conversion fails as a full point
// list would.
TEST(OutlineEquivalence, TheTracedPointLimitRaisesTooManyPoints) {
  GreyPicture square{4, 4, std::vector<uint8_t>(16, 0)};
  EXPECT_EQ(Library(square, false).at(0).size(), 5u);
  TPicture grey;
  grey.width = grey.height = 4;
  grey.channels = 1;
  grey.pixels = square.grey;
  EXPECT_NO_THROW(OutlineContours(grey, 128, false, 5));
  try {
    OutlineContours(grey, 128, false, 4);
    ADD_FAILURE() << "no status raised";
  } catch (const TConvError& error) {
    EXPECT_EQ(error.status, FARROW3_STATUS_TOO_MANY_POINTS);
  }
}

}  // namespace
}  // namespace farrow::testing
