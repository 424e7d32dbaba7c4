#pragma once
// Generated stroke lists for comparing the optimiser with its reference
// (tests) and for timing both (benchmark). A seed always gives the same
// strokes: the generator draws from std::mt19937 by its raw output only.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>

#include "editor/geometry/optimiser/optimiser.h"
#include "editor/geometry/optimiser/point_buffer.h"
#include "editor/model/vec_point.h"

namespace quillet::samples {

class Draw {
 public:
  explicit Draw(uint32_t seed) : engine_(seed) {}
  int32_t below(int32_t n) { return static_cast<int32_t>(engine_() % static_cast<uint32_t>(n)); }
  int32_t between(int32_t low, int32_t high) { return low + below(high - low + 1); }
  bool chance(int32_t percent) { return below(100) < percent; }
  template <typename T, std::size_t N>
  T oneOf(const std::array<T, N>& values) {
    return values[static_cast<std::size_t>(below(static_cast<int32_t>(N)))];
  }

 private:
  std::mt19937 engine_;
};

// Mostly 0, sometimes one of the end properties 1..3.
inline uint8_t EndAttribute(Draw& draw) {
  return draw.chance(55) ? 0 : static_cast<uint8_t>(draw.between(1, 3));
}

// Mostly straight or curve points, rarely the attributes only ends should carry.
inline uint8_t InteriorAttribute(Draw& draw) {
  if (draw.chance(5)) return static_cast<uint8_t>(draw.between(2, 3));
  return draw.chance(40) ? 1 : 0;
}

// An end point of a stroke drawn so far, or nullptr.
inline const VecPoint* SomeEnd(Draw& draw, const StrokeList& strokes) {
  if (strokes.empty()) return nullptr;
  const Line& stroke = strokes[static_cast<std::size_t>(draw.below(static_cast<int32_t>(strokes.size())))];
  return draw.chance(50) ? &stroke.front() : &stroke.back();
}

// Strokes made to collide: a few strokes in a tiny coordinate range (so
// distances tie all the time), ends shared with earlier strokes or meeting
// the previous stroke's end (joins), repeated points, duplicate and
// reversed strokes, closed strokes, one-point strokes, curve points and
// end properties. Sometimes many strokes, to fill the index beyond one bucket.
inline StrokeList TieHeavyStrokes(uint32_t seed, int32_t maxStrokes = 60) {
  Draw draw(seed);
  const int32_t range = draw.oneOf(std::array<int32_t, 6>{2, 4, 10, 60, 400, 5000});
  // Now and then at the edge of the int32 range, where squares need 66 bits.
  const int32_t base = draw.chance(5)
                           ? draw.oneOf(std::array<int32_t, 2>{std::numeric_limits<int32_t>::min(),
                                                               std::numeric_limits<int32_t>::max() - 5000})
                           : draw.between(-1000, 1000);
  const int32_t strokeCount = 1 + draw.below(draw.below(maxStrokes) + 1);
  const auto place = [&] { return VecPoint{base + draw.below(range), base + draw.below(range), 0}; };
  StrokeList strokes;
  for (int32_t s = 0; s < strokeCount; ++s) {
    if (!strokes.empty() && draw.chance(8)) {
      Line copy = strokes[static_cast<std::size_t>(draw.below(static_cast<int32_t>(strokes.size())))];
      if (draw.chance(50)) std::reverse(copy.begin(), copy.end());
      strokes.push_back(copy);
      continue;
    }
    const int32_t length = draw.chance(8) ? 1 : draw.between(2, 8);
    Line stroke;
    const VecPoint* shared = draw.chance(30) && !strokes.empty() ? &strokes.back().back()
                             : draw.chance(20)                   ? SomeEnd(draw, strokes)
                                                                 : nullptr;
    stroke.push_back(shared != nullptr ? *shared : place());
    for (int32_t i = 1; i < length; ++i) {
      stroke.push_back(draw.chance(15) ? stroke.back() : place());
    }
    if (length > 2 && draw.chance(12))
      stroke.back() = stroke.front();
    else if (length > 1 && draw.chance(15)) {
      if (const VecPoint* other = SomeEnd(draw, strokes)) stroke.back() = *other;
    }
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      const bool end = i == 0 || i + 1 == stroke.size();
      stroke[i].attribute = end ? EndAttribute(draw) : InteriorAttribute(draw);
    }
    strokes.push_back(stroke);
  }
  return strokes;
}

// Near the strokes, or at a corner of the int32 plane.
inline VecPoint RandomStart(Draw& draw) {
  if (draw.chance(10)) {
    constexpr int32_t kLow = std::numeric_limits<int32_t>::min();
    constexpr int32_t kHigh = std::numeric_limits<int32_t>::max();
    return VecPoint{draw.chance(50) ? kLow : kHigh, draw.chance(50) ? kLow : kHigh, 0};
  }
  return VecPoint{draw.between(-1200, 1200), draw.between(-1200, 1200), 0};
}

inline OptimizeOptions RandomOptions(Draw& draw) {
  const std::array<int32_t, 7> levels{-5, 0, 1, 2, 5, 40, 300};
  OptimizeOptions options;
  options.deletePoints = draw.chance(70);
  options.reorder = draw.chance(70);
  options.sparse = draw.chance(50);
  options.splinize = draw.chance(50);
  options.sparseLevel = draw.oneOf(levels);
  options.splineLevel = draw.oneOf(levels);
  return options;
}

// Realistic polylines for timing: random walks of 2..7 points with steps up
// to 0.8 mm in a 100 mm field, a fifth of them starting where the previous
// one ended, some curve points; as many as the buffer takes (about 29,000
// strokes, 131,071 points).
inline StrokeList FullBufferStrokes(uint32_t seed) {
  Draw draw(seed);
  StrokeList strokes;
  std::size_t points = 0;
  for (;;) {
    const int32_t length = draw.between(2, 7);
    if (points + static_cast<std::size_t>(length) + 1 > kPointBufferCapacity) break;
    Line stroke;
    if (!strokes.empty() && draw.chance(20)) {
      stroke.push_back(strokes.back().back());
    } else {
      stroke.push_back(VecPoint{draw.between(-50000, 50000), draw.between(-50000, 50000), 0});
    }
    for (int32_t i = 1; i < length; ++i) {
      const VecPoint& last = stroke.back();
      stroke.push_back(VecPoint{last.x + draw.between(-800, 800), last.y + draw.between(-800, 800),
                                static_cast<uint8_t>(draw.chance(30) ? 1 : 0)});
    }
    stroke.back().attribute = 0;
    points += stroke.size();
    strokes.push_back(stroke);
  }
  // Fill the last entries exactly with a stroke of the remaining length.
  const std::size_t room = kPointBufferCapacity - 1 - points;
  if (room >= 2) {
    Line stroke;
    for (std::size_t i = 0; i < room; ++i)
      stroke.push_back(VecPoint{static_cast<int32_t>(i) * 300, 60000, 0});
    strokes.push_back(stroke);
  }
  return strokes;
}

inline PointBuffer Flattened(const StrokeList& strokes) {
  PointBuffer buffer;
  flattenStrokes(strokes, buffer);
  return buffer;
}

}  // namespace quillet::samples

namespace quillet {

// Readable failure messages for compared buffers.
inline void PrintTo(const WorkPoint& point, std::ostream* out) {
  *out << "(" << point.x << ", " << point.y << " pos " << int{point.position()} << " attr "
       << int{point.attribute()} << ")";
}

}  // namespace quillet
