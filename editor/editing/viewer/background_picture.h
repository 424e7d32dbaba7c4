#pragma once
// The picture under the document: the loaded source, its processed copy
// with the user's contrast and brightness, and where and how large it is
// drawn on the canvas.
#include <cstdint>

#include "editor/editing/viewer/drawing_surface.h"
#include "editor/editing/viewer/view_transform.h"

namespace quillet {

// Where the picture is anchored (the setting BgPos); any other number puts
// it at the paint box's corner.
enum BackgroundAnchor : int {
  kAnchorTopLeft = 1,
  kAnchorTopRight = 2,
  kAnchorBottomLeft = 3,
  kAnchorBottomRight = 4,
  kAnchorCentre = 5,
};

struct BackgroundLook {
  int contrast = 50;    // 100 leaves the picture as it is, 0 makes it grey
  int brightness = 85;  // 50 adds nothing
  int position = kAnchorTopLeft;
  double dpi = 100.0;
};

// One channel value after contrast (towards 127.5) and brightness.
uint8_t ProcessedChannel(int value, int contrast, int brightness);

// Every pixel of `source` through ProcessedChannel.
RgbImage ProcessBackground(const RgbImage& source, int contrast, int brightness);

// The paint-box rectangle the picture of `width` x `height` dots at `dpi`
// covers: true size at the canvas's scale, anchored by `position` to the
// marking area's corners or the canvas centre.
PixelRect BackgroundRect(const ViewTransform& transform, const MarkingArea& area, int width, int height,
                         double dpi, int position);

}  // namespace quillet
