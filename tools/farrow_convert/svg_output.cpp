/*
 * Turns the converted points into SVG text and counts their strokes. Both rely on the position
 * bits in each point's attribute, which mark where a stroke begins and ends.
 */
#include "tools/farrow_convert/svg_output.h"

#include <fmt/core.h>

#include <algorithm>

namespace farrow_convert {
namespace {

// The mask keeps the position bits and the shift brings them down to bit 0; kFirst and kLast are
// shifted alike so that they compare directly.
int Position(const TMcVect& point) { return (point.attribute & FARROW3_ATTR_POSITION_MASK) >> 2; }
constexpr int kFirst = FARROW3_ATTR_FIRST >> 2;
constexpr int kLast = FARROW3_ATTR_LAST >> 2;

}  // namespace

std::size_t StrokeCount(const TMcVect* points, std::size_t count) {
  return static_cast<std::size_t>(
      std::count_if(points, points + count, [](const TMcVect& p) { return Position(p) == kFirst; }));
}

std::string EncodeSvg(const TMcVect* points, std::size_t count, int32_t workSize, int32_t areaPixel,
                      int32_t spotSize) {
  const int64_t half = areaPixel / 2;
  // The spot's width in counts, at least one count so that every line shows.
  const double width = std::max(1.0, static_cast<double>(spotSize) * areaPixel / std::max(workSize, 1));
  // The origin is the middle of the field: 65536 counts give a view box from -32768 with a side of
  // 65536, and 100000 um give a picture 100 mm wide.
  std::string svg = fmt::format(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}mm\" height=\"{0}mm\" viewBox=\"{1} {1} {2} "
      "{2}\">\n"
      "<g transform=\"scale(1,-1)\" fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n"
      "<rect x=\"{1}\" y=\"{1}\" width=\"{2}\" height=\"{2}\" stroke=\"#bbbbbb\" stroke-width=\"{3:g}\"/>\n",
      workSize / 1000.0, -half, 2 * half, width);
  std::string line;
  for (std::size_t i = 0; i < count; ++i) {
    const TMcVect& point = points[i];
    const int x = point.x, y = point.y;  // packed fields: copied, not referred to
    if (Position(point) == kFirst) line.clear();
    line += fmt::format("{}{},{}", line.empty() ? "" : " ", x, y);
    // A polyline is written only when its last point arrives.
    if (Position(point) == kLast) {
      svg += fmt::format("<polyline stroke=\"#000000\" stroke-width=\"{:g}\" points=\"{}\"/>\n", width, line);
    }
  }
  return svg + "</g>\n</svg>\n";
}

}  // namespace farrow_convert
