#pragma once
// A square 8-bit raster for the hatch fill: one byte per pixel holding one of
// a few colour indices. The hatch fill draws the document's strokes into it,
// floods the clicked region and scans the flooded pixels.
//
// Memory: exactly size × size bytes, allocated once by the constructor; at
// the hatch fill's 5305 × 5305 pixels that is 28,143,025 bytes (about 27 MiB).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillet {

// Colour indices of the hatch raster.
inline constexpr uint8_t kRasterPaper = 0;  // empty
inline constexpr uint8_t kRasterInk = 1;    // a drawn stroke or the frame
inline constexpr uint8_t kRasterFill = 2;   // flooded

class Raster {
 public:
  // A raster of size × size pixels of paper (size at least 1).
  explicit Raster(int size);

  int size() const { return size_; }
  bool contains(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < size_ && y < size_; }

  // Column x, row y (row 0 is the top); both must be inside.
  uint8_t at(int x, int y) const { return pixels_[index(x, y)]; }
  void set(int x, int y, uint8_t colour) { pixels_[index(x, y)] = colour; }
  // Sets the pixel when it lies inside; pixels outside are dropped.
  void plot(int64_t x, int64_t y, uint8_t colour);

  // Every pixel back to paper, keeping the allocation.
  void clear();
  // The one-pixel border of the raster in `colour`.
  void drawFrame(uint8_t colour);

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x);
  }

  int size_;
  std::vector<uint8_t> pixels_;
};

}  // namespace quillet
