#include "convlib/picture/picture_stretch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace farrow {
namespace {

// For each target index along one axis, the source indices it covers and
// the share of each, the shares adding up to one.
class TAxisWeights {
 public:
  TAxisWeights(uint32_t sourceLength, uint32_t targetLength)
      : first_(targetLength), start_(targetLength + 1) {
    const double scale = static_cast<double>(sourceLength) / targetLength;
    for (uint32_t t = 0; t < targetLength; ++t) {
      const double from = t * scale, to = std::min<double>((t + 1) * scale, sourceLength);
      const auto first = std::min<uint32_t>(static_cast<uint32_t>(from), sourceLength - 1);
      first_[t] = first;
      start_[t] = shares_.size();
      for (uint32_t s = first; s < sourceLength && s < to; ++s) {
        const double covered = std::min<double>(s + 1, to) - std::max<double>(s, from);
        shares_.push_back(std::max(covered, 0.0) / scale);
      }
    }
    start_[targetLength] = shares_.size();
  }

  uint32_t First(uint32_t target) const { return first_[target]; }
  std::size_t Count(uint32_t target) const { return start_[target + 1] - start_[target]; }
  double Share(uint32_t target, std::size_t k) const { return shares_[start_[target] + k]; }

 private:
  std::vector<uint32_t> first_;
  std::vector<std::size_t> start_;
  std::vector<double> shares_;
};

uint8_t ToGrey(double value) { return static_cast<uint8_t>(std::clamp(std::floor(value + 0.5), 0.0, 255.0)); }

// One row of `width` values resampled along the row into `out`.
template <typename Value>
void ResampleRow(const Value* row, const TAxisWeights& across, uint32_t columns, double* out) {
  for (uint32_t t = 0; t < columns; ++t) {
    const Value* from = row + across.First(t);
    double sum = 0;
    for (std::size_t k = 0; k < across.Count(t); ++k) sum += across.Share(t, k) * from[k];
    out[t] = sum;
  }
}

// Down first: every target row sums its source rows at full width, then
// resamples that one row. Work about width × (height + rows) + rows ×
// (width + columns).
void RowsThenColumns(const TPicture& source, const TAxisWeights& down, const TAxisWeights& across,
                     TPicture& target) {
  std::vector<double> sum(source.width), row(target.width);
  for (uint32_t y = 0; y < target.height; ++y) {
    std::fill(sum.begin(), sum.end(), 0.0);
    for (std::size_t k = 0; k < down.Count(y); ++k) {
      const uint8_t* from = source.Row(down.First(y) + static_cast<uint32_t>(k));
      const double share = down.Share(y, k);
      for (uint32_t x = 0; x < source.width; ++x) sum[x] += share * from[x];
    }
    ResampleRow(sum.data(), across, target.width, row.data());
    std::transform(row.begin(), row.end(), target.Row(y), ToGrey);
  }
}

// Across first: every source row is resampled once (the last two are kept
// for target rows that share them) and target rows sum those. Work about
// height × (width + columns) + columns × (height + rows).
void ColumnsThenRows(const TPicture& source, const TAxisWeights& down, const TAxisWeights& across,
                     TPicture& target) {
  std::vector<double> cache[2] = {std::vector<double>(target.width), std::vector<double>(target.width)};
  int64_t cached[2] = {-1, -1};
  auto resampled = [&](uint32_t sourceRow) -> const std::vector<double>& {
    for (int c = 0; c < 2; ++c) {
      if (cached[c] == sourceRow) return cache[c];
    }
    const int slot = cached[0] < cached[1] ? 0 : 1;  // the older row
    ResampleRow(source.Row(sourceRow), across, target.width, cache[slot].data());
    cached[slot] = sourceRow;
    return cache[slot];
  };
  std::vector<double> sum(target.width);
  for (uint32_t y = 0; y < target.height; ++y) {
    std::fill(sum.begin(), sum.end(), 0.0);
    for (std::size_t k = 0; k < down.Count(y); ++k) {
      const std::vector<double>& row = resampled(down.First(y) + static_cast<uint32_t>(k));
      const double share = down.Share(y, k);
      for (uint32_t x = 0; x < target.width; ++x) sum[x] += share * row[x];
    }
    std::transform(sum.begin(), sum.end(), target.Row(y), ToGrey);
  }
}

}  // namespace

TPicture StretchGrey(const TPicture& source, uint32_t columns, uint32_t rows) {
  TPicture target;
  target.width = columns;
  target.height = rows;
  target.channels = 1;
  if (columns == source.width && rows == source.height) {
    target.pixels = source.pixels;
    return target;
  }
  target.pixels.assign(std::size_t{columns} * rows, 0);
  if (columns == 0 || rows == 0 || source.width == 0 || source.height == 0) return target;
  const TAxisWeights across(source.width, columns), down(source.height, rows);
  // The cheaper of the two orders; either way the work stays within a few
  // times the larger of the two pictures.
  const double width = source.width, height = source.height;
  const double rowsFirstWork = width * (height + rows) + rows * (width + columns);
  const double columnsFirstWork = height * (width + columns) + columns * (height + rows);
  if (rowsFirstWork <= columnsFirstWork) {
    RowsThenColumns(source, down, across, target);
  } else {
    ColumnsThenRows(source, down, across, target);
  }
  return target;
}

}  // namespace farrow
