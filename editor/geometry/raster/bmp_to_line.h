#pragma once
// The hatch scanner: turns the flooded pixels of the hatch raster into
// evenly spaced two-point hatch segments.
//
// Hatch lines run along raster rows (horizontal hatch) or columns (vertical
// hatch). The first line lies one interval inside the flooded region and the
// next ones follow at exactly one interval in µm; each line is read at the
// pixel row (column) nearest to it. Along a line every run of flooded pixels
// gives one segment from its first to its last pixel, shortened at both ends
// by the margin (lengthened for a negative margin). Coordinates are window
// coordinates: relative to the window's centre.
#include <cstddef>
#include <cstdint>

#include "editor/geometry/raster/fill_progress.h"
#include "editor/geometry/raster/raster.h"
#include "editor/geometry/raster/raster_window.h"
#include "editor/model/vec_point.h"

namespace quillet {

enum class ScanAxis {
  Rows,     // horizontal hatch lines (direction angle 0°)
  Columns,  // vertical hatch lines (90°)
};

enum class ScanResult {
  Done = 0,
  NoRegion = 1,   // no flooded pixel was found
  Cancelled = 2,  // the progress asked to stop
  TooLarge = 3,   // more segments or lines than a logo can hold
  BadInterval = 4,
};

// A logo file holds at most 131072 marking points: 65536 two-point segments.
// The scan stops there, which also bounds the memory of its result.
inline constexpr std::size_t kMaxHatchSegments = 65536;
// Lines read before the scan gives up even when they yield no segments (an
// interval far finer than a pixel over a huge window): bounds the time.
inline constexpr int64_t kMaxHatchLines = int64_t{1} << 18;

struct ScanSettings {
  uint8_t fillColour = kRasterFill;
  ScanAxis axis = ScanAxis::Rows;
  // Read lines from the left (rows) or the top (columns) when set, else from
  // the right or the bottom.
  bool fromStartSide = true;
  // Flip the reading side after every line.
  bool zigzag = false;
  int32_t interval = 500;  // µm between lines, at least 1
  int32_t margin = 0;      // µm taken off each segment end; negative lengthens
};

// Scans `raster`, laid over `window`, appending segments to `segments` in
// scan order. After every line it reports progress under `label` (one dot
// per tenth of the window size / interval lines) and asks whether to stop.
ScanResult BmpToLine(const Raster& raster, const RasterWindow& window, const ScanSettings& settings,
                     StrokeList& segments, FillProgress& progress, FillPhase label);

}  // namespace quillet
