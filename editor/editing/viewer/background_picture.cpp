/*
 * Prepares the picture under the document and places it on the canvas. ProcessBackground puts each
 * pixel's channels through a table built from ProcessedChannel, and BackgroundRect works out the
 * rectangle the result is stretched into.
 */
#include "editor/editing/viewer/background_picture.h"

#include <algorithm>
#include <array>

#include "editor/model/units.h"

namespace quillet {
namespace {

constexpr double kMicrometresPerInch = 25400.0;

using ChannelTable = std::array<uint8_t, 256>;

// A result depends only on the channel value and the two settings, so 256 evaluations serve a
// picture of any size.
ChannelTable TableOf(int contrast, int brightness) {
  ChannelTable table{};
  for (int value = 0; value < 256; ++value)
    table[static_cast<std::size_t>(value)] = ProcessedChannel(value, contrast, brightness);
  return table;
}

uint32_t ProcessedPixel(uint32_t pixel, const ChannelTable& table) {
  const uint32_t r = table[(pixel >> 16) & 0xFF];
  const uint32_t g = table[(pixel >> 8) & 0xFF];
  const uint32_t b = table[pixel & 0xFF];
  // The top byte is set to 0xFF whatever the source pixel held there.
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

}  // namespace

uint8_t ProcessedChannel(int value, int contrast, int brightness) {
  // The part of the distance to 127.5 that is taken away. With contrast 50, a value of 200 loses
  // 36.25 and becomes 163 after truncation.
  const double towardsMiddle = (100 - contrast) / 100.0 * (value - 127.5);
  const int contrasted = std::clamp(TruncateTowardZero(value - towardsMiddle), 0, 255);
  // Each brightness step adds 4, with 50 as the neutral point. At 85 the shift is +140, so 163
  // would be 303 and is held at 255.
  return static_cast<uint8_t>(std::clamp(contrasted + 4 * brightness - 200, 0, 255));
}

RgbImage ProcessBackground(const RgbImage& source, int contrast, int brightness) {
  const ChannelTable table = TableOf(contrast, brightness);
  RgbImage processed{source.width, source.height, {}};
  processed.pixels.reserve(source.pixels.size());
  for (const uint32_t pixel : source.pixels) processed.pixels.push_back(ProcessedPixel(pixel, table));
  return processed;
}

PixelRect BackgroundRect(const ViewTransform& transform, const MarkingArea& area, int width, int height,
                         double dpi, int position) {
  // Without a positive resolution there is no true size, and the division below would fail.
  if (dpi <= 0) return {};
  const auto onScreen = [&](int dots) {
    // Dots become micrometres, then pixels: 300 dots at 100 dpi are 76200 µm, which is 38 pixels
    // on a 1000 pixel canvas with an edit size of 2000000.
    return TruncateTowardZero(dots * (kMicrometresPerInch / dpi) * transform.canvasSize() /
                              transform.editSize());
  };
  const int w = onScreen(width);
  const int h = onScreen(height);
  const int areaLeft = transform.ToPixelX(area.left);
  const int areaTop = transform.ToPixelY(area.top);
  const int areaRight = transform.ToPixelX(area.right);
  const int areaBottom = transform.ToPixelY(area.bottom);
  PixelPoint corner;
  switch (position) {
    case kAnchorTopLeft: corner = {areaLeft, areaTop}; break;
    case kAnchorTopRight: corner = {areaRight - w, areaTop}; break;
    case kAnchorBottomLeft: corner = {areaLeft, areaBottom - h}; break;
    case kAnchorBottomRight: corner = {areaRight - w, areaBottom - h}; break;
    case kAnchorCentre: {
      const int margin = transform.margin();
      const int canvas = transform.canvasSize();
      // A picture larger than the canvas gets a negative offset and sticks out on both sides.
      corner = {margin + (canvas - w) / 2, margin + (canvas - h) / 2};
      break;
    }
    default: break;
  }
  return {corner.x, corner.y, corner.x + w, corner.y + h};
}

}  // namespace quillet
