#include "tools/fontgen/point_limit.h"

namespace fontgen {
namespace {

std::size_t RecordPoints(const quillet::Line& stroke) { return stroke.size() == 1 ? 2 : stroke.size(); }

// Ends of the stroke plus every `stride`-th interior point.
quillet::Line Thin(const quillet::Line& stroke, std::size_t stride) {
  if (stroke.size() <= 2) return stroke;
  quillet::Line thinned{stroke.front()};
  for (std::size_t i = stride; i + 1 < stroke.size(); i += stride) thinned.push_back(stroke[i]);
  thinned.push_back(stroke.back());
  return thinned;
}

quillet::StrokeList ThinAll(const quillet::StrokeList& strokes, std::size_t stride) {
  quillet::StrokeList thinned;
  thinned.reserve(strokes.size());
  for (const quillet::Line& stroke : strokes) thinned.push_back(Thin(stroke, stride));
  return thinned;
}

// The leading strokes that fit in `limit` record points.
quillet::StrokeList LeadingStrokes(quillet::StrokeList strokes, std::size_t limit) {
  std::size_t used = 0;
  std::size_t kept = 0;
  while (kept < strokes.size() && used + RecordPoints(strokes[kept]) <= limit)
    used += RecordPoints(strokes[kept++]);
  strokes.resize(kept);
  return strokes;
}

}  // namespace

std::size_t RecordPointCount(const quillet::StrokeList& strokes) {
  std::size_t count = 0;
  for (const quillet::Line& stroke : strokes) count += RecordPoints(stroke);
  return count;
}

quillet::StrokeList LimitPoints(const quillet::StrokeList& strokes, std::size_t limit) {
  const std::size_t count = RecordPointCount(strokes);
  if (count <= limit) return strokes;
  // Each step widens the stride until the interior points fit; stride `count`
  // keeps ends only, after which only dropping strokes can help.
  for (std::size_t stride = 2; stride <= count; stride *= 2) {
    quillet::StrokeList thinned = ThinAll(strokes, stride);
    if (RecordPointCount(thinned) <= limit) return thinned;
  }
  return LeadingStrokes(ThinAll(strokes, count), limit);
}

}  // namespace fontgen
