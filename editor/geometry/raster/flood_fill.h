#pragma once
// Flood fill of the hatch raster: the 4-connected region of paper pixels
// around a seed becomes the fill colour. Diagonal steps are not taken, so
// the 8-connected lines of DrawRasterLine close a region.
#include <cstddef>
#include <optional>

#include "editor/geometry/raster/raster.h"

namespace quillet {

// The pixel box of a filled region, bounds included.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// Seeds the fill keeps at once: 2 MiB of stack whatever the region.
inline constexpr std::size_t kFloodSeedCapacity = std::size_t{1} << 18;

// Fills the 4-connected region of kRasterPaper pixels that holds (x, y) with
// `colour`, which must not occur in the raster yet (it marks what is done).
// Returns the box of the filled pixels, or none when (x, y) lies outside the
// raster or is not paper (a click on a stroke fills nothing).
//
// The fill never recurses. Its stack of span seeds holds at most
// `seedCapacity` entries (fixed at the start); a seed that finds the stack
// full is dropped, and when the stack runs empty after such a drop the
// raster is swept for paper pixels next to the colour, which seed the next
// round. Every round fills at least one pixel, so the fill ends after at
// most as many rounds as the raster has pixels, in memory bounded by the
// capacity.
std::optional<PixelBox> FloodFill(Raster& raster, int x, int y, uint8_t colour,
                                  std::size_t seedCapacity = kFloodSeedCapacity);

}  // namespace quillet
