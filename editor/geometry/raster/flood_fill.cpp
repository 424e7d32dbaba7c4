#include "editor/geometry/raster/flood_fill.h"

#include <algorithm>
#include <vector>

namespace quillet {
namespace {

struct Seed {
  int x;
  int y;
};

class SpanFill {
 public:
  SpanFill(Raster& raster, uint8_t colour, std::size_t capacity)
      : raster_(raster), colour_(colour), capacity_(std::max<std::size_t>(capacity, 1)) {
    seeds_.reserve(capacity_);
  }

  std::optional<PixelBox> run(int x, int y) {
    push(x, y);
    do {
      drain();
    } while (dropped_ && reseedFromSweep());
    return box_;
  }

 private:
  bool paper(int x, int y) const { return raster_.at(x, y) == kRasterPaper; }

  void push(int x, int y) {
    if (seeds_.size() < capacity_) {
      seeds_.push_back({x, y});
    } else {
      dropped_ = true;
    }
  }

  void drain() {
    while (!seeds_.empty()) {
      const Seed seed = seeds_.back();
      seeds_.pop_back();
      if (paper(seed.x, seed.y)) fillSpan(seed.x, seed.y);
    }
  }

  // Fills the run of paper through (x, y) on its row and seeds the runs of
  // paper that touch it on the rows above and below.
  void fillSpan(int x, int y) {
    int left = x, right = x;
    while (left > 0 && paper(left - 1, y)) --left;
    while (right + 1 < raster_.size() && paper(right + 1, y)) ++right;
    for (int i = left; i <= right; ++i) raster_.set(i, y, colour_);
    grow({left, y, right, y});
    if (y > 0) seedRuns(left, right, y - 1);
    if (y + 1 < raster_.size()) seedRuns(left, right, y + 1);
  }

  void seedRuns(int left, int right, int y) {
    bool inRun = false;
    for (int i = left; i <= right; ++i) {
      const bool open = paper(i, y);
      if (open && !inRun) push(i, y);
      inRun = open;
    }
  }

  void grow(const PixelBox& span) {
    if (!box_) {
      box_ = span;
      return;
    }
    box_->left = std::min(box_->left, span.left);
    box_->top = std::min(box_->top, span.top);
    box_->right = std::max(box_->right, span.right);
    box_->bottom = std::max(box_->bottom, span.bottom);
  }

  bool touchesColour(int x, int y) const {
    const int last = raster_.size() - 1;
    return (x > 0 && raster_.at(x - 1, y) == colour_) || (x < last && raster_.at(x + 1, y) == colour_) ||
           (y > 0 && raster_.at(x, y - 1) == colour_) || (y < last && raster_.at(x, y + 1) == colour_);
  }

  // After seeds were dropped: paper next to the filled pixels (only inside
  // the filled box and one pixel around it) seeds the next round, up to half
  // the capacity so that the round has room to grow; frontier beyond that
  // waits for the sweep after this round.
  bool reseedFromSweep() {
    dropped_ = false;
    const int last = raster_.size() - 1;
    const int top = std::max(box_->top - 1, 0), bottom = std::min(box_->bottom + 1, last);
    const int left = std::max(box_->left - 1, 0), right = std::min(box_->right + 1, last);
    const std::size_t limit = std::max<std::size_t>(capacity_ / 2, 1);
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        if (!paper(x, y) || !touchesColour(x, y)) continue;
        if (seeds_.size() == limit) {
          dropped_ = true;  // more frontier than seeds: sweep again later
          return true;
        }
        push(x, y);
      }
    }
    return !seeds_.empty();
  }

  Raster& raster_;
  const uint8_t colour_;
  const std::size_t capacity_;
  std::vector<Seed> seeds_;
  bool dropped_ = false;
  std::optional<PixelBox> box_;
};

}  // namespace

std::optional<PixelBox> FloodFill(Raster& raster, int x, int y, uint8_t colour, std::size_t seedCapacity) {
  if (!raster.contains(x, y) || raster.at(x, y) != kRasterPaper || colour == kRasterPaper)
    return std::nullopt;
  return SpanFill(raster, colour, seedCapacity).run(x, y);
}

}  // namespace quillet
